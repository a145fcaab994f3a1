#!/usr/bin/env bash
# Runs the page filter, fade and colour benchmarks and ImageMagick's nearest
# equivalents (-blur 0x1, -modulate 103, -compose blend and -compose dissolve
# -composite, -colorize, -fuzz -fill white -opaque white, -unique-colors) on
# the same 4000 x 4000 pictures in the same run, and prints the times and
# ratios (ours / theirs).
#
# libvips (vips gaussblur, vips linear) is set beside them where it has the
# same operation.
#
# Like with like, medians of several runs beside the fastest, on all sides:
# ours is the in-process time of the pixel work (Google Benchmark, 7
# repetitions, each the mean of many iterations). ImageMagick and vips run as
# processes, so their in-process time is estimated as the run of the command
# less the run of the same command without the operation (reading the same
# memory-mapped .mpc or .v inputs; ImageMagick writes to null:, vips to a .v
# file either way); see bench/lib/compare-common.sh. Their whole-process times
# are shown too. Both sides use every core by default
# (ImageMagick its own threads, ours splits the rows; our soften, whose rows
# each read the row above, runs on one thread); each is also timed on one
# thread (-limit thread 1, and our benchmarks' argument 1).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILL_BUILD_DIR:-$root/build-bench}"
runs="${RUNS:-7}"
# shellcheck source=SCRIPTDIR/lib/compare-common.sh
source "$root/bench/lib/compare-common.sh"
run_ours bench_filters 7 page4000 second4000 clip2000
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

page="$work/page4000.mpc"
second="$work/second4000.mpc"
clip="$work/clip2000.mpc"
out="$work/out.v"
compare "Soften edges, 4000x4000 (one thread)" "BM_SoftenEdges4000/real_time" "$page -blur 0x1" "$page" "" \
  "gaussblur ${page%.mpc}.v $out 1" "copy ${page%.mpc}.v $out"
compare "Darken, 4000x4000" "BM_Darklight4000/0/real_time" "$page -modulate 103" "$page" "BM_Darklight4000/1/real_time" \
  "linear ${page%.mpc}.v $out 1.03 0" "copy ${page%.mpc}.v $out"
compare "Fade into a picture, 4000x4000" "BM_Fade4000/0/real_time" \
  "$second $page -compose blend -define compose:args=50 -composite" "$second $page" "BM_Fade4000/1/real_time"
compare "Faded paste 2000x2000 on 4000x4000" "BM_FadedPaste2000On4000/0/real_time" \
  "$page $clip -geometry +1+3 -compose dissolve -define compose:args=50 -composite" "$page $clip" \
  "BM_FadedPaste2000On4000/1/real_time"
compare "Lighten a 2000x2000 area" "BM_Lighten2000On4000/0/real_time" \
  "$page ( $clip -modulate 103 ) -geometry +1+3 -composite" "$page $clip" "BM_Lighten2000On4000/1/real_time"

# The soft focus filters, the tint, the off-white clean-up and the colour count
# of a whole-page capture, on the same photo-like page.
rm -rf "$work"
run_ours bench_colourops 7 photo4000
photo="$work/photo4000.mpc"
out="$work/out.v"
compare "Heavy soft focus, 4000x4000" "BM_HeavySoftFocus4000/real_time" "$photo -blur 0x1" "$photo" "" \
  "gaussblur ${photo%.mpc}.v $out 1" "copy ${photo%.mpc}.v $out"
compare "Soften light, 4000x4000" "BM_SoftenLight4000/real_time" "$photo -blur 0x1" "$photo" "" \
  "gaussblur ${photo%.mpc}.v $out 1" "copy ${photo%.mpc}.v $out"
compare "Colour tint, 4000x4000" "BM_Tint4000/real_time" "$photo -colorize 10,20,30" "$photo"
compare "Off-white clean-up, 4000x4000" "BM_CleanOffWhite4000/real_time" \
  "$photo -fuzz 1% -fill white -opaque white" "$photo"
compare "Colour count, 4000x4000" "BM_ColorCount4000/real_time" "$photo -unique-colors" "$photo"
