/*
 * Checks flood filling on small pictures spelled as rows of letters: each picture becomes a
 * bitmap, a Canvas paints into that bitmap, and the result is turned back into rows and compared.
 * Surface fills spread over the colour they are given, while Border fills spread until they meet
 * it. The tests cover where the area ends, brushes that do not change its colour, and a long
 * winding corridor.
 */
#include <gtest/gtest.h>

#include "platform/raster/canvas.h"
#include "raster_pictures.h"

using namespace platform;
using namespace rastertest;

namespace {

// The lone 'o' at (3, 3) tells the two styles apart: a Surface fill of white goes round it, while
// a Border fill bounded by black paints over it.
const Rows ring{"........", ".######.", ".#....#.", ".#.o..#.", ".#....#.", ".######.", "........"};
// The two sides touch only at corners, so a walk that also stepped diagonally would leak across.
const Rows diagonal{"#...", ".#..", "..#.", "...#"};

struct FillCase {
    const char* name;
    Rows picture;
    QPoint start;
    TColor color;
    FillStyle style;
    Rows expected;
};

} // namespace

TEST(CanvasFloodFill, FillsExactlyTheFourConnectedArea)
{
    const FillCase cases[] = {
        {"surface", ring, {2, 2}, colors::white, FillStyle::Surface,
         {"........", ".######.", ".#rrrr#.", ".#rorr#.", ".#rrrr#.", ".######.", "........"}},
        {"border", ring, {2, 2}, colors::black, FillStyle::Border,
         {"........", ".######.", ".#rrrr#.", ".#rrrr#.", ".#rrrr#.", ".######.", "........"}},
        {"border from outside", ring, {0, 6}, colors::black, FillStyle::Border,
         {"rrrrrrrr", "r######r", "r#....#r", "r#.o..#r", "r#....#r", "r######r", "rrrrrrrr"}},
        {"surface, diagonal gap", diagonal, {3, 0}, colors::white, FillStyle::Surface,
         {"#rrr", ".#rr", "..#r", "...#"}},
        {"border, diagonal gap", diagonal, {0, 3}, colors::black, FillStyle::Border,
         {"#...", "r#..", "rr#.", "rrr#"}},
        {"start on another colour", ring, {3, 3}, colors::white, FillStyle::Surface, ring},
        {"start on the border colour", ring, {1, 1}, colors::black, FillStyle::Border, ring},
        {"start off the picture", ring, {-1, 2}, colors::white, FillStyle::Surface, ring},
        {"start below the picture", ring, {2, 7}, colors::black, FillStyle::Border, ring},
    };
    for (const FillCase& c : cases) {
        QImage bitmap = pictureOf(c.picture);
        Canvas canvas(bitmap);
        canvas.setPenMode(PenMode::NotXor); // fills ignore the pen mode
        canvas.setBrushColor(0x0000FF);
        canvas.floodFill(c.start.x(), c.start.y(), c.color, c.style);
        EXPECT_EQ(rowsOf(bitmap), c.expected) << c.name;
    }
}

TEST(CanvasFloodFill, BrushesThatLeaveTheAreaColourStillEnd)
{
    struct Case {
        const char* name;
        BrushStyle style;
        TColor brushColor;
        QImage pattern;
        Rows expected;
    };
    const Case cases[] = {
        {"own colour", BrushStyle::Solid, colors::white, {}, {"....", "....", "...."}},
        {"hatch", BrushStyle::Horizontal, colors::black, {}, {"####", "....", "...."}},
        {"hatch in the area colour", BrushStyle::Vertical, colors::white, {}, {"....", "....", "...."}},
        {"pattern", BrushStyle::Solid, 0, pictureOf({"r.", "gb"}), {"r.r.", "gbgb", "r.r."}},
    };
    for (const Case& c : cases) {
        QImage bitmap = pictureOf({"....", "....", "...."});
        Canvas canvas(bitmap);
        canvas.setBrushStyle(c.style);
        canvas.setBrushColor(c.brushColor);
        // Comes after the style, since setting a style drops the pattern. A null image leaves the
        // style in force, as the black hatch row shows.
        canvas.setBrushPattern(c.pattern);
        // The start pixel can look unpainted after painting: with the horizontal hatch only row 0
        // turns black and (2, 1) stays white. A walk that judged visited pixels by their colour
        // alone would never finish here.
        canvas.floodFill(2, 1, colors::white, FillStyle::Surface);
        EXPECT_EQ(rowsOf(bitmap), c.expected) << c.name;
        canvas.floodFill(1, 2, colors::white, FillStyle::Surface); // whatever stayed white
        EXPECT_EQ(rowsOf(bitmap), c.expected) << c.name << ", filled again";
    }
}

TEST(CanvasFloodFill, WindingAreaIsFilledCompletely)
{
    // A spiral corridor forces the walk up, down and back around every turn.
    const Rows spiral{"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#",
                      "#.#.###.#", "#.#.....#", "#.#######", "#########"};
    QImage bitmap = pictureOf(spiral);
    Canvas canvas(bitmap);
    canvas.setBrushColor(0x00FF00);
    // The start lies inside the corridor, so the fill must run both ways: to the inner dead end at
    // (5, 4) and out to the one at (1, 7).
    canvas.floodFill(3, 4, colors::white, FillStyle::Surface);
    Rows expected = spiral;
    for (std::string& row : expected)
        for (char& c : row)
            if (c == '.')
                c = 'g';
    EXPECT_EQ(rowsOf(bitmap), expected);
}
