/*
 * Swaps one exact colour for another inside a square clipped to the page, working directly on its
 * 32-bit rows.
 */
#include "paint/tools/colorreplace.h"

#include <algorithm>

namespace colorreplace {

void replaceSquare(QImage& page, int x, int y, int size, platform::TColor from, platform::TColor to)
{
    if (page.isNull() || size < 1 || platform::isSystemColor(from))
        return;
    if (page.format() != QImage::Format_RGB32)
        page.convertTo(QImage::Format_RGB32);
    // The top byte is masked off here and in the comparison, so only red, green and blue decide a
    // match.
    const QRgb match = platform::toQRgb(from) & 0xFFFFFFu;
    const QRgb paint = platform::toQRgb(to);
    // The ends are exclusive: x = -3 with size 5 means columns -2 to 2, clipped to 0 to 2. A
    // square wholly off the page gives empty loops.
    const int x0 = std::max(x + 1, 0), x1 = std::min(x + 1 + size, page.width());
    const int y0 = std::max(y + 1, 0), y1 = std::min(y + 1 + size, page.height());
    for (int py = y0; py < y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(py));
        for (int px = x0; px < x1; ++px)
            if ((line[px] & 0xFFFFFFu) == match)
                line[px] = paint;
    }
}

} // namespace colorreplace
