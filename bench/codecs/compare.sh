#!/usr/bin/env bash
# Runs the codec benchmarks and the same work with djpeg/cjpeg, ImageMagick
# and gifsicle, and prints the time ratios (ours / theirs) and the GIF PSNRs.
# Needs libjpeg-turbo-progs, imagemagick and gifsicle (installed here).
set -euo pipefail
QUILL_TOOLS=1 bash "$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-5}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j3 --target codecs_bench >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The real ImageMagick binaries, not any wrapper earlier in PATH.
convert=/usr/bin/convert; compare=/usr/bin/compare
[ -x "$convert" ] || convert=convert
[ -x "$compare" ] || compare=compare

QUILL_BENCH_OUT="$work" QT_QPA_PLATFORM=offscreen "$build/bench/codecs/codecs_bench" \
  --benchmark_format=json --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null

ours_ms() { # benchmark name -> real time in ms
  python3 -c "import json,sys; b=[x for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name']=='$1'][0]; print(b['real_time'])"
}
best_ms() { # fastest of $runs runs of the command, in ms
  local best=""
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N)
    local ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}
row() { # label ours theirs
  python3 -c "print(f'{\"$1\":<44} ours {float($2):8.1f} ms   theirs {float($3):8.1f} ms   ratio {float($2)/max(float($3),0.001):5.2f}')"
}

row "JPEG decode 4000x3000 1:1 vs djpeg" "$(ours_ms decodeJpegAt/1/real_time)" \
    "$(best_ms djpeg -dct int -outfile /dev/null "$work/photo.jpg")"
row "JPEG decode 4000x3000 1:8 vs djpeg -scale 1/8" "$(ours_ms decodeJpegAt/8/real_time)" \
    "$(best_ms djpeg -dct int -scale 1/8 -outfile /dev/null "$work/photo.jpg")"
row "JPEG encode q100 progressive vs cjpeg" "$(ours_ms encodeProgressiveJpeg100/real_time)" \
    "$(best_ms cjpeg -quality 100 -progressive -dct int -outfile /dev/null "$work/photo.ppm")"
row "GIF write 1024x768 vs ImageMagick convert" "$(ours_ms writeGif256/real_time)" \
    "$(best_ms "$convert" "$work/small.ppm" "$work/im.gif")"

psnr() { "$compare" -metric PSNR "$work/small.ppm" "$1" null: 2>&1 || true; }
echo "GIF PSNR (dB): ours $(psnr "$work/ours.gif")   ImageMagick $(psnr "$work/im.gif")"
echo "gifsicle's view of our GIF:"
gifsicle --info "$work/ours.gif" | sed 's/^/  /'
echo "gifsicle re-encode of our GIF (-O2): $(best_ms gifsicle -O2 -o /dev/null "$work/ours.gif") ms"
