/*
 * Shifts each colour channel of an image by 8 through a lookup table, working on the rows in the
 * bands that forRowBands deals out.
 */
#include "paint/pagefilters.h"

#include <algorithm>
#include <array>

#include "platform/raster/rowbands.h"

void lightenOrDarken(QImage& page, bool lighten, const RowHook& atRow)
{
    if (page.isNull())
        return;
    if (page.format() != QImage::Format_RGB32)
        page.convertTo(QImage::Format_RGB32);
    std::array<QRgb, 256> shade{};
    // Clamped so that nothing wraps round: lightening takes 250 to 255, darkening takes 5 to 0.
    for (int c = 0; c < 256; ++c)
        shade[c] = QRgb(std::clamp(lighten ? c + 8 : c - 8, 0, 255));
    const int w = page.width();
    // bits() detaches a shared image, so it is called once, before the bands start, and they all
    // write through this one pointer.
    uchar* bits = page.bits();
    const qsizetype stride = page.bytesPerLine();
    platform::forRowBands(
        page.height(),
        [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
                for (int x = 0; x < w; ++x) {
                    const QRgb p = row[x];
                    row[x] = 0xFF000000u | shade[qRed(p)] << 16 | shade[qGreen(p)] << 8 | shade[qBlue(p)];
                }
            }
        },
        atRow);
}
