/*
 * Makes flipped, mirrored and quarter-turned copies of a page, leaving the page itself unchanged.
 * Each function allocates its result first and returns a null image if that fails, so callers have
 * to check. Pixels are moved as QRgb values, which means the page must have 32 bits per pixel. The
 * optional hook is called with row numbers of the result as the work advances.
 */
#include <algorithm>
#include <cstring>

#include "app/pageops/pageops.h"
#include "platform/codecs/imagelimits.h"

namespace pageops {

QImage flipped(const QImage& page, const RowHook& atRow)
{
    QImage result = platform::allocateImage(page.width(), page.height());
    if (result.isNull())
        return result;
    const int h = page.height();
    const size_t rowBytes = size_t(page.width()) * sizeof(QRgb);
    for (int y = 0; y < h; ++y) {
        if (atRow)
            atRow(y);
        // In a page of 3 rows, row 0 takes row 2 and row 1 stays. Only the pixel bytes are copied,
        // not any padding at the line's end.
        std::memcpy(result.scanLine(y), page.constScanLine(h - 1 - y), rowBytes);
    }
    return result;
}

QImage mirrored(const QImage& page, const RowHook& atRow)
{
    QImage result = platform::allocateImage(page.width(), page.height());
    if (result.isNull())
        return result;
    const int w = page.width();
    for (int y = 0; y < page.height(); ++y) {
        if (atRow)
            atRow(y);
        const auto* from = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        // Writes the row back to front: pixels 1 2 3 become 3 2 1.
        std::reverse_copy(from, from + w, reinterpret_cast<QRgb*>(result.scanLine(y)));
    }
    return result;
}

namespace {

// Moves source pixel (x, y) to target column y (or h - 1 - y when mirrored),
// row x. Tiles keep both the rows read and the rows written in the cache.
QImage transposedInto(const QImage& page, bool mirror, const RowHook& atRow)
{
    const int w = page.width(), h = page.height();
    QImage result = platform::allocateImage(h, w);
    if (result.isNull())
        return result;
    constexpr int tile = 64;
    // Strides are counted in pixels and taken from the images, as a line may be longer than its
    // width. Their qsizetype also keeps the index products below from overflowing an int.
    const qsizetype fromStride = page.bytesPerLine() / qsizetype(sizeof(QRgb));
    const qsizetype toStride = result.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto* from = reinterpret_cast<const QRgb*>(page.constBits());
    auto* to = reinterpret_cast<QRgb*>(result.bits());
    for (int x0 = 0; x0 < w; x0 += tile) {
        const int x1 = std::min(w, x0 + tile);
        // Source columns become result rows, so the hook gets x. It is called for a whole strip
        // before that strip is copied: with a width of 100, for 0 to 63 and then for 64 to 99.
        if (atRow)
            for (int x = x0; x < x1; ++x)
                atRow(x);
        for (int y0 = 0; y0 < h; y0 += tile) {
            const int y1 = std::min(h, y0 + tile);
            for (int y = y0; y < y1; ++y) {
                // With a height of 3, mirroring sends source row 0 to column 2, so the top-left
                // pixel ends at the top right, a clockwise quarter turn.
                const int column = mirror ? h - 1 - y : y;
                for (int x = x0; x < x1; ++x)
                    to[x * toStride + column] = from[y * fromStride + x];
            }
        }
    }
    return result;
}

} // namespace

// Swaps x and y without a hook; doing it twice restores the page.
QImage transposed(const QImage& page)
{
    return transposedInto(page, false, {});
}

// The hook runs once for each row of the result, which is the source's width and not its height.
QImage turnedRight(const QImage& page, const RowHook& atRow)
{
    return transposedInto(page, true, atRow);
}

} // namespace pageops
