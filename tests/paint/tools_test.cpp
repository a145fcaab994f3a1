// The pixel work of the page tools and the routing of tool codes to families.
#include <gtest/gtest.h>

#include <QImage>

#include "paint/tools/colorbox.h"
#include "paint/tools/colorreplace.h"
#include "paint/tools/dispatch.h"
#include "paint/tools/polygonpoints.h"
#include "paint/tools/spray.h"
#include "platform/raster/bitmap.h"

namespace {

using dispatch::Family;

// The smallest rectangle around all pixels that differ from the background, or a null QRect if
// none does. Whole 32-bit values are compared, so the image must be 32 bits deep and the
// background must carry the same alpha.
QRect boundsOf(const QImage& image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != background)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

// The codes of a family are not one run of numbers: 19 and 21 are OutlineArea while 20 between
// them is Freehand, so a plain range test in the dispatcher would fail here.
TEST(PageDispatch, EachCodeReachesItsFamily)
{
    // A family takes the press, the moves and the release of its codes: the
    // sampler and the clipboard replacer are moved and released as a
    // freehand stroke, the movers' moves go to their box alone.
    const struct {
        int code;
        Family family;
    } cases[] = {
        {0, Family::Freehand},       {1, Family::Freehand},       {5, Family::Shape},
        {7, Family::Stroke},         {8, Family::Stroke},         {11, Family::Stroke},
        {12, Family::Curve},         {15, Family::Stroke},        {16, Family::Stroke},
        {17, Family::Sampler},       {18, Family::Replacer},      {19, Family::OutlineArea},
        {20, Family::Freehand},      {21, Family::OutlineArea},   {22, Family::RectangleArea},
        {23, Family::RectangleArea}, {24, Family::Shape},         {25, Family::Shape},
        {31, Family::Freehand},      {101, Family::Stroke},       {108, Family::Stroke},
        {109, Family::OutlineArea},  {152, Family::Shape},        {153, Family::Stroke},
        {154, Family::Stroke},       {155, Family::Shape},        {157, Family::Shape},
        {161, Family::Freehand},     {200, Family::Freehand},     {217, Family::ClipReplace},
        {229, Family::RectangleArea},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dispatch::familyOf(c.code), c.family) << c.code;
}

// With size 50 at (20, 30) the block covers columns 20 to 75 and rows 30 to 80. Its first and last
// pixels have the same value, so the strength does not fade towards the edges.
TEST(Spray, PlainStepBlendsABlockBelowAndRightOfThePoint)
{
    QImage page = platform::makeBitmap(200, 200);
    spray::blend(page, 20, 30, 50, platform::colors::black);
    EXPECT_EQ(boundsOf(page, qRgb(255, 255, 255)), QRect(20, 30, 56, 51));
    EXPECT_EQ(page.pixel(20, 30), qRgb(242, 242, 242));
    EXPECT_EQ(page.pixel(75, 80), qRgb(242, 242, 242));

    spray::blend(page, 20, 30, 50, platform::colors::black); // a second step blends again
    // One step goes about a twentieth of the way to the colour: 255 becomes 242, and 242 becomes
    // 230, so repeated steps build up gradually.
    EXPECT_EQ(page.pixel(40, 40), qRgb(230, 230, 230));
}

TEST(Spray, BlockBesideThePageChangesOnlyThePixelsOnIt)
{
    QImage page = platform::makeBitmap(30, 20);
    spray::blend(page, 25, -5, 10, 0x0000FF); // red
    // Size 10 from row -5 reaches row 5, and rows 0 to 5 are on the page; of the columns from 25
    // on, 25 to 29 are.
    EXPECT_EQ(boundsOf(page, qRgb(255, 255, 255)), QRect(25, 0, 5, 6));
    // Red is already full on a white page, so blending red in lowers just the other two channels.
    EXPECT_EQ(page.pixel(29, 5), qRgb(255, 242, 242));
}

// The grey page shows which colour was blended in: it gets darker where the gradient's black is
// read and lighter where the read falls beyond its 60 columns. The white passed as the colour does
// not lighten column 0.
TEST(Spray, FancyReadsWhiteBeyondTheGradientPicture)
{
    QImage gradient(60, 20, QImage::Format_RGB32);
    gradient.fill(qRgb(0, 0, 0));
    QImage page = platform::makeBitmap(40, 10, 0x808080);
    spray::blend(page, 0, 0, 5, platform::colors::white, &gradient);
    EXPECT_EQ(page.pixel(0, 0), qRgb(121, 121, 121)); // column 0 reads the gradient at x 50
    EXPECT_EQ(page.pixel(1, 0), qRgb(134, 134, 134)); // column 1 reads x 60, off the picture
}

TEST(Spray, MixWithAFixedGeneratorIsRepeatableAndSmearsFromBelowRight)
{
    QImage page = platform::makeBitmap(40, 40);
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            page.setPixel(x, y, qRgb(0, 0, 0));
    // QImage shares its pixels until one copy is written to, so the first mix leaves this start
    // picture as it was.
    QImage again = page;
    // Stands in for the random generator and returns the largest number below the bound, which
    // makes the result repeatable and the reach as long as it can be.
    auto farthest = [](int bound) { return bound - 1; };
    spray::mix(page, 0, 10, 5, platform::colors::white, farthest);
    spray::mix(again, 0, 10, 5, platform::colors::white, farthest);
    EXPECT_EQ(page, again);
    // Row 10 was white and black begins at row 20, so any darkening must have been carried up from
    // below.
    EXPECT_LT(qRed(page.pixel(0, 10)), 255); // black below reached it
    // The row just above the point stays untouched.
    EXPECT_EQ(page.pixel(0, 9), qRgb(255, 255, 255));
}

TEST(ColorReplacer, SwapsTheExactColourInTheSquareRightOfAndBelowThePoint)
{
    QImage page = platform::makeBitmap(10, 10, 0x00FF00);
    page.setPixel(3, 3, qRgb(0, 254, 0)); // close is not exact
    colorreplace::replaceSquare(page, 1, 1, 3, 0x00FF00, 0x0000FF);
    // The square starts one pixel right of and below the point: from (1, 1) with size 3 it covers
    // 2 to 4 both ways.
    EXPECT_EQ(boundsOf(page, qRgb(0, 255, 0)), QRect(2, 2, 3, 3));
    EXPECT_EQ(page.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(3, 3), qRgb(0, 254, 0));

    QImage untouched = platform::makeBitmap(10, 10, 0x00FF00);
    // The colour to look for is a system colour code, not a plain colour, and it matches no pixel,
    // not even on a page of one colour.
    colorreplace::replaceSquare(untouched, 8, 8, 5, 0xFF000000u | 5, 0x0000FF); // system colour
    EXPECT_EQ(boundsOf(untouched, qRgb(0, 255, 0)), QRect());
    colorreplace::replaceSquare(untouched, 8, 8, 5, 0x00FF00, 0x0000FF); // beside the page
    // The square would run from 9 to 13, and on a page of 10 by 10 only pixel (9, 9) is left of
    // it.
    EXPECT_EQ(boundsOf(untouched, qRgb(0, 255, 0)), QRect(9, 9, 1, 1));
}

// The count starts at 1 and names the next free place, so three points leave it at 4. The closed
// outline always has its full length here, with every unused place holding the first point.
TEST(PolygonPoints, ClosingFillsTheRestWithTheFirstPoint)
{
    PolygonPoints points;
    int polycount = 1;
    points.store(polycount, {1, 1});
    points.store(polycount, {5, 1});
    points.store(polycount, {5, 5});
    EXPECT_EQ(polycount, 4);
    const QList<QPoint> outline = points.closed(polycount);
    ASSERT_EQ(outline.size(), 500);
    EXPECT_EQ(outline.mid(0, 4), (QList<QPoint>{{1, 1}, {5, 1}, {5, 5}, {1, 1}}));
    EXPECT_EQ(outline.last(), QPoint(1, 1));
}

// At 500 the count stops rising, so the 500th click and the one after it both go to place 500. The
// outline then grows to 501 points to leave room for the return to the start.
TEST(PolygonPoints, AFullOutlineKeepsItsLastClickAndStillReturnsToTheStart)
{
    PolygonPoints points;
    int polycount = 1;
    for (int i = 1; i <= 501; ++i)
        points.store(polycount, {i, 0});
    EXPECT_EQ(polycount, 500);
    EXPECT_EQ(points.at(500), QPoint(501, 0)); // the 501st click overwrote point 500
    const QList<QPoint> outline = points.closed(polycount);
    ASSERT_EQ(outline.size(), 501);
    // at() counts places from 1 and the list from 0, so place 500 is item 499.
    EXPECT_EQ(outline[499], QPoint(501, 0));
    EXPECT_EQ(outline[500], QPoint(1, 0));
}

// One pixel is probed in each zone: the inner rectangle, the hatched area around it, and the
// picture outside, which must stay white.
TEST(ColorBox, HatchShowsOnGreyAndTheInnerRectangleIsTheForeground)
{
    QImage box = platform::makeBitmap(40, 40);
    colorbox::drawColorBox(box, 0x0000FF, 0x00FF00, 2);
    EXPECT_EQ(box.pixel(18, 20), qRgb(255, 0, 0));
    EXPECT_EQ(box.pixel(5, 5), qRgb(192, 192, 192));
    EXPECT_EQ(box.pixel(38, 5), qRgb(255, 255, 255)); // right of the outer rectangle
}

TEST(GradientStrip, FewColoursFillOnlyTheFirstColumnsAndOneColourDrawsNothing)
{
    QImage strip = platform::makeBitmap(10, 4);
    colorbox::drawGradientStrip(strip, {0x0000FF});
    // A null rectangle means that no pixel differs from white, so nothing was drawn.
    EXPECT_EQ(boundsOf(strip, qRgb(255, 255, 255)), QRect());

    // Ratio 5: column 0 takes item 0, column 1 would need item 5, so the
    // second colour is never reached and every column keeps the first.
    colorbox::drawGradientStrip(strip, {0x0000FF, 0x00FF00});
    // The background asked for is now red, so a null rectangle means that all 40 pixels are red.
    EXPECT_EQ(boundsOf(strip, qRgb(255, 0, 0)), QRect());
}
