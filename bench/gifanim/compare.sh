#!/usr/bin/env bash
# The animated GIF of 100 frames of 640 x 480 photo-like, moving content: our
# GIF maker against ImageMagick (convert -delay 10 -loop 0) and ffmpeg
# (palettegen + paletteuse), each run as a whole process on the same BMP
# frames, timed by bench/lib/taketurns.py (median and best wall time of $RUNS
# runs, at least 5, the sides taking turns in every round; peak resident
# memory), with the output's size and the mean PSNR of its frames against the
# source frames, measured the same way for all three by gifanim_psnr. Ours
# does not dither, so the peers are told not to either (+dither,
# paletteuse=dither=none); their dithered runs are shown after. Every side
# runs with huge pages (GLIBC_TUNABLES=glibc.malloc.hugetlb=1).
# Needs imagemagick (QUILL_TOOLS=1 scripts/install-deps.sh) and ffmpeg.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="$(( ${RUNS:-5} < 5 ? 5 : ${RUNS:-5} ))"
QUILL_TOOLS=1 bash "$root/scripts/install-deps.sh"
command -v ffmpeg >/dev/null || { echo "ffmpeg is missing (apt-get install ffmpeg)"; exit 1; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target gifanim_frames gifanim_make gifanim_psnr gifanim_bench >/dev/null
bin="$build/bench/gifanim"
# shellcheck source=SCRIPTDIR/../lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$bin/gifanim_frames" "$work"
frames=("$work"/frame*.bmp)

labels=() outputs=() sides=()
side() { # label output command...: one more side of the comparison
  labels+=("$1") outputs+=("$2")
  ((${#sides[@]} == 0)) || sides+=(::)
  sides+=("${@:3}")
}
side "ours" "$work/ours.gif" "$bin/gifanim_make" "$work/frames.lst" "$work/ours.gif" 100 0
side "ours 1 core" "$work/ours1.gif" "$bin/gifanim_make" "$work/frames.lst" "$work/ours1.gif" 100 0 1
side "ImageMagick +dither" "$work/im.gif" "$convert" -delay 10 -loop 0 "${frames[@]}" +dither "$work/im.gif"
side "ffmpeg no dither" "$work/ff.gif" ffmpeg -v error -y -framerate 10 -i "$work/frame%03d.bmp" \
  -filter_complex "[0:v]split[a][b];[a]palettegen[p];[b][p]paletteuse=dither=none" -loop 0 "$work/ff.gif"
side "ImageMagick dithering" "$work/imd.gif" "$convert" -delay 10 -loop 0 "${frames[@]}" "$work/imd.gif"
side "ffmpeg dithering" "$work/ffd.gif" ffmpeg -v error -y -framerate 10 -i "$work/frame%03d.bmp" \
  -filter_complex "[0:v]split[a][b];[a]palettegen[p];[b][p]paletteuse" -loop 0 "$work/ffd.gif"

echo "100 frames of 640x480, delay 100 ms, endless loop; $(nproc) cores"
lines="$(python3 "$root/bench/lib/taketurns.py" "$runs" "${sides[@]}")"
mapfile -t times <<<"$lines"
for i in "${!labels[@]}"; do
  read -r median peak _ best <<<"${times[i]}"
  printf '%-22s %8.2f s (min %6.2f)  peak %7.1f MB  size %8.1f KB  %s\n' "${labels[i]}" \
    "$(echo "$median/1000" | bc -l)" "$(echo "$best/1000" | bc -l)" "$peak" \
    "$(echo "$(stat -c %s "${outputs[i]}")/1024" | bc -l)" "$("$bin/gifanim_psnr" "${outputs[i]}" "${frames[@]}")"
done
cmp -s "$work/ours.gif" "$work/ours1.gif" && echo "ours: all cores and one core give the same file"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "in-process (Google Benchmark):"
"$bin/gifanim_bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>/dev/null \
  | grep -E 'animatedGif.*_(median|min)\b' || true
