/*
 * Checks figures drawn on a Canvas: which pixels outline and filling cover, how wide pens sit on a
 * box, and how hatches and patterns line up. Pen and brush are set first, then the figure is drawn
 * and the bitmap compared with an expected picture or area; the not-xor test draws twice and
 * expects the original back. Right and bottom coordinates of boxes are exclusive, and a cleared
 * pen takes one more column and row away, which explains many of the sizes used.
 */
#include <gtest/gtest.h>

#include "platform/raster/canvas.h"
#include "raster_pictures.h"

#include <functional>

using namespace platform;
using namespace rastertest;

namespace {

QImage whitePicture(int width, int height) { return pictureOf(Rows(height, std::string(width, '.'))); }

// The smallest rectangle holding every pixel that differs between a and b.
QRect changedArea(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel, so equal
    // pictures return a null area. b must be at least as large as a.
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

TEST(CanvasShapes, FiguresLeaveOutTheirRightAndBottomEdges)
{
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        Rows expected;
    };
    // rectangle(0, 0, 4, 4) covers columns and rows 0 to 3, whichever corner comes first. Without
    // a pen rectangle(1, 1, 5, 4) fills only x 1 to 3 and y 1 to 2, and a one-pixel box fills
    // nothing. Polygon points are pixels, not box edges: with a pen, (4, 4) itself is painted. A
    // polyline leaves out its last point, here (4, 3).
    const Case cases[] = {
        {"rectangle", [](Canvas& c) { c.rectangle(0, 0, 4, 4); },
         {"####..", "#rr#..", "#rr#..", "####..", "......"}},
        {"corners swapped", [](Canvas& c) { c.rectangle(4, 4, 0, 0); },
         {"####..", "#rr#..", "#rr#..", "####..", "......"}},
        // Without a pen a figure is one pixel narrower and lower.
        {"rectangle without pen", [](Canvas& c) { c.setPenStyle(PenStyle::Clear); c.rectangle(1, 1, 5, 4); },
         {"......", ".rrr..", ".rrr..", "......", "......"}},
        {"ellipse without pen", [](Canvas& c) { c.setPenStyle(PenStyle::Clear); c.ellipse(0, 0, 6, 6); },
         {".rrr..", "rrrrr.", "rrrrr.", "rrrrr.", ".rrr.."}},
        {"round rectangle without pen",
         [](Canvas& c) { c.setPenStyle(PenStyle::Clear); c.roundRect(0, 0, 7, 6, 4, 4); },
         {".rrrr.", "rrrrrr", "rrrrrr", "rrrrrr", ".rrrr."}},
        {"one pixel without pen", [](Canvas& c) { c.setPenStyle(PenStyle::Clear); c.rectangle(2, 2, 3, 3); },
         {"......", "......", "......", "......", "......"}},
        {"zero size", [](Canvas& c) { c.rectangle(2, 2, 2, 2); c.rectangle(1, 0, 1, 4); },
         {"......", "......", "......", "......", "......"}},
        {"ellipse", [](Canvas& c) { c.ellipse(0, 0, 5, 5); },
         {".###..", "#rrr#.", "#rrr#.", "#rrr#.", ".###.."}},
        {"round rectangle", [](Canvas& c) { c.setBrushStyle(BrushStyle::Clear); c.roundRect(0, 0, 6, 5, 4, 4); },
         {".####.", "#....#", "#....#", "#....#", ".####."}},
        {"polygon", [](Canvas& c) { c.polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}); },
         {"#####.", "#rrr#.", "#rrr#.", "#rrr#.", "#####."}},
        {"polygon without pen",
         [](Canvas& c) { c.setPenStyle(PenStyle::Clear); c.polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}); },
         {"rrrr..", "rrrr..", "rrrr..", "rrrr..", "......"}},
        {"polyline", [](Canvas& c) { c.polyline({{0, 0}, {4, 0}, {4, 3}}); },
         {"#####.", "....#.", "....#.", "......", "......"}},
    };
    for (const Case& c : cases) {
        QImage bitmap = whitePicture(6, 5);
        Canvas canvas(bitmap);
        // Set before the case runs, so a case can still change the brush.
        canvas.setBrushColor(0x0000FF);
        c.draw(canvas);
        EXPECT_EQ(rowsOf(bitmap), c.expected) << c.name;
    }
}

TEST(CanvasShapes, InsideFramePenStaysWithinTheBoxAndSolidPenIsCentred)
{
    QImage bitmap = whitePicture(11, 10);
    Canvas canvas(bitmap);
    canvas.setBrushColor(0x0000FF);
    canvas.setPenWidth(3);
    canvas.setPenStyle(PenStyle::InsideFrame);
    // The box covers x 1 to 8 and y 1 to 7. Three pixels of pen from each side leave only (4, 4)
    // and (5, 4) for the brush.
    canvas.rectangle(1, 1, 9, 8);
    EXPECT_EQ(rowsOf(bitmap), (Rows{"...........", ".########..", ".########..", ".########..",
                                    ".###rr###..", ".########..", ".########..", ".########..",
                                    "...........", "..........."}));

    // The canvas stays bound to this variable, so after the assignment it draws on the new picture
    // and keeps its pen width and brush colour.
    bitmap = whitePicture(11, 10);
    canvas.setPenStyle(PenStyle::Solid);
    // The centred pen reaches one pixel to either side of the edge lines x = 1 and 8, y = 1 and 7,
    // so it covers x 0 to 9 and y 0 to 8.
    canvas.rectangle(1, 1, 9, 8);
    EXPECT_EQ(rowsOf(bitmap), (Rows{"##########.", "##########.", "##########.", "###rrrr###.",
                                    "###rrrr###.", "###rrrr###.", "##########.", "##########.",
                                    "##########.", "..........."}));

    // The pen of any width fills the box out to its edges and never beyond.
    const QRect box(5, 4, 23, 17);
    // Widths 30 and 90 exceed the 23 by 17 box, so the pen has to be held within it.
    for (int width : {1, 2, 5, 8, 9, 30, 90}) {
        for (bool round : {false, true}) {
            const QImage before = whitePicture(40, 30);
            QImage after = before;
            Canvas c(after);
            c.setPenWidth(width);
            c.setPenStyle(PenStyle::InsideFrame);
            c.setBrushStyle(BrushStyle::Clear);
            // left + width is used because QRect::right() is one less, 27 instead of 28, and would
            // lose a column.
            if (round)
                c.ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
            else
                c.rectangle(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
            EXPECT_EQ(changedArea(before, after), box) << "width " << width << (round ? " ellipse" : "");
        }
    }
}

TEST(CanvasShapes, NotXorDrawnTwiceRestoresThePicture)
{
    struct Case {
        const char* name;
        int width;
        PenStyle style;
        std::function<void(Canvas&)> draw;
    };
    // Not-xor undoes itself, so a pixel is restored when both drawings touch it equally often. The
    // cases include swapped corners, parts outside the 40 by 30 picture and figures that cross
    // themselves.
    const Case cases[] = {
        {"line", 1, PenStyle::Solid, [](Canvas& c) { c.moveTo(3, 29); c.lineTo(37, 2); }},
        {"wide line", 7, PenStyle::Solid, [](Canvas& c) { c.moveTo(-5, 3); c.lineTo(30, 20); }},
        {"rectangle", 1, PenStyle::InsideFrame, [](Canvas& c) { c.rectangle(35, 25, 2, 3); }},
        {"wide rectangle", 2, PenStyle::InsideFrame, [](Canvas& c) { c.rectangle(2, 3, 35, 25); }},
        {"wide centred rectangle", 6, PenStyle::Solid, [](Canvas& c) { c.rectangle(-2, 3, 35, 45); }},
        {"ellipse", 1, PenStyle::InsideFrame, [](Canvas& c) { c.ellipse(2, 3, 35, 25); }},
        {"wide ellipse", 6, PenStyle::InsideFrame, [](Canvas& c) { c.ellipse(2, 3, 35, 25); }},
        {"round rectangle", 2, PenStyle::InsideFrame, [](Canvas& c) { c.roundRect(2, 3, 35, 25, 20, 16); }},
        {"crossing polygon", 1, PenStyle::Solid, [](Canvas& c) { c.polygon({{2, 2}, {30, 25}, {30, 2}, {2, 25}}); }},
        {"wide crossing polyline", 5, PenStyle::Solid,
         [](Canvas& c) { c.polyline({{2, 2}, {30, 25}, {30, 2}, {2, 25}, {2, 2}}); }},
        {"filled figure", 3, PenStyle::InsideFrame,
         [](Canvas& c) {
             // Overrides the cleared brush set before the call. The hatch must go through the pen
             // mode as well: green painted plainly would still be there after the second drawing.
             c.setBrushStyle(BrushStyle::Cross);
             c.setBrushColor(0x00FF00);
             c.ellipse(4, 4, 30, 22);
         }},
    };
    for (const Case& c : cases) {
        const QImage original = busyPicture(40, 30);
        QImage bitmap = original;
        Canvas canvas(bitmap);
        canvas.setPenMode(PenMode::NotXor);
        canvas.setPenColor(colors::black);
        canvas.setPenWidth(c.width);
        canvas.setPenStyle(c.style);
        canvas.setBrushStyle(BrushStyle::Clear);
        c.draw(canvas);
        // Without this a figure that drew nothing would pass.
        EXPECT_NE(bitmap, original) << c.name;
        c.draw(canvas);
        EXPECT_EQ(bitmap, original) << c.name;
    }
}

TEST(CanvasShapes, HatchesAreAlignedToThePictureWithTheBackgroundLeftAlone)
{
    const Rows horizontal{"########", "........", "........", "........",
                          "........", "........", "........", "........"};
    const Rows vertical(8, "#.......");
    const Rows forward{"#.......", ".#......", "..#.....", "...#....",
                       "....#...", ".....#..", "......#.", ".......#"};
    const Rows backward{".......#", "......#.", ".....#..", "....#...",
                        "...#....", "..#.....", ".#......", "#......."};
    // Overlays two hatches: a pixel is black if either has it black.
    auto both = [](Rows a, const Rows& b) {
        for (std::size_t y = 0; y < a.size(); ++y)
            for (std::size_t x = 0; x < a[y].size(); ++x)
                if (b[y][x] == '#')
                    a[y][x] = '#';
        return a;
    };
    const std::pair<BrushStyle, Rows> cases[] = {
        {BrushStyle::Horizontal, horizontal},      {BrushStyle::Vertical, vertical},
        {BrushStyle::ForwardDiagonal, forward},    {BrushStyle::BackwardDiagonal, backward},
        {BrushStyle::Cross, both(horizontal, vertical)},
        {BrushStyle::DiagonalCross, both(forward, backward)},
    };
    for (const auto& [style, expected] : cases) {
        QImage bitmap = whitePicture(8, 8);
        Canvas canvas(bitmap);
        canvas.setPenStyle(PenStyle::Clear);
        canvas.setBrushColor(colors::black);
        canvas.setBrushStyle(style);
        // Without a pen this fills x and y 0 to 7, one whole hatch cell.
        canvas.rectangle(0, 0, 9, 9);
        EXPECT_EQ(rowsOf(bitmap), expected) << int(style);

        // A figure elsewhere shows the same hatch cells, not its own.
        QImage part = whitePicture(16, 16);
        Canvas partCanvas(part);
        partCanvas.setPenStyle(PenStyle::Clear);
        partCanvas.setBrushColor(colors::black);
        partCanvas.setBrushStyle(style);
        // Fills x 11 to 13 and y 13 to 15. Pixel (11, 13) takes cell position (3, 5), white in the
        // forward diagonal; a hatch starting at the figure's corner would make it black.
        partCanvas.rectangle(11, 13, 15, 17);
        for (int y = 13; y < 16; ++y)
            for (int x = 11; x < 14; ++x)
                EXPECT_EQ(rowsOf(part)[y][x], expected[y % 8][x % 8]) << int(style);
    }
}

TEST(CanvasShapes, PatternBrushIsTiledFromThePictureOrigin)
{
    QImage bitmap = whitePicture(5, 5);
    Canvas canvas(bitmap);
    canvas.setPenStyle(PenStyle::Clear);
    canvas.setBrushPattern(pictureOf({"r#", "gb"}));
    // Fills x and y 1 to 3. Pixel (1, 1) takes tile pixel (1, 1), the 'b', rather than the tile's
    // first pixel.
    canvas.rectangle(1, 1, 5, 5);
    EXPECT_EQ(rowsOf(bitmap), (Rows{".....", ".bgb.", ".#r#.", ".bgb.", "....."}));

    canvas.setBrushStyle(BrushStyle::Solid); // drops the pattern
    canvas.setBrushColor(0xFF0000);
    // Without a pen only (0, 0) is filled, in blue, as TColor keeps blue in the high byte.
    canvas.rectangle(0, 0, 2, 2);
    EXPECT_EQ(rowsOf(bitmap)[0], "b....");
}
