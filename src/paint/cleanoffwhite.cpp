#include "paint/cleanoffwhite.h"

#include <algorithm>

namespace {

int channelSum(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c);
}

// Cleans the rows of from into to (which may be from itself).
void cleanRows(const QImage& from, QImage& to, int level, const std::function<void(int row)>& atRow)
{
    const int threshold = 768 - std::max(1, level);
    const QRgb white = qRgb(255, 255, 255);
    // The sizes are read once: a call per pixel would cost more than the test.
    const int w = from.width(), h = from.height();
    for (int y = 0; y < h; ++y) {
        if (atRow)
            atRow(y);
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[x] = channelSum(in[x]) > threshold ? white : in[x];
    }
}

} // namespace

platform::TColor offwhite(platform::TColor c, int level)
{
    const int sum = platform::redOf(c) + platform::greenOf(c) + platform::blueOf(c);
    return sum > 768 - level ? platform::colors::white : c;
}

void cleanoffwhite(QImage& page, int level, const std::function<void(int row)>& atRow)
{
    cleanRows(page, page, level, atRow);
}

QImage cleanedCopy(const QImage& page, int level, const std::function<void(int row)>& atRow)
{
    if (page.isNull())
        return QImage();
    const QImage from = page.format() == QImage::Format_RGB32 ? page : page.convertToFormat(QImage::Format_RGB32);
    QImage to(from.size(), QImage::Format_RGB32);
    if (!to.isNull())
        cleanRows(from, to, level, atRow);
    return to;
}
