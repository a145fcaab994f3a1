#!/usr/bin/env bash
# Times the fax preparation (style 0 on an 850 x 1100 Letter sheet's picture
# and on a 4000 x 4000 page, both photo-like) against ImageMagick's
# Floyd-Steinberg dither to black and white ("convert in.ppm -dither
# FloydSteinberg -monochrome out.ppm") on the same pictures in the same run,
# and prints the times and ratios (ours / theirs).
#
# Like with like: both sides are whole processes that read the same PPM
# picture, dither it and write a PPM picture (ours is
# bench/filters/filter_run, the program's own dither in a process of its own),
# each timed the same way: the median of $RUNS runs (at least 5, the sides
# taking turns) beside the fastest. ImageMagick runs with huge pages
# (GLIBC_TUNABLES) as ours uses them, and also on one thread; our dither runs
# on one thread.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-7}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
build_ours filter_run
runner="$build/bench/filters/filter_run"
"$runner" make "$work"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
compare_processes_header
for picture in sheet850 page4000; do
  compare_processes "Fax dither style 0, $picture" "$runner fax-dither $work/out.ppm $work/$picture.ppm" "" \
    "$work/$picture.ppm -dither FloydSteinberg -monochrome $work/out.ppm"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
