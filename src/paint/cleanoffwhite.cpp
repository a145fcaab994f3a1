#include "paint/cleanoffwhite.h"

#include <algorithm>

namespace {

int channelSum(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c);
}

} // namespace

platform::TColor offwhite(platform::TColor c, int level)
{
    const int sum = platform::redOf(c) + platform::greenOf(c) + platform::blueOf(c);
    return sum > 768 - level ? platform::colors::white : c;
}

void cleanoffwhite(QImage& page, int level, const std::function<void(int row)>& atRow)
{
    const int threshold = 768 - std::max(1, level);
    const QRgb white = qRgb(255, 255, 255);
    // The sizes are read once: a call per pixel would cost more than the test.
    const int w = page.width(), h = page.height();
    for (int y = 0; y < h; ++y) {
        if (atRow)
            atRow(y);
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = channelSum(row[x]) > threshold ? white : row[x];
    }
}
