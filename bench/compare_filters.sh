#!/usr/bin/env bash
# Runs the page filter and fade benchmarks and ImageMagick's nearest
# equivalents (-blur 0x1, -modulate 103, -compose blend and -compose dissolve
# -composite) on the same 4000 x 4000 pictures in the same run, and prints the
# times and ratios (ours / theirs).
#
# Like with like, the fastest of several runs on both sides: ours is the
# in-process time of the pixel work (Google Benchmark, the fastest of its 7
# repetitions, each the mean of many iterations). ImageMagick runs as a
# process, so its in-process time is estimated as the fastest of $RUNS runs of
# the command minus the fastest of $RUNS runs of the same command without the
# operation (reading the same memory-mapped .mpc inputs, writing to null:).
# Its whole-process time is shown too. ImageMagick uses all cores unless told
# otherwise; ours uses one, so it is also timed with -limit thread 1.
set -euo pipefail
QUILL_TOOLS=1 bash "$(cd "$(dirname "$0")/.." && pwd)/scripts/install-deps.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-7}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target bench_filters >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The real ImageMagick binary, not any wrapper earlier in PATH.
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

QUILL_BENCH_OUT="$work" "$build/bench/bench_filters" --benchmark_repetitions=7 \
  --benchmark_format=json --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null
for p in page4000 second4000 clip2000; do "$convert" "$work/$p.ppm" "$work/$p.mpc"; done

ours_ms() { # benchmark name -> fastest repetition's real time in ms
  python3 -c "import json; print(min(x['real_time'] for x in json.load(open('$work/ours.json'))['benchmarks'] if x['name']=='$1' and x['run_type']=='iteration'))"
}
best_ms() { # fastest of $runs runs of the command, in ms (fractional)
  local best=""
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N)
    local us=$(( (t1 - t0) / 1000 ))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  python3 -c "print($best / 1000)"
}
# label, our benchmark, ImageMagick's arguments with the operation, and
# without it (the same inputs read)
compare() {
  local label=$1 bench=$2 full=$3 base=$4
  local ours whole bare whole1 bare1
  ours=$(ours_ms "$bench")
  # shellcheck disable=SC2086
  whole=$(best_ms "$convert" $full null:)
  bare=$(best_ms "$convert" $base null:)
  whole1=$(best_ms "$convert" -limit thread 1 $full null:)
  bare1=$(best_ms "$convert" -limit thread 1 $base null:)
  python3 - "$label" "$ours" "$whole" "$bare" "$whole1" "$bare1" <<'PY'
import sys
label, ours, whole, bare, whole1, bare1 = sys.argv[1], *map(float, sys.argv[2:])
im, im1 = max(whole - bare, 0.001), max(whole1 - bare1, 0.001)
print(f"{label:<34} ours {ours:7.1f} ms | ImageMagick op {im:7.1f} ms (1 thread {im1:7.1f}), "
      f"whole process {whole:7.1f} ms | ratio ours/IM {ours/im:5.2f} (1 thread {ours/im1:5.2f})")
PY
}

page="$work/page4000.mpc"
second="$work/second4000.mpc"
clip="$work/clip2000.mpc"
compare "Soften edges, 4000x4000" "BM_SoftenEdges4000/real_time" "$page -blur 0x1" "$page"
compare "Darken, 4000x4000" "BM_Darklight4000/real_time" "$page -modulate 103" "$page"
compare "Fade into a picture, 4000x4000" "BM_Fade4000/real_time" \
  "$second $page -compose blend -define compose:args=50 -composite" "$second $page"
compare "Faded paste 2000x2000 on 4000x4000" "BM_FadedPaste2000On4000/real_time" \
  "$page $clip -geometry +1+3 -compose dissolve -define compose:args=50 -composite" "$page $clip"
compare "Lighten a 2000x2000 area" "BM_Lighten2000On4000/real_time" \
  "$page ( $clip -modulate 103 ) -geometry +1+3 -composite" "$page $clip"
