/*
 * Tints pictures through three lookup tables, one per channel, built once per call from
 * tintChannel. tintImage works in place, tintedCopy writes to a new bitmap, and both share
 * tintRows; tintPreview shrinks or stretches first and then tints in place.
 */
#include "paint/colortint.h"

#include <algorithm>
#include <array>

#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

namespace {

using ChannelTable = std::array<QRgb, 256>;

// Entries are already shifted to their channel's byte, so a pixel is put together with plain ORs.
// The clamp in tintChannel keeps them from spilling into the next byte.
ChannelTable channelTable(int percent, int offset, int shift)
{
    ChannelTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = QRgb(tintChannel(c, percent, offset)) << shift;
    return table;
}

} // namespace

int tintChannel(int c, int percent, int offset)
{
    // Clamping waits until the end: 200 at 100 percent with offset -300 goes to 400 and then 100.
    // The wide type holds sums with offsets near the limits of int.
    long long v = c;
    if (c != 0)
        v += platform::roundHalfEven(double(c) * percent / 100.0);
    v += offset;
    return int(std::clamp<long long>(v, 0, 255));
}

// Tints the RGB32 picture from into to (which may be from itself).
static void tintRows(const QImage& from, QImage& to, const TintSettings& tint, const std::function<void(int row)>& atRow)
{
    const ChannelTable red = channelTable(tint.red, tint.offset, 16);
    const ChannelTable green = channelTable(tint.green, tint.offset, 8);
    const ChannelTable blue = channelTable(tint.blue, tint.offset, 0);
    const int w = from.width();
    // The pointers are taken once, before the bands start, because bits() may detach a shared
    // image.
    const uchar* inBits = from.constBits();
    uchar* outBits = to.bits();
    const qsizetype inStride = from.bytesPerLine(), outStride = to.bytesPerLine();
    platform::forRowBands(from.height(), [&, w, inBits, outBits, inStride, outStride](int first, int end) {
        for (int y = first; y < end; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(inBits + y * inStride);
            auto* out = reinterpret_cast<QRgb*>(outBits + y * outStride);
            for (int x = 0; x < w; ++x) {
                const QRgb p = in[x];
                // Each result depends on its own pixel alone, which is what allows from and to to
                // be the same image. White is passed through, so an offset does not grey the
                // paper.
                out[x] = (p & 0xFFFFFFu) == 0xFFFFFFu ? p
                                                       : 0xFF000000u | red[qRed(p)] | green[qGreen(p)] | blue[qBlue(p)];
            }
        }
    }, atRow);
}

void tintImage(QImage& image, const TintSettings& tint, const std::function<void(int row)>& atRow)
{
    if (image.isNull())
        return;
    // The caller's image itself changes format here.
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    tintRows(image, image, tint, atRow);
}

QImage tintedCopy(const QImage& source, const TintSettings& tint, const std::function<void(int row)>& atRow)
{
    if (source.isNull())
        return QImage();
    const QImage from = source.format() == QImage::Format_RGB32 ? source : platform::toPageBitmap(source);
    QImage to = platform::newBitmap(from.width(), from.height());
    // A bitmap that could not be made is returned as a null image, before its rows are touched.
    if (to.isNull())
        return to;
    tintRows(from, to, tint, atRow);
    return to;
}

QImage tintPreview(const QImage& source, const TintSettings& tint, const std::function<void(int row)>& atRow)
{
    QImage preview = platform::makeBitmap(110, 90, platform::colors::white);
    if (!source.isNull())
        platform::stretchCopy(preview, preview.rect(), source, source.rect(), platform::RasterOp::Copy,
                              platform::StretchMode::BlackOnWhite);
    // Tinting after the stretch means just 90 rows of work. A null source leaves the preview
    // white, which the tint keeps.
    tintImage(preview, tint, atRow);
    return preview;
}
