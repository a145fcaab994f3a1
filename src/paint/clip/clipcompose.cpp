/*
 * Lays a clip on a page with exact white as its transparent colour. The mask whitens the page
 * under the clip's pixels and the clip is then ANDed in, either by two stretched copies or, when
 * all sizes agree, in one pass over the pixels. Corrections to the shown size are limited first,
 * and the stretch mode follows from whether a side shrinks. A snapshot of the page can be put back
 * between two compositions.
 */
#include "paint/clip/clipcompose.h"

#include <algorithm>
#include <cstring>

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"

namespace clip {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
// Masks off the alpha byte, so the tests for white look at colour alone.
constexpr QRgb kRgb = 0x00FFFFFFu;

QImage rgb32(const QImage& image)
{
    return platform::toPageBitmap(image);
}

} // namespace

// Every pixel of the mask is written, so its starting contents do not matter.
QImage makeMask(const QImage& clip, const RowHook& atRow)
{
    const QImage source = rgb32(clip);
    QImage mask = platform::newBitmap(source.width(), source.height());
    for (int y = 0; y < mask.height(); ++y) {
        if (atRow)
            atRow(y);
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            out[x] = (in[x] & kRgb) == kRgb ? kWhite : 0xFF000000u;
    }
    return mask;
}

// Works on the caller's corrections, which are changed where they go too far. Natural size 30 x 20
// with size -25 first gets -20 for the width, then -10 for the height, leaving 20 x 10; a width of
// -15 is then cut to -10, and the result is 10 x 10. Each step can only raise the common
// correction, so the height test cannot undo the width test.
QSize shownSize(const QSize& natural, Corrections& c)
{
    const int w = natural.width(), h = natural.height();
    if (w + c.size < 10)
        c.size = 10 - w;
    if (h + c.size < 10)
        c.size = 10 - h;
    const int w1 = w + c.size, h1 = h + c.size;
    if (w1 + c.width < 10)
        c.width = 10 - w1;
    if (h1 + c.height < 10)
        c.height = 10 - h1;
    return {w1 + c.width, h1 + c.height};
}

platform::StretchMode stretchModeFor(const QSize& natural, const QSize& shown)
{
    // One shrinking side is enough: 100 x 50 shown at 120 x 40 already drops rows.
    return natural.width() > shown.width() || natural.height() > shown.height()
               ? platform::StretchMode::ColorOnColor
               : platform::StretchMode::BlackOnWhite;
}

void restore(QImage& page, const QImage& snapshot)
{
    // A raw copy needs separate memory and an equal size, format and stride. The page must also be
    // detached, or bits() would allocate new memory and copy the old pixels just to have them
    // overwritten.
    if (page.constBits() != snapshot.constBits() && page.isDetached() && page.size() == snapshot.size()
        && page.format() == snapshot.format() && page.bytesPerLine() == snapshot.bytesPerLine()) {
        std::memcpy(page.bits(), snapshot.constBits(), std::size_t(snapshot.sizeInBytes()));
        return;
    }
    page = platform::copiedBitmap(snapshot);
}

void compose(QImage& page, QPoint at, const QImage& clipImage, const QImage& maskImage, const QSize& shown)
{
    if (page.isNull() || clipImage.isNull())
        return;
    const QImage source = rgb32(clipImage);
    const QImage mask = maskImage.isNull() ? makeMask(source) : rgb32(maskImage);
    const bool oneToOne = shown.isEmpty();
    if (mask.size() != source.size() || (!oneToOne && shown != source.size())) {
        const platform::StretchMode mode =
            oneToOne ? platform::StretchMode::BlackOnWhite : stretchModeFor(source.size(), shown);
        // The mask has to go first: whitening after the AND would wipe out the clip just laid
        // down.
        platform::stretchCopy(page, QRect(at, oneToOne ? mask.size() : shown), mask, mask.rect(),
                              platform::RasterOp::OrNot, mode);
        platform::stretchCopy(page, QRect(at, oneToOne ? source.size() : shown), source, source.rect(),
                              platform::RasterOp::And, mode);
        return;
    }
    // Clip and mask of one size laid 1:1: both raster operations in one pass.
    const int x0 = std::max(0, -at.x());
    const int x1 = std::min(source.width(), page.width() - at.x());
    const int y0 = std::max(0, -at.y());
    const int y1 = std::min(source.height(), page.height() - at.y());
    for (int y = y0; y < y1; ++y) {
        const auto* c = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        // Page rows are written as QRgb without conversion, so page must be a 32-bit image on this
        // path.
        auto* out = reinterpret_cast<QRgb*>(page.scanLine(at.y() + y)) + at.x();
        // A black mask pixel turns the page pixel white, and the AND leaves the clip's colour; a
        // white mask pixel over a white clip pixel leaves the page's own.
        for (int x = x0; x < x1; ++x)
            out[x] = ((out[x] | (~m[x] & kRgb)) & c[x]) | 0xFF000000u;
    }
}

QImage bakedSize(const QImage& clipImage, const QSize& maskSize, const QSize& shown)
{
    if (shown == clipImage.size())
        return platform::copiedBitmap(clipImage); // ANDed onto white: itself
    QImage baked = platform::makeBitmap(shown.width(), shown.height());
    if (baked.isNull())
        return baked;
    const platform::StretchMode mode = maskSize.width() > shown.width() || maskSize.height() > shown.height()
                                           ? platform::StretchMode::ColorOnColor
                                           : platform::StretchMode::BlackOnWhite;
    const QImage source = rgb32(clipImage);
    // ANDing onto white yields the source's colours, so this is a plain stretch in the chosen
    // mode.
    platform::stretchCopy(baked, baked.rect(), source, source.rect(), platform::RasterOp::And, mode);
    return baked;
}

QImage templateCut(const QImage& page, QPoint at, const QImage& clipImage, const RowHook& atRow)
{
    const QImage source = rgb32(clipImage);
    QImage cut = platform::makeBitmap(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        if (atRow)
            atRow(y);
        const int py = at.y() + y;
        const auto* c = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(cut.scanLine(y));
        // The pointer stays null for rows off the page, whose non-white clip pixels then give
        // white below.
        const QRgb* under = py >= 0 && py < page.height()
                                ? reinterpret_cast<const QRgb*>(page.constScanLine(py))
                                : nullptr;
        for (int x = 0; x < source.width(); ++x) {
            // Skipped pixels keep the white that the new bitmap starts with.
            if ((c[x] & kRgb) == kRgb)
                continue;
            const int px = at.x() + x;
            out[x] = under && px >= 0 && px < page.width() ? (under[px] | 0xFF000000u) : kWhite;
        }
    }
    return cut;
}

} // namespace clip
