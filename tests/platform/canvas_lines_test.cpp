/*
 * Draws lines with moveTo and lineTo and compares the touched pixels with expected pictures.
 * One-pixel lines, wide pens, end points far outside the bitmap and the pen modes are tested
 * separately. lineTo draws from the current pen position and leaves the pen at its end, so
 * consecutive calls form a chain.
 */
#include <gtest/gtest.h>

#include "platform/raster/canvas.h"
#include "raster_pictures.h"

using namespace platform;
using namespace rastertest;

namespace {

Rows lineOnWhite(QPoint from, QPoint to, int width = 1, QSize size = {6, 5})
{
    QImage bitmap = pictureOf(Rows(size.height(), std::string(size.width(), '.')));
    Canvas canvas(bitmap);
    canvas.setPenWidth(width);
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
    return rowsOf(bitmap);
}

} // namespace

TEST(CanvasLines, OnePixelLinesLeaveOutTheEndPixel)
{
    struct Case {
        QPoint from, to;
        Rows expected;
    };
    // Each line covers its start but not its end: (0, 0) to (4, 0) paints x 0 to 3, and the
    // reverse paints x 4 down to 1. From (0, 4) to (4, 2) the y values are 4, 3, 3, 2, and a line
    // of no length paints nothing.
    const Case cases[] = {
        {{0, 0}, {4, 0}, {"####..", "......", "......", "......", "......"}},
        {{4, 0}, {0, 0}, {".####.", "......", "......", "......", "......"}},
        {{1, 0}, {1, 4}, {".#....", ".#....", ".#....", ".#....", "......"}},
        {{0, 0}, {4, 4}, {"#.....", ".#....", "..#...", "...#..", "......"}},
        {{0, 4}, {4, 2}, {"......", "......", "...#..", ".##...", "#....."}},
        {{2, 2}, {2, 2}, {"......", "......", "......", "......", "......"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineOnWhite(c.from, c.to), c.expected)
            << c.from.x() << "," << c.from.y() << " -> " << c.to.x() << "," << c.to.y();
}

TEST(CanvasLines, LineToMovesThePenSoAChainTouchesEachJointOnce)
{
    QImage bitmap = pictureOf({"....", "....", "....", "...."});
    Canvas canvas(bitmap);
    canvas.setPenMode(PenMode::NotXor);
    canvas.moveTo(0, 0);
    canvas.lineTo(3, 0);
    canvas.lineTo(3, 3);
    // Stops short of (0, 0), which the first line painted, so the three lines touch nine different
    // pixels.
    canvas.lineTo(0, 0);
    EXPECT_EQ(canvas.penPos(), QPoint(0, 0));
    // A joint drawn twice in not-xor would come back white.
    EXPECT_EQ(rowsOf(bitmap), (Rows{"####", ".#.#", "..##", "...#"}));
}

TEST(CanvasLines, WidePensAreAsWideAsTheirWidth)
{
    EXPECT_EQ(lineOnWhite({1, 2}, {4, 2}, 3), (Rows{"......", "######", "######", "######", "......"}))
        << "round ends reach one pixel beyond both end points";
    // An even width cannot be centred: width 2 on x = 2 covers columns 1 and 2.
    EXPECT_EQ(lineOnWhite({2, 0}, {2, 4}, 2, {5, 5}),
              (Rows{".##..", ".##..", ".##..", ".##..", ".##.."}));
}

TEST(CanvasLines, FarOffEndPointsDrawExactlyTheVisiblePart)
{
    // The same lines drawn on a big bitmap and cropped must match the small one.
    const QPoint offset(1000, 1000);
    // Shifted by 1000, all these end points lie inside the 2020 by 2012 bitmap, so the big drawing
    // starts and ends on real pixels and can serve as the reference.
    const std::pair<QPoint, QPoint> lines[] = {
        {{-990, -300}, {990, 330}}, {{17, -999}, {-5, 999}}, {{-1000, 6}, {999, 4}},
        {{900, 900}, {-900, -893}}, {{9, -700}, {9, 700}},
    };
    for (int width : {1, 4}) {
        for (const auto& [from, to] : lines) {
            QImage small(20, 12, QImage::Format_RGB32);
            small.fill(Qt::white);
            QImage big(2020, 2012, QImage::Format_RGB32);
            big.fill(Qt::white);
            Canvas smallCanvas(small), bigCanvas(big);
            smallCanvas.setPenWidth(width);
            bigCanvas.setPenWidth(width);
            smallCanvas.moveTo(from.x(), from.y());
            smallCanvas.lineTo(to.x(), to.y());
            bigCanvas.moveTo(from.x() + offset.x(), from.y() + offset.y());
            bigCanvas.lineTo(to.x() + offset.x(), to.y() + offset.y());
            EXPECT_EQ(small, big.copy(QRect(offset, small.size())))
                << "width " << width << " from " << from.x() << "," << from.y();
        }
    }
    QImage bitmap = pictureOf({"...", "..."});
    Canvas canvas(bitmap);
    // The end points span the whole int range, so a difference such as INT_MAX - INT_MIN does not
    // fit an int. The lines run some two billion pixels away, out of reach even of a pen 90 wide.
    for (int width : {1, 90}) {
        canvas.setPenWidth(width);
        canvas.moveTo(INT_MIN, INT_MIN);
        canvas.lineTo(INT_MAX, INT_MIN + 3);
        canvas.lineTo(INT_MAX, INT_MAX);
        canvas.lineTo(INT_MIN, INT_MAX);
    }
    EXPECT_EQ(rowsOf(bitmap), (Rows{"...", "..."}));
}

TEST(CanvasLines, PenModesCombineWithThePicture)
{
    struct Case {
        PenMode mode;
        TColor pen;
        const char* before;
        const char* after;
    };
    // Black in NotXor and white in Xor both invert, so those two rows agree. Red xor yellow gives
    // green, and red xor white gives cyan, spelled '?' in the expected row.
    const Case cases[] = {
        {PenMode::Copy, 0x0000FF, ".#gy", "rrrr"},
        {PenMode::Mask, 0x00FFFF, ".#gy", "y#gy"}, // yellow marker: white turns yellow, dark stays
        {PenMode::NotXor, 0x000000, ".#yb", "#.by"},
        {PenMode::Xor, 0xFFFFFF, ".#yb", "#.by"},
        {PenMode::Xor, 0x0000FF, ".r#y", "?#rg"},
    };
    for (const Case& c : cases) {
        QImage bitmap = pictureOf({c.before});
        Canvas canvas(bitmap);
        canvas.setPenMode(c.mode);
        canvas.setPenColor(c.pen);
        canvas.moveTo(0, 0);
        // Ends at x = 4, just off the picture, because the end pixel is left out and all four must
        // be painted.
        canvas.lineTo(4, 0);
        EXPECT_EQ(rowsOf(bitmap), Rows{c.after}) << c.before << " mode " << int(c.mode);
    }
}
