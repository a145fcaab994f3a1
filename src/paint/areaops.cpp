/*
 * Recolours and shades bitmaps in place. Each operation first turns its target into RGB32, so that
 * a row can be handled as an array of QRgb, and compares colours without their top byte. A null
 * target is left alone.
 */
#include "paint/areaops.h"

#include <algorithm>
#include <array>

#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"

namespace {

// Serves both as white and as the mask that drops the alpha byte before a comparison.
constexpr QRgb kWhite = 0xFFFFFFu;

void toRgb32(QImage& image)
{
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
}

} // namespace

void replaceColour(QImage& picture, platform::TColor from, platform::TColor to)
{
    if (picture.isNull())
        return;
    toRgb32(picture);
    const QRgb match = platform::toQRgb(from) & kWhite;
    // White is not replaced: a white `from` leaves the pixels as they are.
    if (match == kWhite)
        return;
    const QRgb paint = platform::toQRgb(to) | 0xFF000000u;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((row[x] & kWhite) == match)
                row[x] = paint;
    }
}

void replaceWithPicture(QImage& page, platform::TColor colour, const QImage& picture,
                        const std::function<void(int row)>& atRow)
{
    if (page.isNull())
        return;
    toRgb32(page);
    const QImage source = platform::toPageBitmap(picture);
    const QRgb match = platform::toQRgb(colour) & kWhite;
    const int w = std::min(page.width(), source.width());
    for (int y = 0; y < page.height(); ++y) {
        // Called for rows below the picture too, so the reported rows run over the page's whole
        // height.
        if (atRow)
            atRow(y);
        if (y >= source.height())
            continue;
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((row[x] & kWhite) == match)
                row[x] = in[x];
    }
}

void shadeArea(QImage& page, const QImage& clip, QPoint origin, bool lighten, int steps,
               const std::function<void(int row)>& atRow)
{
    if (page.isNull() || clip.isNull())
        return;
    toRgb32(page);
    const QImage source = platform::toPageBitmap(clip);
    // One table serves all three channels: with 10 steps, 250 lightened gives 255 and 5 darkened
    // gives 0.
    std::array<QRgb, 256> shade{};
    for (int c = 0; c < 256; ++c)
        shade[c] = QRgb(std::clamp(lighten ? c + steps : c - steps, 0, 255));
    // The clip columns that land on the page. With origin x -5, a clip 20 wide and a page 10 wide,
    // x runs from 5 to 14, which is page columns 0 to 9.
    const int x0 = std::max(0, -origin.x()), x1 = std::min(source.width(), page.width() - origin.x());
    // bits() detaches a shared image, so it is called once, before the band work writes through
    // the pointer.
    uchar* bits = page.bits();
    const qsizetype stride = page.bytesPerLine();
    platform::forRowBands(
        source.height(),
        [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                const int py = origin.y() + y;
                if (py < 0 || py >= page.height())
                    continue;
                const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
                auto* out = reinterpret_cast<QRgb*>(bits + py * stride) + origin.x();
                for (int x = x0; x < x1; ++x) {
                    const QRgb c = in[x];
                    if ((c & kWhite) == kWhite)
                        continue;
                    out[x] = 0xFF000000u | shade[qRed(c)] << 16 | shade[qGreen(c)] << 8 | shade[qBlue(c)];
                }
            }
        },
        atRow);
}
