/*
 * Three independent steps of resizing a page, none of which touches its input. The caller first
 * tries jpegShrinkScale, and stretched does the job when that gives 0 or the decoded page still
 * misses the wanted size. Both bitmap functions build a fresh result and hand back a null image
 * when none could be made.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/pageops/pageops.h"
#include "platform/codecs/imagelimits.h"
#include "platform/raster/bitmap.h"
#include "platform/rounding.h"

namespace pageops {

QImage stretched(const QImage& page, QSize size)
{
    const int w = size.width(), h = size.height();
    if (w <= 0 || h <= 0 || page.isNull())
        return platform::makeBitmap(w, h);
    QImage result = platform::allocateImage(w, h);
    if (result.isNull())
        return result;
    const QImage source = platform::toPageBitmap(page);
    const qint64 sw = source.width(), sh = source.height();
    // Target pixel t takes source pixel t * source size / target size, the
    // first of the pixels that fall on it.
    std::vector<int> columns(static_cast<size_t>(w));
    // With 10 source columns and 4 target ones this gives columns 0, 2, 5 and 7. The 64-bit
    // counter keeps x * sw from overflowing, and the table saves a division for each pixel.
    for (qint64 x = 0; x < w; ++x)
        columns[size_t(x)] = int(x * sw / w);
    const size_t rowBytes = size_t(w) * sizeof(QRgb);
    int previous = -1;
    for (qint64 y = 0; y < h; ++y) {
        const int sy = int(y * sh / h);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(int(y)));
        // When the page grows, neighbouring target rows fall on the same source row, so the
        // finished row above is copied. Starting previous at -1 makes row 0 take the long way.
        if (sy == previous) {
            std::memcpy(out, result.constScanLine(int(y - 1)), rowBytes);
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        for (int x = 0; x < w; ++x)
            out[x] = in[columns[size_t(x)]];
        previous = sy;
    }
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
    // From width 100, a canvas 102 wide has cornerX 100, which is new, while one 101 wide has 99,
    // still inside the picture.
    const bool cornerIsNew = cornerX >= oldW || cornerY >= oldH;
    if (!cornerIsNew || cornerX < 0 || cornerY < 0 || (newArea & 0xFFFFFF) == 0xFFFFFF)
        return result;
    // The new area is one connected strip of one colour, so the fill from its
    // corner whitens all of it and nothing else.
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        // Rows below the old picture are whitened whole, the others from its right edge on. A
        // canvas made narrower but taller gives from = w there, so nothing is filled.
        const int from = y >= oldH ? 0 : std::min(oldW, w);
        std::fill(row + from, row + w, white);
    }
    return result;
}

int jpegShrinkScale(QSize page, QSize target)
{
    if (target.width() <= 0 || target.height() <= 0)
        return 0;
    // The larger ratio decides: 800 by 600 to 390 by 290 gives about 2.07 and so 2, but to 400 by
    // 200 it gives 3 and so 0.
    const double ratio = std::max(double(page.width()) / target.width(),
                                  double(page.height()) / target.height());
    const int r = platform::roundHalfEven(ratio);
    return r == 2 || r == 4 || r == 8 ? r : 0;
}

} // namespace pageops
