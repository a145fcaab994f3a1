// The widget-free units of the curve, gradient, zoom spot and mover tools.
#include <gtest/gtest.h>

#include "paint/tools/bez.h"
#include "paint/tools/gradient.h"
#include "paint/tools/pmovers.h"
#include "paint/tools/zoomspot.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/canvas.h"

using platform::TColor;

namespace {

// Item i is the grey of level i, so a pixel's colour tells which list item painted it. This holds
// for up to 256 items, the range of one channel.
QList<TColor> greys(int n)
{
    QList<TColor> list;
    for (int i = 0; i < n; ++i)
        list.append(platform::makeTColor(i, i, i));
    return list;
}

int countColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

// Both boxes are 60 wide, with the inner points a third and two thirds across. The flat drag puts
// them 20 above and 20 below the line, so the curve is not straight. The leftward drag is still
// counted from the left, 100 + 20 and 100 + 40, so there P1 is the inner point farther from P0.
TEST(Bezier, PlacingDragsGiveTheControlPoints)
{
    const struct {
        QPoint from, to;
        QPoint p1, p2;
    } cases[] = {
        {{100, 100}, {160, 100}, {120, 80}, {140, 120}},
        {{160, 100}, {100, 130}, {120, 110}, {140, 120}},
    };
    for (const auto& c : cases) {
        const auto curve = bez::placeCurve(c.from, c.to);
        // The result is dereferenced below, so the test must stop here if no curve came back.
        ASSERT_TRUE(curve);
        EXPECT_EQ(curve->p0, c.from);
        EXPECT_EQ(curve->p3, c.to);
        EXPECT_EQ(curve->p1, c.p1);
        EXPECT_EQ(curve->p2, c.p2);
    }
}

TEST(Bezier, ClicksAndShortSlipsPlaceNothing)
{
    const QPoint s(100, 100);
    // Distance alone does not decide: (5, 5) and (5, -5) are equally long, yet only the second
    // places a curve. The direction of the slip counts as well.
    for (QPoint release : {s, s + QPoint(-1, -1), s + QPoint(5, 5), s + QPoint(-5, -5)})
        EXPECT_FALSE(bez::placeCurve(s, release)) << release.x() << "," << release.y();
    EXPECT_TRUE(bez::placeCurve(s, s + QPoint(5, -5)));
    EXPECT_TRUE(bez::placeCurve(s, s + QPoint(-5, 5)));
    // The corner of the page is no exception.
    EXPECT_FALSE(bez::placeCurve({0, 0}, {0, 0}));
}

TEST(Bezier, SegmentsRunFromTheFirstToTheLastEndPoint)
{
    const bez::Curve curve{{10, 10}, {20, 0}, {40, 30}, {50, 10}};
    const QList<QPoint> points = bez::curvePoints(curve, 30);
    // The move, 31 steps (thirty sums of 1/30 stay just below 1) and the last end point.
    ASSERT_EQ(points.size(), 33);
    // Item 0 is the move, so the first computed point, at parameter 0, is item 1.
    EXPECT_EQ(points[1], curve.p0);
    EXPECT_EQ(points.back(), curve.p3);
    // The weights at one half are 1, 3, 3, 1 over 8: x is (10 + 60 + 120 + 50) / 8 = 30 and y is
    // (10 + 0 + 90 + 10) / 8 = 13.75, which is rounded to 14 and not cut to 13.
    EXPECT_EQ(bez::BezPoint(curve, 0.5), QPoint(30, 14));
    EXPECT_TRUE(bez::curvePoints(curve, 0).isEmpty());
    // The exponent comes first: this is 3 to the power 0, and the next line is 0.5 cubed. Swapped
    // arguments would give 0 here.
    EXPECT_DOUBLE_EQ(bez::BezPower(0, 3.0), 1.0);
    EXPECT_DOUBLE_EQ(bez::BezPower(3, 0.5), 0.125);
}

TEST(GradientStretch, DefaultListRunsFromDarkGreyToLightGrey)
{
    QImage picture = platform::makeBitmap(gradient::kStretchWidth, gradient::kStretchHeight);
    gradient::stretchcolor(picture, platform::colors::black, platform::colors::white, 120);
    const QList<TColor> list = gradient::stretchList(picture, platform::colors::black, 72, 456);
    ASSERT_EQ(list.size(), 90);
    // The picture is made from black and white, but the list starts at 38 and ends at 227, so
    // neither pure end colour gets into it.
    EXPECT_EQ(list.front(), platform::makeTColor(38, 38, 38));
    EXPECT_EQ(list.back(), platform::makeTColor(227, 227, 227));
}

TEST(GradientStretch, ChannelsStopAtWhite)
{
    QImage picture = platform::makeBitmap(gradient::kStretchWidth, gradient::kStretchHeight);
    gradient::stretchcolor(picture, platform::makeTColor(250, 250, 250), platform::colors::black, 20);
    // Starting from 250, little room is left in a channel. It has to stay at 255, as a wrap past
    // the top would turn the light end dark.
    EXPECT_EQ(picture.pixel(511, 3), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(0, 24), qRgb(250, 250, 250));
}

TEST(GradientFigures, RectanglesNeedFiveLines)
{
    for (int height : {4, 5}) {
        // A new page for each height, so that rows from one pass cannot be counted in the other.
        QImage page = platform::makeBitmap(100, 100);
        platform::Canvas canvas(page);
        gradient::rectFill(canvas, {0x0000FF, 0x00FF00}, true, 10, 10, 60, 10 + height);
        int rows = 0;
        for (int y = 0; y < 100; ++y)
            rows += page.pixel(30, y) != qRgb(255, 255, 255);
        // Five lines of width 2, one row apart.
        EXPECT_EQ(rows, height == 4 ? 0 : 6) << height;
    }
}

// The shorter side is 50 - 10 = 40, half of it is 20, and 60 items over 20 make 3 a ring, hence
// grey 57 on the inner one. The back colour 0x80 is 128, above all the list's greys, so the two
// rings cannot be confused.
TEST(GradientFigures, FrameOfPenWidthOneHasTwoRingsTheOuterInTheBackColour)
{
    QImage page = platform::makeBitmap(100, 100);
    platform::Canvas canvas(page);
    // 60 items over a half side of 20: ring 1 takes item 60 - 3.
    gradient::frameFill(canvas, greys(60), 0x808080, 1, 10, 10, 70, 50);
    // Width-2 rings one pixel apart: the outer ring's first column stays, the
    // inner ring covers the next two.
    EXPECT_EQ(page.pixel(10, 30), qRgb(0x80, 0x80, 0x80));
    // Column 11 belongs to both rings, so finding the inner colour here shows that the inner ring
    // is drawn after the outer one.
    EXPECT_EQ(page.pixel(11, 30), qRgb(57, 57, 57));
    EXPECT_EQ(page.pixel(12, 30), qRgb(57, 57, 57));
    EXPECT_EQ(page.pixel(13, 30), qRgb(255, 255, 255));
}

TEST(GradientFigures, GlobeIsACircleAtTheDragsTopLeft)
{
    QImage page = platform::makeBitmap(200, 200);
    gradient::globe(page, greys(30), 20, 30, 120, 70);
    // The limits start outside the page, so the first coloured pixel replaces all four.
    int left = 200, right = -1, top = 200, bottom = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The drag is 100 wide but only 40 high, and the result is still 100 by 100: the longer side
    // gives the diameter, measured from the drag's top left corner.
    EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)), QRect(20, 30, 100, 100));
    EXPECT_EQ(page.pixel(20, 80), qRgb(0, 0, 0));    // the first colour outside
    EXPECT_EQ(page.pixel(69, 79), qRgb(29, 29, 29)); // the last in the middle
    EXPECT_EQ(page.pixel(21, 31), qRgb(255, 255, 255)); // beyond the circle
    // A globe over the page's edge draws the part on the page.
    QImage small = platform::makeBitmap(50, 50);
    gradient::globe(small, greys(30), -40, -40, 60, 60);
    // A diameter of 100 from (-40, -40) puts the centre at (10, 10), so the last colour must show
    // there although much of the circle is off the page.
    EXPECT_EQ(small.pixel(10, 10), qRgb(29, 29, 29));
}

// The wall splits the page into two areas and the fill starts in the left one. The single pixel at
// (30, 5) has the colour the fill uses for itself, so it shows that only pixels reached from the
// start are recoloured, not every pixel of that colour.
TEST(GradientAreaFill, FillsTheAreaToThePageBorderAndLeavesTheRest)
{
    QImage page = platform::makeBitmap(40, 30);
    for (int y = 0; y < 30; ++y)
        page.setPixel(20, y, qRgb(255, 0, 0)); // a wall down the middle
    page.setPixel(30, 5, qRgb(1, 0, 0)); // the fill's own colour beyond the wall
    const QList<TColor> colours = greys(10);
    EXPECT_TRUE(gradient::areaFill(page, colours, true, 5, 5));
    EXPECT_EQ(page.pixel(0, 0), qRgb(0, 0, 0));    // row 0 takes item 0 as rounded from 1 / 3
    EXPECT_EQ(page.pixel(0, 29), qRgb(9, 9, 9));   // the last row, last item
    EXPECT_EQ(page.pixel(20, 10), qRgb(255, 0, 0)); // the wall
    EXPECT_EQ(page.pixel(39, 29), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(30, 5), qRgb(1, 0, 0));

    QImage vertical = platform::makeBitmap(40, 30);
    EXPECT_TRUE(gradient::areaFill(vertical, colours, false, 5, 5));
    // With false the colours run across the page. The last column takes the last item even in row
    // 0, which would have item 0 if the colours ran downwards.
    EXPECT_EQ(vertical.pixel(39, 0), qRgb(9, 9, 9));
}

TEST(GradientAreaFill, StartOnTheFillColourOrAShortListChangesNothing)
{
    // TColor keeps red in its low byte, so this page is qRgb(1, 0, 0) all over, the colour the
    // fill marks its area with.
    QImage page = platform::makeBitmap(20, 20, 0x000001);
    const QImage before = page.copy();
    EXPECT_FALSE(gradient::areaFill(page, greys(10), true, 5, 5));
    EXPECT_EQ(page, before);
    QImage white = platform::makeBitmap(20, 20);
    EXPECT_FALSE(gradient::areaFill(white, greys(1), true, 5, 5));
    // 20 by 20 pixels, so every one of the 400 is still white.
    EXPECT_EQ(countColour(white, qRgb(255, 255, 255)), 400);
}

TEST(PixelMovers, RightMovesTheBoxAndDoublesItsLeftColumn)
{
    QImage page(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            page.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    const QImage before = page.copy();
    const QPoint box = pmovers::boxOrigin({200, 150}, 50, 40);
    EXPECT_EQ(box, QPoint(149, 109));
    QImage backup;
    pmovers::MoveBox(page, backup, box.x(), box.y(), 101, 50, 40);
    for (int y = 109; y <= 148; ++y) {
        EXPECT_EQ(page.pixel(149, y), before.pixel(149, y));
        // Neighbouring columns differ in red, so a shift of none or of two pixels would fail at
        // the first column. Rows 109 to 148 and source columns 149 to 198 are the full 50 by 40
        // box.
        for (int x = 150; x <= 199; ++x)
            ASSERT_EQ(page.pixel(x, y), before.pixel(x - 1, y)) << x << "," << y;
    }
    EXPECT_EQ(page.pixel(200, 120), before.pixel(200, 120));
    EXPECT_EQ(page.pixel(160, 108), before.pixel(160, 108));
}

// The step in the table is where the marked pixel must go, with y growing downwards, so 103 is up
// and 104 down. The mark at (10, 10) lies well inside the box from (5, 5) to (14, 14), so each
// direction has room.
TEST(PixelMovers, EveryDirectionAndABoxHalfOffThePage)
{
    const struct {
        int code;
        QPoint step;
    } moves[] = {{101, {1, 0}},  {102, {-1, 0}}, {103, {0, -1}}, {104, {0, 1}},
                 {105, {-1, 1}}, {106, {1, 1}},  {107, {-1, -1}}, {108, {1, -1}}};
    for (const auto& m : moves) {
        QImage page = platform::makeBitmap(30, 30);
        page.setPixel(10, 10, qRgb(255, 0, 0));
        QImage backup;
        pmovers::MoveBox(page, backup, 5, 5, m.code, 10, 10);
        EXPECT_EQ(page.pixel(QPoint(10, 10) + m.step), qRgb(255, 0, 0)) << m.code;
    }
    // Only the part on the page moves; nothing is read from beyond it.
    QImage page = platform::makeBitmap(30, 30);
    page.setPixel(0, 5, qRgb(0, 0, 255));
    QImage backup;
    // The box spans columns -20 to 19, of which 0 to 19 are on the page. The backup is therefore
    // 20 by 10, not 40 by 10, and column 0 is doubled like the left column of a box wholly on the
    // page.
    pmovers::MoveBox(page, backup, -20, 0, 101, 40, 10);
    EXPECT_EQ(page.pixel(1, 5), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(0, 5), qRgb(0, 0, 255));
    EXPECT_EQ(backup.size(), QSize(20, 10));
}

TEST(ZoomSpot, TimesEightTakesThePixelsAfterTheSpotOrigin)
{
    QImage page(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            page.setPixel(x, y, qRgb(x % 256, y % 256, 50));
    const QImage before = page.copy();
    const auto m = zoomspot::magnificationOf(200);
    const QPoint origin = zoomspot::spotOrigin({100, 100}, m);
    // The origin is one pixel up and left of the first pixel shown, so (0, 0) on the magnified
    // square takes its colour from (57, 57).
    EXPECT_EQ(origin, QPoint(56, 56));
    const QImage saved = zoomspot::openSpot(page, origin, m);
    EXPECT_EQ(page.pixel(0, 0), qRgb(57, 57, 50));
    // One source pixel fills an 8 by 8 block, so (7, 7) still shows (57, 57) and the next source
    // column begins at 8.
    EXPECT_EQ(page.pixel(7, 7), qRgb(57, 57, 50));
    EXPECT_EQ(page.pixel(8, 0), qRgb(58, 57, 50));
    EXPECT_EQ(page.pixel(255, 255), qRgb(88, 88, 50));
    EXPECT_EQ(page.pixel(257, 100), qRgb(2, 0, 0)); // the frame in colour 0x000002
    // This point lies under the magnified square, so it shows that the saved image holds the page
    // from before the spot was opened.
    EXPECT_EQ(saved.pixel(100, 100), before.pixel(100, 100));

    // Applied on a copy, so that page still has the spot open for the cancel below.
    QImage applied = page.copy();
    zoomspot::applySpot(applied, saved, origin, m);
    EXPECT_EQ(applied, before); // unchanged when nothing was painted

    zoomspot::cancelSpot(page, saved);
    EXPECT_EQ(page, before);
}
