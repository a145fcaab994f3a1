#!/usr/bin/env bash
# Runs the gradient and zoom spot benchmarks and ImageMagick's flood fill
# (-draw "color x,y floodfill") on the same 4000 x 4000 white page in the same
# run, and prints the times.
#
# Like with like, the fastest of several runs on both sides: ours is the
# in-process time of the pixel work (Google Benchmark, the fastest of its 5
# repetitions). ImageMagick runs as a process, so its in-process time is
# estimated as the fastest of $RUNS runs of the command minus the fastest of
# $RUNS runs of the same command without the fill (reading the same
# memory-mapped .mpc input, writing to null:). It is also timed with one thread.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-5}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
run_ours bench_gradient 5 page4000

page="$work/page4000.mpc"
fill=$(ours_ms "BM_AreaFillWholePage/real_time")
whole=$(best_ms "$convert" "$page" -fill gray50 -draw "color 10,10 floodfill" null:)
bare=$(best_ms "$convert" "$page" null:)
whole1=$(best_ms "$convert" -limit thread 1 "$page" -fill gray50 -draw "color 10,10 floodfill" null:)
bare1=$(best_ms "$convert" -limit thread 1 "$page" null:)
python3 - "$fill" "$whole" "$bare" "$whole1" "$bare1" <<'PY'
import sys
ours, whole, bare, whole1, bare1 = map(float, sys.argv[1:])
im, im1 = max(whole - bare, 0.001), max(whole1 - bare1, 0.001)
print(f"Area fill, whole 4000x4000 page  ours {ours:7.1f} ms | ImageMagick floodfill {im:7.1f} ms "
      f"(1 thread {im1:7.1f}), whole process {whole:7.1f} ms | ratio ours/IM {ours/im:5.2f}")
PY
echo "Globe, diameter 4000              ours $(ours_ms BM_Globe4000/real_time) ms"
echo "Zoom spot x 2 Apply, 4000x4000    ours $(ours_ms BM_ZoomSpotApplyTimes2/real_time) ms"
