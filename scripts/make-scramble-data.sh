#!/usr/bin/env bash
# Makes the scrambler's shipped pictures in data/: the Scramble tab's
# explanatory picture and the two pictures of the Workgroup tab's example page
# (a key picture and a picture scrambled with it through the program's own
# scramble; the page showing both, example.html, is kept as written). The example's plain picture also goes to the tests' fixtures, where a
# test checks that the shipped scramble still unscrambles to it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/data/bin"
example="$bin/workgroup"
fixtures="$root/tests/fixtures/scrambler"
mkdir -p "$example" "$fixtures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# ---- Scramble tab: 540 x 430, its first 57 rows a summary strip ----
convert -size 540x430 xc:'#F1FAEE' \
    -fill '#1D3557' -draw 'rectangle 0,0 539,56' \
    -fill white -font DejaVu-Sans-Bold -pointsize 18 -annotate +12+24 'The image scrambler' \
    -font DejaVu-Sans -pointsize 12 -annotate +12+45 'Scramble a picture with a key picture; only that key brings it back.' \
    -fill '#A8DADC' -stroke '#1D3557' -draw 'roundrectangle 15,80 165,160 8,8' \
    -draw 'roundrectangle 195,80 345,160 8,8' -draw 'roundrectangle 375,80 525,160 8,8' \
    -stroke none -fill '#1D3557' -font DejaVu-Sans-Bold -pointsize 14 \
    -annotate +42+115 'Your picture' -annotate +224+115 'Key picture' -annotate +408+115 'Scrambled' \
    -font DejaVu-Sans -pointsize 11 -annotate +30+138 '(any size)' -annotate +208+138 '(a colourful photo,' \
    -annotate +208+152 ' 300 x 300 or more)' -annotate +392+138 '(rows shifted)' \
    -stroke '#E63946' -strokewidth 3 -draw 'line 167,120 193,120' -draw 'line 347,120 373,120' \
    -draw 'line 373,120 363,114' -draw 'line 373,120 363,126' -stroke none \
    -fill '#1D3557' -font DejaVu-Sans -pointsize 13 \
    -annotate +20+200 '1. Press "Image Scramble Area" to open the scrambler.' \
    -annotate +20+225 '2. Load a key picture: keep a copy of it; without it nothing unscrambles.' \
    -annotate +20+250 '3. Put the picture to hide in (1) and scramble it into (2).' \
    -annotate +20+275 '4. Save the scrambled picture as a bitmap: JPEG and GIF change its colours,' \
    -annotate +20+293 '    and a changed scrambled picture no longer unscrambles.' \
    -annotate +20+318 '5. To read it, load the same key, put the scrambled picture in (1)' \
    -annotate +20+336 '    and unscramble it.' \
    -fill '#9B2226' -font DejaVu-Sans-Bold -pointsize 12 \
    -annotate +20+375 'A picture resized after scrambling will not unscramble.' \
    -fill '#3D405B' -font DejaVu-Sans -pointsize 11 \
    -annotate +20+400 'The scramble shifts rows of pixels; it keeps pictures from casual eyes, not from a' \
    -annotate +20+415 'determined effort without the key.' \
    -colors 32 -type Palette -compress RLE "BMP3:$bin/scramblehelp.bmp"

# ---- Workgroup example: a key, a picture and its scramble ----
# Stripped of gamma and colour chunks: a browser would correct the colours of
# a picture that carries them, and a copied key would then differ from the file.
convert -size 320x320 xc:black \
    \( +clone -fx '0.5 + 0.5 * sin(i / 13.0 + j / 41.0)' \) \
    \( +clone -fx '0.5 + 0.5 * sin(j / 17.0 + i / 29.0)' \) \
    \( +clone -fx '0.5 + 0.5 * sin((i - j) / 23.0)' \) \
    -delete 0 -channel RGB -combine -depth 8 -strip "PNG24:$example/key.png"
convert -size 200x150 xc:'#FFF3B0' \
    -fill '#2A9D8F' -draw 'circle 50,75 50,30' -fill '#E76F51' -draw 'rectangle 110,40 180,110' \
    -fill '#264653' -font DejaVu-Sans-Bold -pointsize 16 -annotate +28+140 'Hello, workgroup!' \
    -depth 8 -strip "PNG24:$fixtures/workgroup-plain.png"

qt="$(pkg-config --cflags --libs Qt6Gui)"
src="$root/src"
# shellcheck disable=SC2086
g++ -std=c++20 -O2 -fPIC -I"$src" "$root/scripts/make-scramble-example.cpp" \
    "$src/scrambler/scramble.cpp" "$src/scrambler/scramble_full.cpp" "$src/scrambler/scrambleprogress.cpp" \
    "$src/platform/raster/bitmap.cpp" "$src/platform/raster/tcolor.cpp" $qt -o "$work/make-scramble-example"
"$work/make-scramble-example" "$fixtures/workgroup-plain.png" "$example/key.png" "$example/scrambled.png"
