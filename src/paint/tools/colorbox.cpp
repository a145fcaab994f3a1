/*
 * Draws the small pictures that show the state of the paint tools. The boxes, the pen sample and
 * the strip are drawn through a Canvas on the caller's image, where later shapes cover earlier
 * ones, so the order of the calls matters. The ribbon is computed pixel by pixel into a new image.
 */
#include "paint/tools/colorbox.h"

#include "model/painttools.h"
#include "platform/raster/canvas.h"
#include "platform/rounding.h"

#include <QColor>
#include <algorithm>

namespace colorbox {

void drawColorBox(QImage& box, platform::TColor forecolor, platform::TColor backcolor, int brushstyle)
{
    platform::Canvas canvas(box);
    canvas.setPenStyle(platform::PenStyle::Clear);
    // The grey has to go down first, so that it can show between the lines of a hatch drawn over
    // it.
    if (brushstyle != 0) {
        canvas.setBrushStyle(platform::BrushStyle::Solid);
        canvas.setBrushColor(kGrey);
        canvas.rectangle(0, 0, 36, 40);
    }
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(platform::colors::black);
    // Clamped before the cast so that a stray number still names a style: 9 becomes 7 and -1
    // becomes 0.
    canvas.setBrushStyle(static_cast<platform::BrushStyle>(std::clamp(brushstyle, 0, 7)));
    canvas.setBrushColor(backcolor);
    canvas.rectangle(0, 0, 36, 40);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(forecolor);
    canvas.rectangle(12, 10, 24, 30);
}

void drawColorBox(QImage& box, const PaintTools& tools)
{
    drawColorBox(box, tools.foreColour(), tools.backColour(), tools.brushStyle());
}

void drawPenWidthSample(QImage& sample, int penwidth)
{
    platform::Canvas canvas(sample);
    canvas.setPenWidth(1);
    canvas.setPenColor(platform::colors::black);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(platform::colors::white);
    canvas.rectangle(1, 0, 32, 40);
    // Set only after the frame is drawn, which would otherwise take the sample's width too.
    canvas.setPenWidth(penwidth);
    canvas.moveTo(16, 15);
    canvas.lineTo(16, 25);
}

void drawGradientStrip(QImage& strip, const QList<platform::TColor>& colours)
{
    const int n = colours.size(), w = strip.width(), h = strip.height();
    if (n <= 1 || w <= 0)
        return;
    platform::Canvas canvas(strip);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    canvas.setPenWidth(2);
    canvas.setPenStyle(platform::PenStyle::InsideFrame);
    const double ratio = double(std::max(n, w)) / double(std::min(n, w));
    platform::TColor current = platform::colors::black;
    for (int x = 0; x < w; ++x) {
        // With 200 colours on 100 columns the ratio is 2, so column 10 takes colour 20. An index
        // past the list leaves the colour of the column before in use.
        const long long k = platform::roundHalfEven(x * ratio);
        if (k >= 0 && k <= n - 1)
            current = colours[int(k)];
        canvas.setPenColor(current);
        canvas.moveTo(x, 0);
        canvas.lineTo(x, h);
    }
}

QImage makeColorRibbon(int width, int height)
{
    QImage ribbon(width, height, QImage::Format_RGB32);
    const bool tall = height >= width;
    const int along = tall ? height : width, across = tall ? width : height;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(ribbon.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = tall ? y : x, c = tall ? x : y;
            // Dividing by along - 1 brings the last line to hue 359 exactly; the max avoids a
            // division by zero when that side is one pixel long.
            const int hue = a * 359 / std::max(1, along - 1);
            // Light at one edge, full colour in the middle, dark at the other.
            const int half = std::max(1, across / 2);
            // For 20 pixels across, half is 10: position 0 has saturation 55 at full value,
            // position 10 has both at 255, and position 19 has its value down to 255 - 180 = 75.
            const int value = c < half ? 255 : 255 - (c - half) * 200 / half;
            const int saturation = c < half ? 55 + c * 200 / half : 255;
            line[x] = QColor::fromHsv(hue, std::clamp(saturation, 0, 255), std::clamp(value, 0, 255)).rgb();
        }
    }
    return ribbon;
}

} // namespace colorbox
