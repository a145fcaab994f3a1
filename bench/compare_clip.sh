#!/usr/bin/env bash
# Runs the clip benchmarks and ImageMagick's nearest equivalents (-shadow,
# -rotate, -composite) on the same pictures in the same run, and prints the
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
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-7}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
run_ours bench_clip 7 clip800 clip1000 clip2000 page4000

clip800="$work/clip800.mpc"
shadow="$clip800 -transparent white ( +clone -background black -shadow 60x3+5+3 ) +swap -background white -layers merge +repage"
compare "Drop shadow, 800x600 clip" "BM_DropShadow800x600/real_time" "$shadow" "$clip800"
compare "3D text (fine light), 800x600" "BM_Text3D800x600/0/real_time" "$shadow" "$clip800"
compare "3D text (neighbours), 800x600" "BM_Text3D800x600/1/real_time" "$shadow" "$clip800"
compare "Rotate 1000x1000 clip by 30" "BM_RotateClip1000/real_time" \
  "$work/clip1000.mpc -background white -rotate 30" "$work/clip1000.mpc"
composite="$work/page4000.mpc ( $work/clip2000.mpc -transparent white ) -geometry +1+3 -composite"
compare "Paste 2000x2000 on 4000x4000" "BM_Paste2000On4000/0/real_time" "$composite" \
  "$work/page4000.mpc $work/clip2000.mpc"
compare "  the same, first after a tool choice" "BM_Paste2000On4000/1/real_time" "$composite" \
  "$work/page4000.mpc $work/clip2000.mpc"
compare "Drag step 2000x2000 on 4000x4000" "BM_DragStep2000On4000/real_time" "$composite" \
  "$work/page4000.mpc $work/clip2000.mpc"
