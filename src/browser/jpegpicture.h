// A JPEG as it sits in the picture buffer between being read and being drawn:
// still compressed, so the decode options chosen in the browser apply when it
// is turned into a bitmap.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/jpegcodec.h"

#include <QByteArray>
#include <QImage>

// The browser's four decode-option combo boxes, by item index, as decoder
// options. An index outside a box's items counts as its first item.
platform::JpegDecodeOptions jpegDecodeOptions(int pixelFormat, int scale, int colorSpace,
                                              int performance);

struct JpegPicture {
    QByteArray data;
    platform::JpegDecodeOptions options;

    bool isProgressive() const { return platform::isProgressiveJpeg(data); }
    // A null image and a Damaged result when the data does not decode.
    QImage draw(platform::CodecResult* result = nullptr) const
    {
        return platform::decodeJpeg(data, options, result);
    }
};

// The JPEG the shown bitmap was last drawn from, while the bitmap is still
// exactly that drawing (the same cache key): a reduction can then have the
// decoder draw it again smaller. Resize All may show it drawn smaller than
// its options say, for the Speed copy it makes of it.
struct ShownJpeg {
    JpegPicture picture;
    qint64 bitmapKey = 0;
    int drawnScale = 1;

    bool shows(const QImage& bitmap) const { return bitmapKey == bitmap.cacheKey(); }
    bool showsReduced(const QImage& bitmap) const { return shows(bitmap) && drawnScale != picture.options.scale; }
};
