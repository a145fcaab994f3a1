#!/usr/bin/env bash
# Runs the fax preparation benchmark (style 0 on 850 x 1100 and 4000 x 4000)
# and ImageMagick's Floyd-Steinberg dither to black and white on the same
# pictures in the same run, and prints the times and ratios (ours / theirs).
#
# Like with like, the fastest of several runs on both sides: ours is the
# in-process time of the dither (Google Benchmark, the fastest of its 7
# repetitions). ImageMagick runs as a process, so its in-process time is
# estimated as the fastest of $RUNS runs of the command minus the fastest of
# $RUNS runs of the same command without the operation (reading the same
# memory-mapped .mpc input, writing to null:). The whole command as users type
# it, "convert in.ppm -dither FloydSteinberg -monochrome out.pbm", is timed
# as a process too and shown beside it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-7}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
run_ours bench_faxdither 7 fax850 fax4000

for size in 850 4000; do
  picture="$work/fax$size.mpc"
  name=$([ "$size" = 850 ] && echo "BM_FaxDither850x1100/real_time" || echo "BM_FaxDither4000/real_time")
  compare "Fax dither style 0, $size wide" "$name" "$picture -dither FloydSteinberg -monochrome" "$picture"
  whole=$(best_ms "$convert" "$work/fax$size.ppm" -dither FloydSteinberg -monochrome "$work/out.pbm")
  echo "  convert fax$size.ppm -dither FloydSteinberg -monochrome out.pbm: whole process $whole ms"
done
