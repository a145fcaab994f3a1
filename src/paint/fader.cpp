#include "paint/fader.h"

#include <algorithm>
#include <cstdint>

#include "platform/raster/bitmap.h"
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

// c0 + (c1 - c0) k / n rounded half to even, in integers. Away from a half
// the floating-point formula lies too close to the exact value to round
// differently; at a half its own rounding error decides, so it is asked.
int channel(int c0, int c1, int k, int n)
{
    if (c0 == c1)
        return c0;
    if (k > n)
        return floatingChannel(c0, c1, k, n);
    const std::int64_t num = std::int64_t(c0) * (n - k) + std::int64_t(c1) * k;
    const std::int64_t q = num / n, twice = 2 * (num % n);
    if (twice == n)
        return floatingChannel(c0, c1, k, n);
    return int(twice > n ? q + 1 : q);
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
    for (int y = 0; y < h; ++y) {
        if (atRow)
            atRow(y);
        if (y >= target.height())
            continue;
        const auto* p = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        auto* t = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < cols; ++x) {
            if (settings.whiteTransparent && (p[x] & 0xFFFFFFu) == 0xFFFFFFu)
                continue;
            const int n = fadeDivisor(x, y, w, h, settings);
            t[x] = qRgb(channel(qRed(t[x]), qRed(p[x]), k, n), channel(qGreen(t[x]), qGreen(p[x]), k, n),
                        channel(qBlue(t[x]), qBlue(p[x]), k, n));
        }
    }
}
