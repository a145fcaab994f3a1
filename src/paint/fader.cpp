#include "paint/fader.h"

#include <algorithm>
#include <cstdint>

#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"
#include "platform/rounding.h"

namespace {

// The colour step's formula as written, in floating point.
int floatingChannel(int c0, int c1, int k, int n)
{
    double v = c0;
    if (c1 < c0)
        v = (c1 * 1000.0 + (n - k) * (double(c0 - c1) / n) * 1000.0) / 1000.0;
    else if (c1 > c0)
        v = (c0 * 1000.0 + k * (double(c1 - c0) / n) * 1000.0) / 1000.0;
    return std::clamp(platform::roundHalfEven(v), 0, 255);
}

// c0 + (c1 - c0) k / n rounded half to even, in integers (the quotient found
// through the reciprocal and corrected). Away from a half the floating-point
// formula lies too close to the exact value to round differently; at a half
// its own rounding error decides, so it is asked.
int channel(int c0, int c1, int k, int n, double reciprocal)
{
    if (c0 == c1)
        return c0;
    if (k > n)
        return floatingChannel(c0, c1, k, n);
    const std::int64_t num = std::int64_t(c0) * (n - k) + std::int64_t(c1) * k;
    std::int64_t q = std::int64_t(double(num) * reciprocal);
    std::int64_t r = num - q * n;
    while (r < 0) {
        --q;
        r += n;
    }
    while (r >= n) {
        ++q;
        r -= n;
    }
    if (2 * r == n)
        return floatingChannel(c0, c1, k, n);
    return int(2 * r > n ? q + 1 : q);
}

std::int64_t roundedQuotient(std::int64_t d, int divisor)
{
    const std::int64_t q = d / divisor, twice = 2 * (d % divisor);
    if (twice > divisor || (twice == divisor && (q & 1)))
        return q + 1;
    return q;
}

} // namespace

int fadeDivisor(int x, int y, int w, int h, const FadeSettings& settings)
{
    const int area = std::max(1, settings.area);
    const std::int64_t d = settings.alternate ? std::int64_t(x) * y : std::int64_t(w - 1 - x) * (h - 1 - y);
    return int(std::clamp<std::int64_t>(2 * area + roundedQuotient(d, area), 10, INT32_MAX));
}

void fadeInto(QImage& target, const QImage& pageImage, const FadeSettings& settings,
              const std::function<void(int row)>& atRow)
{
    if (target.format() != QImage::Format_RGB32)
        target.convertTo(QImage::Format_RGB32);
    const QImage page = platform::toPageBitmap(pageImage);
    const int w = page.width(), h = page.height();
    const int cols = std::min(w, target.width());
    const int k = settings.strength;
    const int area = std::max(1, settings.area);
    const int rows = std::min(h, target.height());
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    auto fadeRows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            auto* t = reinterpret_cast<QRgb*>(bits + y * stride);
            // d runs along the row in steps of the other coordinate; its quotient
            // by the area follows in integers.
            const std::int64_t rowFactor = settings.alternate ? y : h - 1 - y;
            const std::int64_t step = settings.alternate ? rowFactor : -rowFactor;
            std::int64_t d = settings.alternate ? 0 : std::int64_t(w - 1) * rowFactor;
            std::int64_t q = d / area, rem = d % area;
            const std::int64_t stepQ = step / area, stepR = step % area;
            for (int x = 0; x < cols; ++x) {
                if (!(settings.whiteTransparent && (p[x] & 0xFFFFFFu) == 0xFFFFFFu)) {
                    const std::int64_t rounded = (2 * rem > area || (2 * rem == area && (q & 1))) ? q + 1 : q;
                    const int n = int(std::clamp<std::int64_t>(2 * area + rounded, 10, INT32_MAX));
                    const double reciprocal = 1.0 / n;
                    t[x] = qRgb(channel(qRed(t[x]), qRed(p[x]), k, n, reciprocal),
                                channel(qGreen(t[x]), qGreen(p[x]), k, n, reciprocal),
                                channel(qBlue(t[x]), qBlue(p[x]), k, n, reciprocal));
                }
                q += stepQ;
                rem += stepR;
                if (rem < 0) {
                    rem += area;
                    --q;
                } else if (rem >= area) {
                    rem -= area;
                    ++q;
                }
            }
        }
    };
    // Rows below the target are only counted.
    platform::forRowBands(h, [&](int first, int end) { fadeRows(first, std::min(end, rows)); }, atRow);
}
