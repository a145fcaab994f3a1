#!/usr/bin/env bash
# Regenerates the seed corpora: small files of each layout the readers know,
# written by ImageMagick, libjpeg-turbo's tools and a few hand-built bytes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
convert=/usr/bin/convert; [ -x "$convert" ] || convert=convert
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
python3 - "$tmp" <<'PY'
import sys
w, h = 16, 12
px = b''.join(bytes([x * 16, y * 20, (x * y) & 255]) for y in range(h) for x in range(w))
open(sys.argv[1] + '/src.ppm', 'wb').write(b'P6\n%d %d\n255\n' % (w, h) + px)
PY
src="$tmp/src.ppm"
b="$here/corpus/bmp"; g="$here/corpus/gif"; j="$here/corpus/jpeg"; i="$here/corpus/ico"

"$convert" "$src" BMP3:"$b/24bit.bmp"
"$convert" "$src" BMP2:"$b/os2.bmp"
"$convert" "$src" -colors 200 -type palette BMP3:"$b/8bit.bmp"
"$convert" "$src" -colors 200 -type palette -compress RLE BMP3:"$b/rle8.bmp"
"$convert" "$src" -colors 16 -type palette BMP3:"$b/4bit.bmp"
"$convert" "$src" -monochrome BMP3:"$b/1bit.bmp"
"$convert" "$src" -define bmp:subtype=RGB565 BMP:"$b/565.bmp"
"$convert" "$src" -alpha on -define bmp:format=bmp4 BMP:"$b/32bit-v4.bmp"
"$convert" "$src" -alpha on BMP:"$b/32bit-v5.bmp"
python3 - "$b/rle4-delta.bmp" "$b/8bit-topdown.bmp" <<'PY'
import struct, sys
pal = b''.join(bytes([c, 255 - c, c // 2, 0]) for c in range(0, 256, 16))
rle = bytes([0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 4, 0x67, 0, 2, 1, 1, 3, 0x89, 0, 0, 0, 1])
info = struct.pack('<IiiHHIIiiII', 40, 6, 4, 1, 4, 2, len(rle), 0, 0, 16, 0)
off = 14 + len(info) + len(pal)
open(sys.argv[1], 'wb').write(b'BM' + struct.pack('<IHHI', off + len(rle), 0, 0, off) + info + pal + rle)
pal = b''.join(bytes([c, c, 255 - c, 0]) for c in range(256))
rows = bytes(range(4 * 3))
info = struct.pack('<IiiHHIIiiII', 40, 4, -3, 1, 8, 0, len(rows), 0, 0, 0, 0)
off = 14 + len(info) + len(pal)
open(sys.argv[2], 'wb').write(b'BM' + struct.pack('<IHHI', off + len(rows), 0, 0, off) + info + pal + rows)
PY

cjpeg -quality 75 -outfile "$j/baseline.jpg" "$src"
cjpeg -quality 90 -progressive -outfile "$j/progressive.jpg" "$src"
cjpeg -grayscale -outfile "$j/grey.jpg" "$src"
cjpeg -restart 1 -sample 2x2 -outfile "$j/restart-420.jpg" "$src"
cjpeg -arithmetic -outfile "$j/arithmetic.jpg" "$src"
"$convert" "$src" -colorspace CMYK "$j/cmyk.jpg"

"$convert" "$src" "$g/one-frame.gif"
"$convert" "$src" -interlace GIF "$g/interlaced.gif"
"$convert" -delay 7 -loop 3 "$src" \( "$src" -flip \) \( "$src" -crop 8x6+2+2 \) -dispose Previous "$g/animated.gif"
"$convert" "$src" -transparent "rgb(0,0,0)" -dispose Background "$g/transparent.gif"

"$convert" "$src" -resize 16x16! -define icon:auto-resize=16 "$i/bmp-entry.ico"
"$convert" "$src" -resize 16x16! -colors 16 -type palette -define icon:auto-resize=16,32 "$i/two-entries.ico"
"$convert" "$src" -resize 16x16! "$tmp/e.png"
python3 - "$tmp/e.png" "$i/png-entry.ico" <<'PY'
import struct, sys
png = open(sys.argv[1], 'rb').read()
ico = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', 16, 16, 0, 0, 1, 32, len(png), 22) + png
open(sys.argv[2], 'wb').write(ico)
PY

# The colouriser's seeds: the text of the shipped page templates and snippets.
python3 - "$here/../data/bin/Data" "$here/corpus/colorize" <<'PY'
import os, re, sys
src, dst = sys.argv[1], sys.argv[2]
os.makedirs(dst, exist_ok=True)
for name in sorted(os.listdir(src)):
    data = open(os.path.join(src, name), 'rb').read().decode('latin-1').replace('\r\n', '\n')
    if data.startswith('{\\rtf'):
        body = data[data.index('\\pard'):].rstrip().rstrip('}')
        body = re.sub(r'\\(pard|plain|f\d+|fs\d+|cf\d+) ?', '', body).replace('\\par\n', '\n').replace('\\par', '\n')
        data = body.replace('\\{', '{').replace('\\}', '}').replace('\\\\', '\\')
    open(os.path.join(dst, name.lower() + '.txt'), 'w', encoding='latin-1').write(data)
PY
