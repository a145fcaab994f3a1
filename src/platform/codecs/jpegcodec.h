// JPEG reading and writing through the libjpeg API, with the decode choices
// the image browser offers (scale, greyscale, 256 colours, speed or quality)
// and progressive writing.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/imagelimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

struct JpegDecodeOptions {
    int scale = 1;              // 1, 2, 4 or 8: the picture comes out 1/scale of its size
    bool grayscale = false;
    bool colors256 = false;     // reduced to a 256-entry palette (still a 32-bit picture)
    bool fastDct = false;       // best speed instead of best quality
};

// Decodes to a Format_RGB32 picture; a null image and a Damaged result when
// the data is not a complete JPEG, an OverLimit one when the picture would
// come out wider or higher than maxSide.
QImage decodeJpeg(const QByteArray& data, const JpegDecodeOptions& options = {},
                  CodecResult* result = nullptr, int maxSide = kMaxImageSide);
QImage readJpeg(const QString& path, const JpegDecodeOptions& options = {},
                CodecResult* result = nullptr, int maxSide = kMaxImageSide);

// Whether the data's frame header says progressive; false for anything that
// is not a readable JPEG header.
bool isProgressiveJpeg(const QByteArray& data);
// The picture's size as its frame header gives it; empty when the data has
// no readable JPEG header.
QSize jpegSize(const QByteArray& data);
// The size the decoder draws a picture of that stored size at that scale:
// each side divided, rounded up.
QSize jpegScaledSize(QSize stored, int scale);

// False, with a TooLarge result, when the header claims a picture far larger
// than the data could hold; decodeJpeg refuses such a file the same way.
bool jpegClaimFitsData(const QByteArray& data, CodecResult* result);

// Quality is clamped to 10..100.
QByteArray encodeJpeg(const QImage& image, int quality, bool progressive,
                      CodecResult* result = nullptr);
bool writeJpeg(const QImage& image, const QString& path, int quality, bool progressive,
               CodecResult* result = nullptr);

} // namespace platform
