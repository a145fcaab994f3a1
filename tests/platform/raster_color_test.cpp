/*
 * Checks the colour values used for drawing and the rounding of coordinates. Colours are turned to
 * Qt's forms and back, system colours are looked up in the application's palette, and a canvas is
 * given both kinds to show what it stores. Rounding is tried on halves, negatives and values no
 * int can hold.
 */
#include <gtest/gtest.h>

#include "platform/raster/canvas.h"
#include "platform/raster/tcolor.h"
#include "platform/rounding.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>
#include <limits>

using namespace platform;

TEST(RasterColor, RedIsTheLowByteBothWays)
{
    struct Case {
        TColor color;
        QRgb rgb;
    };
    const Case cases[] = {
        {0x0000FF, qRgb(255, 0, 0)},   {0x00FF00, qRgb(0, 255, 0)},   {0xFF0000, qRgb(0, 0, 255)},
        {0x030201, qRgb(1, 2, 3)},     {0xFFFFFF, qRgb(255, 255, 255)}, {0x000000, qRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toQRgb(c.color), c.rgb) << std::hex << c.color;
        EXPECT_EQ(fromQRgb(c.rgb), c.color) << std::hex << c.color;
        EXPECT_EQ(fromQColor(toQColor(c.color)), c.color) << std::hex << c.color;
    }
    // Each part gets its own value, so swapped bytes show: 1 is red in the low byte, 3 is blue in
    // the high one.
    EXPECT_EQ(makeTColor(1, 2, 3), TColor(0x030201));
    EXPECT_EQ(redOf(0x030201), 1);
    EXPECT_EQ(greenOf(0x030201), 2);
    EXPECT_EQ(blueOf(0x030201), 3);
    EXPECT_EQ(fromQRgb(qRgba(10, 20, 30, 0)), makeTColor(10, 20, 30)) << "alpha is dropped";
}

TEST(RasterColor, SystemColoursResolveThroughThePaletteWhenAssigned)
{
    const TColor info = systemColor(SystemColor::InfoBackground);
    EXPECT_TRUE(isSystemColor(info));
    EXPECT_FALSE(isSystemColor(0xFFFFFF));
    const TColor expected = fromQColor(QGuiApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(resolveColor(info), expected);
    EXPECT_EQ(resolveColor(systemColor(SystemColor::ButtonFace)),
              fromQColor(QGuiApplication::palette().color(QPalette::Button)));
    // The top byte marks a system colour; one whose index is not known resolves to black.
    EXPECT_EQ(resolveColor(0xFF0000C8), colors::black) << "an index without a colour";
    EXPECT_EQ(resolveColor(0x123456), TColor(0x123456));

    QImage bitmap(2, 2, QImage::Format_RGB32);
    Canvas canvas(bitmap);
    // The canvas resolves the colour on assignment, so reading it back gives the palette's colour
    // and not the system index.
    canvas.setPenColor(info);
    canvas.setBrushColor(systemColor(SystemColor::WindowText));
    EXPECT_EQ(canvas.penColor(), expected);
    EXPECT_FALSE(isSystemColor(canvas.brushColor()));
}

// 2.5 lies between 2 and 3 and goes to 2, while 3.5 goes to 4; values off the half go to the
// nearest.
TEST(RasterRounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {0.49, 0}, {0.51, 1}, {-0.51, -1}, {2.0, 2}, {111.8, 112},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
    // Values beyond the range stop at its ends and not-a-number gives 0, since converting them to
    // int directly is undefined.
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(roundHalfEven(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
}
