#!/usr/bin/env bash
# Times the floating clip's pixel work against ImageMagick's nearest
# equivalents (-shadow, -rotate, -composite) on the same pictures in the same
# run, and prints the times and ratios (ours / theirs).
#
# Like with like: both sides are whole processes that read the same PPM
# pictures, do the work and write a PPM picture (ours is
# bench/filters/filter_run, the clip's own code in a process of its own), each
# timed the same way: the median of $RUNS runs (at least 5, the sides taking
# turns) beside the fastest. ImageMagick runs with huge pages (GLIBC_TUNABLES)
# as ours uses them; it uses all cores unless told otherwise, ours one, so it
# is also timed with -limit thread 1. The paste right after a tool choice and
# the drag step are states of a running window that no single process has:
# they are shown in-process only (Google Benchmark, median beside the
# fastest).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-7}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
run_ours bench_clip 7
build_ours filter_run
runner="$build/bench/filters/filter_run"
"$runner" make "$work"
out="$work/out.ppm"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

clip800="$work/clip800.ppm"
shadow="$clip800 -transparent white ( +clone -background black -shadow 60x3+5+3 ) +swap -background white -layers merge +repage $out"
compare_processes_header
compare_processes "Drop shadow, 800x600 clip" "$runner drop-shadow $out $work/snapshot1000.ppm $clip800" "" "$shadow"
compare_processes "3D text (fine light), 800x600" "$runner text-3d $out $work/snapshot1000.ppm $clip800" "" "$shadow"
compare_processes "3D text (neighbours), 800x600" \
  "$runner text-3d-neighbours $out $work/snapshot1000.ppm $clip800" "" "$shadow"
compare_processes "Rotate 1000x1000 clip by 30" "$runner rotate-clip $out $work/clip1000.ppm" "" \
  "$work/clip1000.ppm -background white -rotate 30 $out"
compare_processes "Paste 2000x2000 on 4000x4000" "$runner paste $out $work/colourful4000.ppm $work/rings2000.ppm" "" \
  "$work/colourful4000.ppm ( $work/rings2000.ppm -transparent white ) -geometry +1+3 -composite $out"
for bench in "BM_Paste2000On4000/1/real_time first paste after a tool choice" \
  "BM_DragStep2000On4000/real_time drag step 2000x2000 on 4000x4000"; do
  name=${bench%% *}
  printf 'in-process only, %s: ours %.1f ms, fastest %.1f\n' "${bench#* }" "$(ours_median_ms "$name")" \
    "$(ours_ms "$name")"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
