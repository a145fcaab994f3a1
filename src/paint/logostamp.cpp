/*
 * Fades a logo into the page's own pixels near the bottom-right corner. logopaste checks the page
 * size first, turns the strength into an amount and leaves the blending to logofade.
 */
#include "paint/logostamp.h"

#include <algorithm>

#include "paint/colorfilters.h"
#include "platform/raster/bitmap.h"
#include "platform/rounding.h"

int logoAmount(int strength)
{
    // Strengths outside 1 to 5 are clamped: 0 gives 30 and 9 gives 180.
    static const int amounts[] = {30, 50, 100, 120, 180};
    return amounts[std::clamp(strength, 1, 5) - 1];
}

bool tooSmallForLogo(const QSize& page)
{
    return page.width() < 200 && page.height() < 200;
}

void logofade(QImage& page, int amount, const QImage& logoImage)
{
    const QImage logo = platform::toPageBitmap(logoImage);
    const int w = page.width(), h = page.height();
    // On a page narrower than the logo, left is negative: a width of 150 and a logo of 160 give
    // -31, so x starts at 0 and reads logo column 31.
    const int left = w - logo.width() - 21, top = h - logo.height() - 21;
    // Only the logo's own pixels differ from the page; the rest of the corner
    // would step from a colour to itself.
    const int x0 = std::max({0, left, w - 1 - (logo.width() + 30)});
    const int y0 = std::max({0, top, h - 1 - (logo.height() + 30)});
    const int x1 = std::min(w, left + logo.width()), y1 = std::min(h, top + logo.height());
    for (int y = y0; y < y1; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(logo.constScanLine(y - top));
        auto* out = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = x0; x < x1; ++x) {
            // The logo's last pixel lies 21 columns and rows from the corner: 441 / 120 rounds to
            // 4, so n is 244.
            const int n = 240 + platform::roundHalfEven(double(w - 1 - x) * (h - 1 - y) / 120.0);
            out[x] = platform::toQRgb(colorstep(platform::fromQRgb(out[x]), platform::fromQRgb(in[x - left]), amount, n));
        }
    }
}

bool logopaste(QImage& page, int strength, const QImage& logo)
{
    if (tooSmallForLogo(page.size()))
        return false;
    logofade(page, logoAmount(strength), logo);
    return true;
}
