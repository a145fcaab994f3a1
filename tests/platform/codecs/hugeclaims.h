// Files of about 1 KB whose headers claim pictures of many megapixels.
#pragma once

#include <QByteArray>
#include <QImage>

#include "bmpbuilder.h"
#include "platform/codecs/jpegcodec.h"

namespace codectest {

// An RLE8 bitmap: runs of 255 pixels of colour 1 for about 1 KB, then the end.
inline QByteArray rle8Claim(int width, int height)
{
    QByteArray runs;
    for (int i = 0; i < 500; ++i)
        runs.append("\xFF\x01", 2);
    runs.append("\x00\x01", 2);
    return bmpFile(infoHeader(width, height, 8, 1, 2), colourTable({qRgb(255, 255, 255), qRgb(0, 0, 255)}), runs);
}

// An uncompressed 24-bit bitmap with 1 KB of pixel data.
inline QByteArray uncompressedClaim(int width, int height)
{
    return bmpFile(infoHeader(width, height, 24), {}, QByteArray(1024, '\x40'));
}

// A 16 x 16 JPEG whose frame header says width x height.
inline QByteArray jpegClaim(int width, int height)
{
    QImage grey(16, 16, QImage::Format_RGB32);
    grey.fill(qRgb(90, 120, 150));
    QByteArray jpeg = platform::encodeJpeg(grey, 90, false);
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

} // namespace codectest
