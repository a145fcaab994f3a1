#include "paint/softfocus.h"

#include "paint/colorfilters.h"

namespace {

// colorstep at 3 of 6: the midpoint of each channel, halves to the even
// neighbour, worked on all three channels of a pixel at once. The floor of
// the mean is (p & q) + ((p ^ q) >> 1) per channel; where the sum is odd and
// that floor is odd, one more makes it even (never past 255, as an odd sum is
// at most 509).
QRgb midpoint(QRgb p, QRgb q)
{
    const QRgb diff = p ^ q;
    const QRgb floor = (p & q & 0xFFFFFFu) + ((diff & 0xFEFEFEu) >> 1);
    return 0xFF000000u | (floor + (diff & floor & 0x010101u));
}

const ColorStepTable& threeTenths()
{
    static const ColorStepTable table(3, 10);
    return table;
}

QRgb* row(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

void toPageFormat(QImage& page)
{
    if (page.format() != QImage::Format_RGB32)
        page.convertTo(QImage::Format_RGB32);
}

} // namespace

void heavySoftFocus(QImage& page, const RowHook& firstPass, const RowHook& secondPass)
{
    if (page.isNull())
        return;
    toPageFormat(page);
    const int w = page.width(), h = page.height();
    for (int y = 0; y < h; ++y) {
        if (firstPass)
            firstPass(y);
        if (y == 0)
            continue;
        const QRgb* up = row(page, y - 1);
        QRgb* here = row(page, y);
        for (int x = 1; x < w; ++x)
            here[x] = midpoint(here[x], up[x - 1]);
    }
    for (int y = 0; y < h; ++y) {
        if (secondPass)
            secondPass(y);
        if (y == h - 1)
            continue;
        const QRgb* here = row(page, y);
        QRgb* down = row(page, y + 1);
        for (int x = 0; x < w - 1; ++x)
            down[x + 1] = midpoint(down[x + 1], here[x]);
    }
}

void lightSoftFocus(QImage& page, const RowHook& atRow)
{
    if (page.isNull())
        return;
    toPageFormat(page);
    const ColorStepTable& step = threeTenths();
    const int w = page.width(), h = page.height();
    for (int y = 0; y < h; ++y) {
        if (atRow)
            atRow(y);
        if (y == 0 || y == h - 1)
            continue;
        const QRgb* up = row(page, y - 1);
        QRgb* here = row(page, y);
        const QRgb* down = row(page, y + 1);
        for (int x = 1; x < w - 1; ++x) {
            here[x] = step.step(here[x], here[x - 1]);
            here[x - 1] = step.step(up[x], down[x]);
        }
    }
}
