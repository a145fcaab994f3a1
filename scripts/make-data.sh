#!/usr/bin/env bash
# Makes the program folder's shipped files in data/: fill patterns, banners,
# the opening animation, the logo, the start pictures of the in-between frame
# maker, the custom colours, the text hint and the user manual. Everything is
# drawn or written here; run it again after changing it and commit the output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
data="$root/data"
bin="$data/bin"
manual="$data/User manual"
mkdir -p "$bin" "$manual"

# 24-bit Windows bitmaps, readable everywhere.
save24() { local out="$1"; shift; convert "$@" -alpha off -type TrueColor "BMP3:$out"; }

# ---- custom colour swatches: decimal 0x00BBGGRR, CRLF line ends ----
: > "$bin/pal.clrs"
for rgb in E63946 F4A261 E9C46A 2A9D8F 264653 8AB17D 457B9D A8DADC \
           6D597A B56576 FFB4A2 3D405B 81B29A F2CC8F 9C6644 1D3557; do
    r=$((16#${rgb:0:2})); g=$((16#${rgb:2:2})); b=$((16#${rgb:4:2}))
    printf '%d\r\n' $(( r | (g << 8) | (b << 16) )) >> "$bin/pal.clrs"
done

# ---- fill patterns, 32 x 32, every one repeating seamlessly at 32 ----
# Drawn patterns are drawn on a 64 x 64 canvas one period past each edge and
# the middle cut out, so shapes that cross an edge wrap round correctly.
drawn() { # out background draw-commands...
    local out="$1" bg="$2"; shift 2
    save24 "$out" -size 64x64 "xc:$bg" +antialias "$@" -crop 32x32+16+16 +repage
}
# Formula patterns: fx gives 0..1, then two colours are laid on it. (Single
# letters such as r, g, b and a name channels in fx, and some words are
# keywords, so the variables have plain two-letter or made-up names.)
formula() { # out dark light expression
    save24 "$1" -size 32x32 xc:black -fx "$4" +level-colors "$2,$3"
}

bricks=""
for row in 0 1 2 3 4 5 6 7; do
    y=$((row * 8)); off=$(( (row % 2) * 8 ))
    bricks+=" line 0,$y 63,$y"
    for x in 0 16 32 48; do bricks+=" line $((x + off)),$y $((x + off)),$((y + 7))"; done
done
drawn "$bin/b1.bmp" '#B5523B' -stroke '#E8DCC8' -draw "$bricks"

dots=""
for y in 0 8 16 24 32 40 48 56; do for x in 0 8 16 24 32 40 48 56; do
    dots+=" circle $((x + 4)),$((y + 4)) $((x + 6)),$((y + 4))"; done; done
drawn "$bin/b2.bmp" '#FFF7E0' -fill '#D7263D' -draw "$dots"

formula "$bin/b3.bmp" '#1D3557' '#A8DADC' 'j % 8 < 4 ? 0 : 1'
formula "$bin/b4.bmp" '#2A9D8F' '#E9F5DB' 'i % 8 < 3 ? 0 : 1'
formula "$bin/b5.bmp" '#6D597A' '#F2E9E4' '(i + j) % 8 < 3 ? 0 : 1'
formula "$bin/b6.bmp" '#222222' '#F4F4F4' '((floor(i / 4) + floor(j / 4)) % 2)'
formula "$bin/b7.bmp" '#0077B6' '#CAF0F8' 'd = (j + 2.5 * sin(2 * pi * i / 16) + 40) % 8; d < 2 ? 0 : 1'

scales=""
for row in 0 1 2 3 4 5 6 7 8; do
    y=$((row * 8)); off=$(( (row % 2) * 8 ))
    for x in -16 0 16 32 48 64; do
        cx=$((x + off)); scales+=" circle $cx,$y $((cx + 8)),$y"
    done
done
drawn "$bin/b8.bmp" '#2D6A4F' -fill '#95D5B2' -stroke '#1B4332' -draw "$scales"

formula "$bin/b9.bmp" '#3D405B' '#FFFFFF' '(i % 8 == 0 || j % 8 == 0) ? 0 : 1'
formula "$bin/b10.bmp" '#E76F51' '#FCEBD9' '(abs(i % 16 - 8) + abs(j % 16 - 8)) < 6 ? 0 : 1'
formula "$bin/b11.bmp" '#9B2226' '#E9D8A6' '((i % 16 < 4 ? 1 : 0) + (j % 16 < 4 ? 1 : 0) + ((i + j) % 4 == 0 ? 1 : 0)) > 0 ? 0 : 1'
formula "$bin/b12.bmp" '#264653' '#F1FAEE' '((i + j) % 8 == 0 || (i - j + 32) % 8 == 0) ? 0 : 1'
formula "$bin/b13.bmp" '#F77F00' '#FFF3B0' 'd = (j + abs(i % 8 - 4) + 32) % 8; d < 2 ? 0 : 1'
formula "$bin/b14.bmp" '#5A189A' '#E0AAFF' 'rd = hypot(i % 16 - 8, j % 16 - 8); floor(rd) % 4 < 2 ? 0 : 1'
formula "$bin/b15.bmp" '#7F5539' '#EDE0D4' 'xa = floor(i / 8) % 2; ya = floor(j / 8) % 2; xa == ya ? (j % 4 == 0 ? 0 : 1) : (i % 4 == 0 ? 0 : 1)'

hexes=""
for row in 0 1 2 3 4 5 6 7 8; do
    y=$((row * 8)); off=$(( (row % 2) * 8 ))
    for x in -16 0 16 32 48 64; do
        cx=$((x + off))
        hexes+=" polygon $((cx - 7)),$y $((cx - 3)),$((y - 5)) $((cx + 3)),$((y - 5)) $((cx + 7)),$y $((cx + 3)),$((y + 5)) $((cx - 3)),$((y + 5))"
    done
done
drawn "$bin/b16.bmp" '#FFD166' -fill '#FFE8A3' -stroke '#B07D00' -draw "$hexes"

# ---- toolbar banners, 1200 x 49 ----
banner() { # out top bottom sheen
    save24 "$1" -size 1200x49 "gradient:$2-$3" \
        \( -size 1200x49 "gradient:$4-$3" -rotate 90 -resize 1200x49\! \) \
        -compose blend -define compose:args=35 -composite
}
banner "$bin/paneltopblue.bmp" '#EAF2FC' '#8FB3E0' '#FFFFFF'
banner "$bin/paneltopgreen.bmp" '#EEF8EA' '#93C98A' '#FFFFFF'

# ---- opening animation: a ball bouncing in place, 160 x 120, looping ----
frames=()
heights=(0 20 36 47 53 55 53 47 36 20)
for h in "${heights[@]}"; do
    y=$((86 - h))
    # squashed a little when it meets the floor
    if [ "$h" -eq 0 ]; then ball="ellipse 80,$((y + 3)) 15,9 0,360"; else ball="circle 80,$y 92,$y"; fi
    shadow=$((16 - h / 5))
    frame="$(mktemp --suffix=.gif)"
    convert -size 160x120 xc:'#DCEEFF' \
        -fill '#7FB069' -draw "rectangle 0,100 159,119" \
        -fill '#4F7F3A' -draw "ellipse 80,101 $shadow,3 0,360" \
        -fill '#E63946' -stroke '#8D1C25' -draw "$ball" \
        -fill '#FFFFFF' -stroke none -draw "circle 76,$((y - 4)) 79,$((y - 4))" \
        -fill '#1D3557' -font DejaVu-Sans-Bold -pointsize 14 -gravity north -annotate +0+6 'Quillmoor' \
        "$frame"
    frames+=("$frame")
done
convert -delay 8 -loop 0 "${frames[@]}" -layers Optimize "$bin/splash.gif"
rm -f "${frames[@]}"

# ---- logo: dark word on white (white is transparent when stamped) ----
save24 "$bin/stamplogo.bmp" -size 120x40 xc:white +antialias -fill '#1D3557' \
    -font DejaVu-Sans-Bold -pointsize 18 -gravity center -annotate +0+0 'Quillmoor'

# ---- default icons of the four user utilities, and the page they link to after a reset ----
for k in 1 2 3 4; do
    save24 "$bin/userdefined$k.bmp" -size 32x32 xc:'#F1FAEE' +antialias -fill '#457B9D' \
        -draw 'roundrectangle 2,2 29,29 6,6' -fill white -font DejaVu-Sans-Bold -pointsize 18 \
        -gravity center -annotate +0+0 "$k"
done
cat > "$bin/LINKS.html" <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>User utilities</title></head>
<body>
<h1>User utilities</h1>
<p>This utility button is not linked to anything yet. Open Preferences, press Browse beside a
utility and choose any file or program; the button then opens it with its default program.</p>
</body></html>
HTML

# ---- start pictures of the in-between frame maker ----
save24 "$data/ps.bmp" -size 200x150 xc:white +antialias -fill '#E63946' -draw 'circle 100,75 100,25'
save24 "$data/ps2.bmp" -size 200x150 xc:white +antialias -fill '#1D4ED8' -draw 'rectangle 55,30 144,119'

# ---- the image browser's generated pages: their header and background ----
printf '%s\r\n' '<HTML>' '<HEAD>' \
    '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=utf-8">' \
    '<TITLE>Quillmoor</TITLE>' '</HEAD>' \
    '<BODY TEXT="#000000" BGCOLOR="#FFFFEF" LINK="#0000FF" VLINK="#800080" ALINK="#FF00FF" background="bin/wb1bk.gif">' \
    > "$data/Header.txt"
convert -size 32x32 'xc:#FFFFEF' -fill '#F7F7E4' -draw 'point 0,0 point 16,16' "$bin/wb1bk.gif"

# ---- text hint page ----
cat > "$bin/texthint.rtf" <<'RTF'
{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}}
{\colortbl;\red29\green53\blue87;\red230\green57\blue70;}
\f0\fs28\cf1\b Welcome to the text editor\b0\par
\fs20\cf0\par
Type here to write notes, letters or the words for a picture.\par
Select text and pick a font, a size or a colour from the bar above.\par
\par
\cf2\b Tip:\b0\cf0  save as \i Rich Text (*.RTF)\i0  to keep your fonts and colours. Plain text (*.TXT) keeps only the words.\par
\par
\f1 To put text onto a picture, copy it and use the paste commands of the Paint tab.\par
}
RTF

# ---- user manual ----
page() { # file title body
    cat > "$manual/$1" <<HTML
<!DOCTYPE html>
<html>
<head><meta charset="utf-8"><title>$2</title>
<style>
body { font-family: sans-serif; margin: 2em; max-width: 46em; color: #1d3557; }
h1 { border-bottom: 2px solid #8fb3e0; }
a { color: #1d4ed8; }
</style></head>
<body>
<h1>$2</h1>
$3
<p><a href="Contents.html">Back to the contents</a></p>
</body>
</html>
HTML
}

page Contents.html "Quillmoor User Manual" '
<p>Quillmoor is a studio for painting pictures and turning them into animations.
Start with the page you need:</p>
<ul>
<li><a href="Animation.html">Creating animation</a>: frames, play lists and animated GIFs.</li>
<li><a href="Movies.html">Movies</a>: sound and video, and sharing your cartoons.</li>
<li><a href="Vistamire.html">Moving scenery</a>: a moving foreground over a moving background.</li>
</ul>
<h2>Help documents</h2>
<ul>
<li><a href="Getting Started.RTF">Getting Started</a></li>
<li><a href="PAINTHELP.RTF">Painting</a></li>
<li><a href="Print and FAX.RTF">Print and fax</a></li>
<li><a href="Using Text.RTF">Using text</a></li>
<li><a href="Zoom and Camera.RTF">Zoom and camera</a></li>
</ul>'

page Movies.html "Movies" '
<p>The media player plays sound and video files (WAV, AVI, MPG, MPEG and MOV).
Open a file, then use play, pause, stop and step to find the moment you want.</p>
<p>Your own cartoons leave the program as animated GIFs, which every web browser
shows. Keep them small: a few dozen frames of a few hundred pixels play smoothly
on any page.</p>'

page Animation.html "Creating Animation" '
<p>An animation is a folder of numbered frame files, such as <code>walk001.bmp</code>,
<code>walk002.bmp</code> and so on. There are several ways to make them:</p>
<ul>
<li><b>Frame creator</b>: cut a box or a shape out of a picture and move it a little in each frame.</li>
<li><b>In-between frames</b>: pick a start picture and an end picture and let the program make the frames that turn one into the other.</li>
<li><b>Capture boxes</b>: move a box over a large picture and save what it shows as the next frame.</li>
<li><b>Script Writer</b>: describe each frame in a short script that places foreground pictures over backgrounds.</li>
</ul>
<p>The Animation Manager lists the frames of a folder. Mark the ones you want,
preview them, save the order as a play list and write them out as an animated GIF
with a delay per frame and a loop count.</p>'

page Vistamire.html "Moving Foreground on Moving Background Scenery" '
<p>A scene feels alive when the background moves too. Load a background picture
much larger than your frame, then let the camera travel across it while your
characters move in front.</p>
<ol>
<li>Open the wide background picture and go to the Zoom tab.</li>
<li>Size the capture box to the frame size you want and rehearse the camera
movement: the box slides and the view zooms over the chosen number of frames.</li>
<li>Capture the frames; each one is saved as the next numbered frame file.</li>
<li>In the Script Writer, place your foreground pictures over those frames, with
their own positions, movement and fading from frame to frame.</li>
<li>Open the result in the Animation Manager and save it as an animated GIF for
the web, for movies and for cartoons.</li>
</ol>
<p>White in a foreground picture is transparent, so paint your characters on a
white ground.</p>'

rtf() { # file title paragraphs...
    local file="$1" title="$2"; shift 2
    {
        printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n'
        printf '{\\colortbl;\\red29\\green53\\blue87;}\n'
        printf '\\f0\\fs32\\cf1\\b %s\\b0\\cf0\\fs20\\par\n\\par\n' "$title"
        for para in "$@"; do printf '%s\\par\n\\par\n' "$para"; done
        printf '}\n'
    } > "$manual/$file"
}

rtf "Getting Started.RTF" "Getting Started" \
    "The main window holds one picture, the page. Open a picture with File > Open, or start a new one, and paint on it with the tools of the Tools window." \
    "The tabs across the window lead to the other areas: Paint, Animation Transfer, Zoom, Text, Add ons, Scramble, Workgroup and Animation Methods." \
    "Undo and Redo swap the page with the copy taken before your last change. Save often; File > Save As lets you choose BMP, JPEG or GIF."

rtf "PAINTHELP.RTF" "Painting" \
    "Pick a tool in the Tools window: pencil, brush, lines, shapes, spray, fill, gradients and more. The left mouse button paints with the foreground colour, the right one with the background colour." \
    "Choose the pen width from 1 to 90 pixels and a fill: solid, clear, a hatch or one of the sixteen patterns." \
    "The sixteen colour swatches keep your favourite colours from one session to the next. Tick Replace and click a swatch to store the current colour in it."

rtf "Print and FAX.RTF" "Print and Fax" \
    "The print previewer shows your picture on a white sheet of Letter or fax size, at full or half scale." \
    "Shrink, grow or shift the picture on the sheet until it sits where you want it, then print it as one page." \
    "For faxing, turn the picture into black and white dots in one of three styles; the preview shows the result before you send it. Your page itself is never changed here."

rtf "Using Text.RTF" "Using Text" \
    "The text editor beside the page writes letters and notes in any font, size and colour. Save as Rich Text (*.RTF) to keep fonts and colours; Text (*.TXT) keeps only the words." \
    "The Text tab is an editor for web pages: start from a template, copy ready-made tags from the tag buttons and paste them where you want them." \
    "Text can be put onto the picture: copy it and use the paste commands of the Paint tab."

rtf "Zoom and Camera.RTF" "Zoom and Camera" \
    "The Zoom tab shows the page enlarged. Move the view with the scroll bars and change the zoom to work on fine detail." \
    "Lay the capture box over the view to use it as a camera: move and size it in steps, rehearse a camera movement that slides and zooms over a number of frames, and capture each frame as the next numbered frame file." \
    "The frames you capture open in the Animation Manager like any others."

# ---- the HTML editor's templates, snippets and web page folder ----
bash "$root/scripts/make-text-data.sh"
bash "$root/scripts/make-scramble-data.sh"
