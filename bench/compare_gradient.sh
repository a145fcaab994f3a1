#!/usr/bin/env bash
# Runs the gradient and zoom spot benchmarks, and times the area fill of a
# whole 4000 x 4000 white page against ImageMagick's flood fill (-draw "color
# x,y floodfill") on the same page in the same run.
#
# Like with like: the area fill is set against the flood fill as whole
# processes on both sides, each reading the same PPM page, filling it and
# writing a PPM picture (ours is bench/filters/filter_run, the tool's own fill
# in a process of its own), each timed the same way: the median of $RUNS runs
# (at least 5, the sides taking turns) beside the fastest; ImageMagick also on
# one thread. The globe and the zoom spot, which have no peer, are shown
# in-process (Google Benchmark, the median and the fastest of its 5
# repetitions).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-5}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
run_ours bench_gradient 5
build_ours filter_run
runner="$build/bench/filters/filter_run"
"$runner" make "$work"
echo "color 10,10 floodfill" >"$work/fill.mvg"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
compare_processes_header
compare_processes "Area fill, whole 4000x4000 page" "$runner area-fill $work/out.ppm $work/white4000.ppm" "" \
  "$work/white4000.ppm -fill gray50 -draw @$work/fill.mvg $work/out.ppm"
printf 'Globe, diameter 4000              ours %.1f ms, fastest %.1f (in-process)\n' \
  "$(ours_median_ms BM_Globe4000/real_time)" "$(ours_ms BM_Globe4000/real_time)"
printf 'Zoom spot x 2 Apply, 4000x4000    ours %.3f ms, fastest %.3f (in-process)\n' \
  "$(ours_median_ms BM_ZoomSpotApplyTimes2/real_time)" "$(ours_ms BM_ZoomSpotApplyTimes2/real_time)"
