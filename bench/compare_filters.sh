#!/usr/bin/env bash
# Times the page filters, fades and colour commands against ImageMagick's
# nearest equivalents (-blur 0x1, -modulate 103, -compose blend and -compose
# dissolve -composite, -colorize, -fuzz -fill white -opaque white,
# -unique-colors) and libvips' (vips gaussblur, vips linear) where it has the
# same operation, on the same 4000 x 4000 pictures in the same run, and prints
# the times and ratios (ours / theirs).
#
# Like with like: every side is a whole process that reads the same PPM
# pictures, applies the operation and writes a PPM picture (ours is
# bench/filters/filter_run, the program's own filter code in a process of its
# own), each timed the same way: the median of $RUNS runs (at least 5, the
# sides taking turns) beside the fastest. ImageMagick runs with huge pages
# (GLIBC_TUNABLES) as ours uses them. Both sides use every core by default
# (ImageMagick its own threads, ours splits the rows; our soften, whose rows
# each read the row above, runs on one thread); each is also timed on one
# thread (-limit thread 1, and our runner's -t 1).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-7}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
build_ours filter_run
runner="$build/bench/filters/filter_run"
"$runner" make "$work"
page="$work/page4000.ppm"
second="$work/second4000.ppm"
clip="$work/clip2000.ppm"
out="$work/out.ppm"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# label, our filter and its inputs, our one-thread run ("" when the filter
# has only one), ImageMagick's operation on its inputs, vips' operation.
filter() {
  local label=$1 ours=$2 one=$3 im=$4 vp=${5:-}
  compare_processes "$label" "$runner $ours" "${one:+$runner -t 1 $ours}" "$im $out" "${vp}"
}
compare_processes_header
filter "Soften edges (one thread)" "soften-edges $out $page" "" "$page -blur 0x1" "gaussblur $page $out 1"
filter "Darken" "darken $out $page" 1 "$page -modulate 103" "linear $page $out 1.03 0 --uchar"
filter "Fade into a picture" "fade $out $second $page" 1 \
  "$second $page -compose blend -define compose:args=50 -composite"
filter "Faded paste 2000x2000" "faded-paste $out $page $clip" 1 \
  "$page $clip -geometry +1+3 -compose dissolve -define compose:args=50 -composite"
filter "Lighten a 2000x2000 area" "lighten-area $out $page $clip" 1 \
  "$page ( $clip -modulate 103 ) -geometry +1+3 -composite"
filter "Heavy soft focus" "heavy-soft-focus $out $page" "" "$page -blur 0x1" "gaussblur $page $out 1"
filter "Soften light" "soften-light $out $page" "" "$page -blur 0x1" "gaussblur $page $out 1"
filter "Colour tint" "tint $out $page" "" "$page -colorize 10,20,30"
filter "Off-white clean-up" "clean-off-white $out $page" "" "$page -fuzz 1% -fill white -opaque white"
filter "Colour count" "colour-count $out $page" "" "$page -unique-colors"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
