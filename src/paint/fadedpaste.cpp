/*
 * Moves page pixels towards a clip laid over them, row band by row band, within the rectangle
 * where the two overlap.
 */
#include "paint/fadedpaste.h"

#include <algorithm>

#include "paint/colorfilters.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"

void fadeClipIntoPage(QImage& page, QPoint at, const QImage& clip, int intensity)
{
    const QImage source = platform::toPageBitmap(clip);
    // The overlap in clip coordinates: a clip 50 wide at x = -10 on a page 30 wide gives x0 = 10
    // and x1 = min(50, 40) = 40.
    const int x0 = std::max(0, -at.x()), x1 = std::min(source.width(), page.width() - at.x());
    const int y0 = std::max(0, -at.y()), y1 = std::min(source.height(), page.height() - at.y());
    if (x0 >= x1 || y0 >= y1)
        return;
    const ColorStepTable table(intensity, 241);
    // Fetched once before the bands, as bits() can detach a shared image; the page must hold
    // 32-bit pixels.
    uchar* bits = page.bits();
    const qsizetype stride = page.bytesPerLine();
    platform::forRowBands(y1 - y0, [&](int first, int end) {
        for (int y = y0 + first; y < y0 + end; ++y) {
            const auto* c = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(bits + (at.y() + y) * stride) + at.x();
            for (int x = x0; x < x1; ++x) {
                if ((c[x] & 0xFFFFFF) == 0xFFFFFF)
                    continue;
                out[x] = table.step(out[x], c[x]);
            }
        }
    });
}
