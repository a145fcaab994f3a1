/*
 * Checks the geometry, the number rules and the picture cutting behind the zoom capture as plain
 * functions, with no window open. Box positions and steps are compared with hand-worked values,
 * and a snap is compared with stretching the whole view first and cutting the box out afterwards.
 */
#include <gtest/gtest.h>

#include "animation/zoomcapture.h"
#include "frames.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"

namespace {

using namespace zoomcapture;

TEST(ZoomCaptureTest, InsideStartsTenPixelsInUnlessTheBoxIsLargerThanThePage)
{
    const QSize page(300, 200);
    // Adds ten to both coordinates. A box larger than the page on one axis starts at 10 on that
    // axis alone, so width 301 on a page of 300 resets x and keeps y.
    EXPECT_EQ(insideOrigin({30, 20}, {176, 144}, page), QPoint(40, 30));
    EXPECT_EQ(insideOrigin({30, 20}, {301, 144}, page), QPoint(10, 30));
    EXPECT_EQ(insideOrigin({30, 20}, {176, 201}, page), QPoint(40, 10));
    EXPECT_EQ(insideOrigin({30, 20}, {300, 200}, page), QPoint(40, 30)); // the page's size still fits
}

TEST(ZoomCaptureTest, EdgesFrameTheInsideExactly)
{
    // The top and bottom edges include the corners, so they are 8 + 176 + 8 = 192 wide. The right
    // edge starts at 40 + 176 = 216 and the bottom one at 30 + 144 = 174.
    const Edges e = edgesAround(QRect(40, 30, 176, 144), 8, 6);
    EXPECT_EQ(e.left, QRect(32, 30, 8, 144));
    EXPECT_EQ(e.right, QRect(216, 30, 8, 144));
    EXPECT_EQ(e.top, QRect(32, 24, 192, 6));
    EXPECT_EQ(e.bottom, QRect(32, 174, 192, 6));
}

TEST(ZoomCaptureTest, CameraStepsMoveDiagonalsInTwoHalves)
{
    // A diagonal gives two steps, the vertical one first, so the box moves along one axis at a
    // time.
    const struct {
        int direction;
        QList<QPoint> steps;
    } cases[] = {{0, {{4, 0}}},           {1, {{-4, 0}}},          {2, {{0, -4}}},
                 {3, {{0, 4}}},           {4, {{0, -4}, {-4, 0}}}, {5, {{0, 4}, {-4, 0}}},
                 {6, {{0, -4}, {4, 0}}}, {7, {{0, 4}, {4, 0}}}};
    for (const auto& c : cases)
        EXPECT_EQ(cameraSteps(c.direction, 4), c.steps) << c.direction;
}

TEST(ZoomCaptureTest, ZoomOutStopsAtOneHundredAndRunNumbersFallBackToOne)
{
    EXPECT_EQ(zoomedValue(102, false, 2), 100);
    EXPECT_EQ(zoomedValue(100, false, 2), 100);
    EXPECT_EQ(zoomedValue(100, true, 2), 102);
    EXPECT_EQ(runNumber("4"), 4);
    EXPECT_EQ(runNumber("0"), 0);
    EXPECT_EQ(runNumber("4a"), 0); // the number check's 0
    EXPECT_EQ(runNumber("1001"), 1);
}

TEST(ZoomCaptureTest, SnapEqualsTheViewAsShownUnderTheBox)
{
    QImage page = frames::frameImage(7, 120, 90);
    // Scattered odd pixels make a row or column that is dropped or doubled by the stretch visible.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((x * 7 + y * 3) % 11 == 0)
                page.setPixel(x, y, qRgb(x * 2, y * 2, 40));
    const QRect box(17, 9, 50, 40);
    // Zoom 100: the page itself.
    EXPECT_EQ(snapBox(page, page.rect(), box), page.copy(box));

    // Zoomed in and shrunk: the box of the whole view stretched to page size.
    for (const QRect visible : {QRect(30, 20, 40, 30), QRect(0, 0, 120, 90), QRect(10, 5, 60, 45)}) {
        QImage full = platform::makeBitmap(page.width(), page.height());
        platform::stretchCopy(full, full.rect(), page, visible, platform::RasterOp::Copy,
                              platform::StretchMode::BlackOnWhite);
        EXPECT_EQ(snapBox(page, visible, box), full.copy(box)) << visible.x();
    }
    // A box reaching past the page is white there.
    const QImage past = snapBox(page, page.rect(), QRect(100, 80, 30, 20));
    EXPECT_EQ(past.pixel(0, 0), page.pixel(100, 80));
    // The page is 120 by 90, so the box has 20 columns and 10 rows on it. Pixel (25, 15) lies
    // beyond both.
    EXPECT_EQ(past.pixel(25, 15), qRgb(255, 255, 255));
}

} // namespace
