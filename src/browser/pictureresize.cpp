/*
 * Resizes pictures by two routes that both end in a stretch to the exact size. Best Quality may
 * first pass the picture through a JPEG encode and a reduced decode; Speed lets the decoder draw
 * the source data smaller in the first place. resizeJpegFile wraps either route between reading
 * one file and writing another.
 */
#include "browser/pictureresize.h"

#include "browser/pictureedits.h"
#include "platform/codecs/filebytes.h"

#include <algorithm>

namespace {

// The detour's file only carries the picture to the decoder and is made again
// by the next resize, so it is not waited onto the disk. It is written
// sequential rather than progressive: the decoder rebuilds the very same
// coefficients from either, and this one costs far less to write and read.
QImage decoderReduced(const QImage& picture, const QString& temporary, const platform::JpegDecodeOptions& decode,
                      platform::CodecResult* result)
{
    // The decoder is given these bytes from memory, not the file, yet a failed write of the file
    // ends the detour as well.
    const QByteArray bytes = platform::encodeJpeg(picture, 100, false, result);
    if (bytes.isEmpty() ||
        !platform::writeFileSafely(temporary, bytes, result, platform::WriteDurability::Unsynced))
        return {};
    return platform::decodeJpeg(bytes, decode, result);
}

QImage exactly(const QImage& picture, QSize wanted)
{
    return picture.size() == wanted ? picture : stretchedPicture(picture, wanted);
}

} // namespace

QImage resizedPicture(const QImage& picture, QSize wanted, Reduction reduction, const QString& temporary,
                      const platform::JpegDecodeOptions& decode, platform::CodecResult* result)
{
    if (result)
        *result = {};
    // An index of 0 means no detour, which covers Speed and any ratio the decoder has no scale
    // for.
    const int scale = reduction == Reduction::BestQuality ? reductionScaleIndex(picture.size(), wanted) : 0;
    if (scale != 0) {
        platform::JpegDecodeOptions options = decode;
        // Index 1, 2 or 3 becomes scale 2, 4 or 8, replacing the scale that came with decode.
        options.scale = 1 << scale;
        const QImage reduced = decoderReduced(picture, temporary, options, result);
        // The decoder's size is often just near the wanted one: 1600 by 1200 towards 780 by 600 is
        // read back at 1:2 and then stretched the rest of the way. A null picture falls through to
        // the plain stretch.
        if (!reduced.isNull())
            return exactly(reduced, wanted);
    }
    return exactly(picture, wanted);
}

int speedDecodeScale(QSize full, QSize wanted)
{
    int scale = 1;
    const auto fits = [&](int s) {
        const QSize drawn = platform::jpegScaledSize(full, s);
        return drawn.width() >= wanted.width() && drawn.height() >= wanted.height();
    };
    // For 3000 by 2000 and a wanted 700 by 500, scale 2 draws 1500 by 1000 and 4 draws 750 by 500,
    // which both fit; 8 would draw 375 by 250, so the answer is 4.
    while (scale < 8 && fits(scale * 2))
        scale *= 2;
    return scale;
}

bool decoderCanReduce(const QByteArray& data, QSize wanted, const platform::JpegDecodeOptions& decode)
{
    // An equal scale is no gain, hence the strict comparison.
    return speedDecodeScale(platform::jpegSize(data), wanted) > decode.scale;
}

QImage speedResizedJpeg(const QByteArray& data, QSize wanted, const platform::JpegDecodeOptions& decode,
                        platform::CodecResult* result, const QImage& drawn, int drawnScale)
{
    platform::JpegDecodeOptions options = decode;
    // The caller's scale is a lower bound. If it draws the picture smaller than wanted, the
    // stretch afterwards enlarges it again.
    options.scale = std::max(decode.scale, speedDecodeScale(platform::jpegSize(data), wanted));
    if (!drawn.isNull() && options.scale == drawnScale) {
        if (result)
            *result = {};
        return exactly(drawn, wanted);
    }
    const QImage picture = platform::decodeJpeg(data, options, result);
    return picture.isNull() ? picture : exactly(picture, wanted);
}

bool resizeJpegFile(const QString& source, const QString& target, QSize wanted, Reduction reduction, int quality,
                    const QString& temporary, const platform::JpegDecodeOptions& decode,
                    platform::CodecResult* result)
{
    QByteArray data;
    if (!platform::readWholeFile(source, &data, result))
        return false;
    QImage resized;
    if (reduction == Reduction::Speed) {
        resized = speedResizedJpeg(data, wanted, decode, result);
    } else {
        const QImage picture = platform::decodeJpeg(data, decode, result);
        // No result is passed on, so a failed detour leaves no message behind when the plain
        // stretch has taken its place.
        if (!picture.isNull())
            resized = resizedPicture(picture, wanted, reduction, temporary, decode);
    }
    // The null test comes first, so target is not touched unless there is a picture to write.
    return !resized.isNull() && platform::writeJpeg(resized, target, quality, true, result);
}
