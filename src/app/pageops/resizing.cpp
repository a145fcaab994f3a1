#include <algorithm>

#include "app/pageops/pageops.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

namespace pageops {

QImage stretched(const QImage& page, QSize size)
{
    QImage result = platform::makeBitmap(size.width(), size.height());
    if (result.isNull())
        return result;
    platform::stretchCopy(result, result.rect(), page, page.rect(), platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);
    return result;
}

QImage canvasResized(const QImage& page, QSize size, QRgb newArea)
{
    const int w = size.width(), h = size.height();
    QImage result = platform::resizedBitmap(page, w, h, platform::fromQRgb(newArea));
    if (result.isNull())
        return result;
    const int oldW = page.width(), oldH = page.height();
    const int cornerX = w - 2, cornerY = h - 2;
    const bool cornerIsNew = cornerX >= oldW || cornerY >= oldH;
    if (!cornerIsNew || cornerX < 0 || cornerY < 0 || (newArea & 0xFFFFFF) == 0xFFFFFF)
        return result;
    // The new area is one connected strip of one colour, so the fill from its
    // corner whitens all of it and nothing else.
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        const int from = y >= oldH ? 0 : std::min(oldW, w);
        std::fill(row + from, row + w, white);
    }
    return result;
}

int jpegShrinkScale(QSize page, QSize target)
{
    if (target.width() <= 0 || target.height() <= 0)
        return 0;
    const double ratio = std::max(double(page.width()) / target.width(),
                                  double(page.height()) / target.height());
    const int r = platform::roundHalfEven(ratio);
    return r == 2 || r == 4 || r == 8 ? r : 0;
}

} // namespace pageops
