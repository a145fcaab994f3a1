/*
 * Turns a picture by asking, for each destination pixel, which source pixel lands there, which
 * leaves no holes. The terms of the turn are worked out in floating point, scaled to whole
 * thousandths and then only added up. A clip is first centred on a larger square, so that its
 * corners stay inside when it turns.
 */
#include "paint/clip/cliprotation.h"

#include <cmath>
#include <vector>

#include "platform/raster/bitmap.h"
#include "platform/rounding.h"

namespace clip {

RotationTerms rotatesetup(double angle, double scale, double cx, double cy)
{
    const double a = M_PI * angle / 180.0;
    RotationTerms t;
    t.c1 = scale * std::cos(a);
    t.s1 = scale * std::sin(a);
    t.c2 = scale * std::cos(a + M_PI / 2);
    t.s2 = scale * std::sin(a + M_PI / 2);
    // The origin is chosen so that the centre maps to itself: ox + c1 * cx + c2 * cy = cx, and
    // likewise for y.
    t.ox = cx - t.c1 * cx - t.c2 * cy;
    t.oy = cy - t.s1 * cx - t.s2 * cy;
    return t;
}

void rotatecore(const QImage& sourceImage, QImage& destination, int cx, int cy, double angle, double scale,
                const RowHook& atRow)
{
    const QImage source = platform::toPageBitmap(sourceImage);
    if (destination.format() != QImage::Format_RGB32)
        destination.convertTo(QImage::Format_RGB32);
    // The mapping runs from destination to source, hence the opposite angle. For 90 it is 270: a
    // step right in the destination is a step up in the source, which turns the picture clockwise.
    const RotationTerms t = rotatesetup(platform::roundHalfEven(360 - angle), scale, cx, cy);
    // Rounding to thousandths costs at most 0.0005 pixel a step, or half a pixel over 1000 steps.
    const auto fixed = [](double v) { return qint64(platform::roundHalfEven(v * 1000)); };
    qint64 x0 = fixed(t.ox), y0 = fixed(t.oy);
    const qint64 dxx = fixed(t.c1), dxy = fixed(t.s1), dyx = fixed(t.c2), dyy = fixed(t.s2);
    const qint64 sw = source.width(), sh = source.height();
    // Source rows change from pixel to pixel, so their addresses are looked up once.
    std::vector<const QRgb*> rows(std::size_t(source.height()));
    for (int y = 0; y < source.height(); ++y)
        rows[std::size_t(y)] = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    const QRgb white = 0xFFFFFFFFu;
    for (int y = 0; y < destination.height(); ++y) {
        if (atRow)
            atRow(y);
        auto* out = reinterpret_cast<QRgb*>(destination.scanLine(y));
        qint64 sx1000 = x0, sy1000 = y0;
        for (int x = 0; x < destination.width(); ++x) {
            sx1000 += dxx;
            sy1000 += dxy;
            // Truncation toward zero: positions just before the first column
            // or row still read it.
            const qint64 sx = sx1000 / 1000, sy = sy1000 / 1000;
            out[x] = sx > -1 && sx < sw && sy > -1 && sy < sh ? rows[std::size_t(sy)][sx] : white;
        }
        // Advances from the start of the row, not from where the inner loop ended.
        x0 += dyx;
        y0 += dyy;
    }
}

int rotatedSide(const QSize& clip)
{
    const double w = clip.width(), h = clip.height();
    // The diagonal is the widest extent of any turn: 300 x 400 gives 500 + 10 = 510.
    return platform::roundHalfEven(std::sqrt(w * w + h * h)) + 10;
}

QImage rotateclip(const QImage& clipImage, int angle, const RowHook& atRow)
{
    const QImage source = platform::toPageBitmap(clipImage);
    const int w = source.width(), h = source.height();
    const int side = rotatedSide(source.size());
    QImage square = platform::makeBitmap(side, side);
    // In that example the clip starts at (105, 55).
    const int left = (side - w) / 2, top = (side - h) / 2;
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(source.constScanLine(y)), w,
                    reinterpret_cast<QRgb*>(square.scanLine(top + y)) + left);
    QImage turned = platform::makeBitmap(side, side);
    rotatecore(square, turned, side / 2, side / 2, angle, 1.0, atRow);
    return turned;
}

} // namespace clip
