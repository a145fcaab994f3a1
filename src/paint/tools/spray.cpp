/*
 * Blends a block of page pixels towards a colour, either evenly or by smearing random neighbours.
 * Both ways convert the page to 32-bit RGB first, because they then read and write its scan lines
 * as QRgb values. They share one blending step, and the smearing takes its random numbers from a
 * function the caller passes in.
 */
#include "paint/tools/spray.h"

#include <chrono>
#include <memory>
#include <random>

namespace spray {

namespace {

// Integer division drops the remainder: 100 towards 200 gives 2200 / 21 = 104, while a channel
// less than 21 below the source stays as it is.
inline QRgb blendTowards(QRgb pixel, QRgb source)
{
    const int r = (20 * qRed(pixel) + qRed(source)) / 21;
    const int g = (20 * qGreen(pixel) + qGreen(source)) / 21;
    const int b = (20 * qBlue(pixel) + qBlue(source)) / 21;
    return qRgb(r, g, b);
}

QRgb gradientColumn(const QImage* gradient, int i, QRgb plain)
{
    if (!gradient)
        return plain;
    const int gx = 50 + 10 * i, gy = 10;
    if (gx < 0 || gy < 0 || gx >= gradient->width() || gy >= gradient->height())
        return qRgb(255, 255, 255);
    return gradient->pixel(gx, gy);
}

} // namespace

void blend(QImage& page, int x, int y, int size, platform::TColor colour, const QImage* gradient)
{
    if (page.isNull() || size < 0)
        return;
    if (page.format() != QImage::Format_RGB32)
        page.convertTo(QImage::Format_RGB32);
    const QRgb plain = platform::toQRgb(colour);
    const int columns = size + 6;
    std::vector<QRgb> sources(columns);
    for (int i = 0; i < columns; ++i)
        sources[i] = gradientColumn(gradient, i, plain);
    // Clipping the ranges here keeps px - x within 0 to columns - 1, even when the block starts
    // left of the page.
    const int x0 = std::max(x, 0), x1 = std::min(x + columns, page.width());
    const int y0 = std::max(y, 0), y1 = std::min(y + size + 1, page.height());
    for (int py = y0; py < y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(py));
        for (int px = x0; px < x1; ++px)
            line[px] = blendTowards(line[px], sources[px - x]);
    }
}

void mix(QImage& page, int x, int y, int size, platform::TColor colour, const RandomBelow& random)
{
    if (page.isNull() || size < 0)
        return;
    if (page.format() != QImage::Format_RGB32)
        page.convertTo(QImage::Format_RGB32);
    const QRgb c = platform::toQRgb(colour);
    const int w = page.width(), h = page.height();
    // Reads the page as it is now, so later passes and pixels pick up colours already blended.
    auto at = [&](int px, int py) -> QRgb {
        if (px < 0 || py < 0 || px >= w || py >= h)
            return qRgb(255, 255, 255);
        return reinterpret_cast<const QRgb*>(page.constScanLine(py))[px];
    };
    for (int j = 0; j <= size; ++j) {
        const int py = y + j;
        QRgb* line = (py >= 0 && py < h) ? reinterpret_cast<QRgb*>(page.scanLine(py)) : nullptr;
        for (int i = 0; i <= size + 5; ++i) {
            const int px = x + i;
            const bool onPage = line && px >= 0 && px < w;
            // Pass 0 asks for no random number, since the bound must be above 0; it blends the
            // pixel's own colour.
            for (int k = 0; k <= 15; ++k) {
                // The random numbers are drawn even for pixels off the page so
                // that a given generator sprays the same wherever the block lies.
                const int dx = k == 0 ? 0 : random(k);
                const int dy = k == 0 ? 0 : random(k);
                if (onPage)
                    line[px] = blendTowards(at(px + dx, py + dy), c);
            }
        }
    }
}

RandomBelow clockSeededRandom()
{
    // Held by a shared pointer so that copies of the returned function go on drawing from one
    // sequence.
    auto engine = std::make_shared<std::mt19937>(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // The distribution includes both ends, hence bound - 1.
    return [engine](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(*engine); };
}

} // namespace spray
