/*
 * Blends two pictures channel by channel through a table built once for the step i of count. The
 * output starts as a copy of the From picture, so each pixel is read from it and overwritten in
 * place, and whatever lies beyond the overlap needs no work.
 */
#include "animation/passblend.h"

#include <algorithm>

#include "animation/transitionrules.h"
#include "platform/raster/bitmap.h"

namespace inbetween {

QImage passBlend(const QImage& from, const QImage& into, int i, int count, const PassRowHook& atRow)
{
    QImage out = platform::copiedBitmap(from);
    const QImage b = platform::toPageBitmap(into);
    const transition::BlendTable table(i, count);
    const int rows = std::min(out.height(), b.height()), cols = std::min(out.width(), b.width());
    for (int y = 0; y < rows; ++y) {
        // The hook is told the full From height, not the overlap: with 100 rows blended into 60,
        // the last call is (59, 100).
        if (atRow)
            atRow(y, out.height());
        const QRgb* in = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < cols; ++x) {
            const QRgb a = line[x];
            line[x] = qRgb(table(qRed(a), qRed(in[x])), table(qGreen(a), qGreen(in[x])), table(qBlue(a), qBlue(in[x])));
        }
    }
    return out;
}

} // namespace inbetween
