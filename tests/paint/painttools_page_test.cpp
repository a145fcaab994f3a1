// The curve, gradient, zoom spot and mover tools driven by the mouse on the real page.
#include "testwindows.h"
#include "paint/page_area.h"
#include "paintfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include "../app/partcontrol.h"
#include "app/information_dialog.h"
#include "paint/gradient_stretch_window.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/image_fader.h"
#include "platform/linelistbox.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// The alpha byte is part of the value because QImage::pixel returns it too and all 32 bits are
// compared.
constexpr QRgb kWhite = 0xFFFFFFFF;

int inkCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != kWhite;
    return count;
}

// Each colour is made from the pixel's own position, so a test can tell which source pixel was
// copied: (57, 57) gives (57, 57, 114). The pattern repeats after 256 pixels in either direction,
// so a copy off by exactly that much would go unnoticed.
QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return image;
}

} // namespace

// Adds to the fixture a press and a release that can be used apart, and a drag with a choice of
// button, which the curve tests need because left and right drags act differently. The helpers
// send real mouse events to the page widget, so the tests see what the whole chain from event to
// bitmap does.
class PaintToolsPage : public PaintTest {
protected:
    static void press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(pageWidget(), button, {}, p);
    }
    static void release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(pageWidget(), button, {}, p);
    }
    // Goes to the end point in one move, unlike the fixture's drag, which stops halfway. mouseMove
    // takes no button, so the press before it is what makes this a drag.
    static void dragWith(Qt::MouseButton button, QPoint from, QPoint to)
    {
        press(from, button);
        QTest::mouseMove(pageWidget(), to);
        release(to, button);
    }
    // One visible handle is enough for true. The null check matters because the handles do not
    // exist until a first curve has been placed.
    static bool handlesShown()
    {
        for (int n = 1; n <= 4; ++n)
            if (curveHandle(n) && curveHandle(n)->isVisible())
                return true;
        return false;
    }
};

// The order counts: the click and the slip must leave no handles behind, or the last check would
// pass without the final drag having placed anything.
TEST_F(PaintToolsPage, BezierClicksAndSlipsPlaceNothingAShortDragUpRightDoes)
{
    newPage(300, 200);
    windows().toolsWindow->selectTool(12);
    click({100, 100});
    EXPECT_FALSE(handlesShown());
    dragWith(Qt::LeftButton, {100, 100}, {105, 105});
    EXPECT_FALSE(handlesShown());
    dragWith(Qt::LeftButton, {100, 100}, {105, 95});
    EXPECT_TRUE(handlesShown());
    // A placed curve is still only a proposal, so the page must be blank although the handles are
    // up.
    EXPECT_EQ(inkCount(page()), 0);
}

TEST_F(PaintToolsPage, BezierRightDragDrawsTheCurveAtOnce)
{
    newPage(300, 200);
    windows().toolsWindow->selectTool(12);
    dragWith(Qt::RightButton, {100, 100}, {160, 100});
    EXPECT_FALSE(handlesShown());
    EXPECT_EQ(page().pixel(130, 100), qRgb(0, 0, 0)); // the curve's middle: P1 and P2 balance
    // The end points are 60 pixels apart, so an unbroken curve marks about that many columns; a
    // few stray dots would not pass 55.
    EXPECT_GT(inkCount(page()), 55);
    EXPECT_TRUE(windows().pageArea->isModified());
}

// Follows one curve through its whole life: a left drag places it, a click on a handle picks that
// point up, a click on the page puts it down, and a right click draws the result. The bitmap must
// stay untouched until that last step.
TEST_F(PaintToolsPage, BezierHandleMoveThenRightClickLeavesJustTheFinalCurve)
{
    newPage(300, 250);
    windows().toolsWindow->selectTool(12);
    dragWith(Qt::LeftButton, {100, 100}, {160, 100});
    ASSERT_TRUE(handlesShown());
    ASSERT_NE(curveHandle(4), nullptr);
    // The 17 pixel handle is centred on its point, so its corner lies 8 pixels up and left: 140 -
    // 8 = 132 and 120 - 8 = 112.
    EXPECT_EQ(curveHandle(4)->geometry(), QRect(132, 112, 17, 17)); // P2 (140, 120)
    EXPECT_EQ(curveHandle(4)->toolTip(), QStringLiteral("Click move then click"));

    QTest::mouseClick(curveHandle(4), Qt::LeftButton);
    QTest::mouseMove(pageWidget(), {140, 180});
    EXPECT_FALSE(windows().pageArea->pageTools->overlay()->outline().isEmpty()); // the rubber-band curve
    click({140, 180});
    EXPECT_EQ(curveHandle(4)->geometry().topLeft(), QPoint(132, 172));
    EXPECT_EQ(inkCount(page()), 0); // nothing on the page until the right click

    click({280, 230}, Qt::RightButton);
    EXPECT_FALSE(handlesShown());
    EXPECT_TRUE(windows().pageArea->pageTools->overlay()->outline().isEmpty());
    // With P2 at (140, 180) the middle is (P0 + 3 P1 + 3 P2 + P3) / 8, so x is (100 + 360 + 420 +
    // 160) / 8 = 130 and y is (100 + 240 + 540 + 100) / 8 = 122.5.
    EXPECT_EQ(page().pixel(130, 122), qRgb(0, 0, 0)); // middle of the moved curve
    EXPECT_EQ(page().pixel(130, 100), kWhite);        // the first curve was never drawn
}

TEST_F(PaintToolsPage, GradientToolsFillTheListAndDrawOnRelease)
{
    newPage(200, 150);
    windows().toolsWindow->selectGradientTool(155);
    EXPECT_EQ(windows().toolsWindow->paintTools().gradientColours().size(), 90);
    EXPECT_TRUE(windows().gradientStretch->isVisible());
    // Four rows high is one too few, so nothing may be drawn. The row count below scans the full
    // column and relies on this drag having left it white.
    drag({10, 10}, {60, 14});
    EXPECT_EQ(inkCount(page()), 0);
    drag({10, 20}, {60, 25});
    int rows = 0;
    for (int y = 0; y < 150; ++y)
        rows += page().pixel(30, y) != kWhite;
    EXPECT_EQ(rows, 6); // five lines of width 2, one row apart
}

TEST_F(PaintToolsPage, AreaFillReachesTheBorderAndUndoTakesItBack)
{
    newPage(120, 90);
    // page() refers to the live bitmap, so the earlier state needs an image of its own to compare
    // with after the undo.
    const QImage before = page().copy();
    windows().toolsWindow->selectGradientTool(153);
    click({30, 30});
    EXPECT_NE(page().pixel(0, 0), kWhite);
    EXPECT_NE(page().pixel(119, 89), kWhite);
    // The two ends of a row must match, which shows that the colour changes down the page and not
    // across it.
    EXPECT_EQ(page().pixel(0, 10), page().pixel(119, 10)); // one colour a row
    frameControl<QToolButton>("undoButton")->click();
    EXPECT_EQ(page(), before);
}

TEST_F(PaintToolsPage, ZoomAnAreaEnlargesASmallPageOnYes)
{
    newPage(200, 300);
    // Arranged before the click, because the question comes up while the click is still being
    // handled.
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    frameControl<QToolButton>("zoomAreaButton")->click();
    // Only the side below 256 grows: the width goes from 200 to 256 while the height of 300 stays.
    EXPECT_EQ(page().size(), QSize(256, 300));
    windows().mainWindow->findChild<QMenu*>(QStringLiteral("magnificationMenu"))->hide();
}

// Opens the same spot three times and leaves it by an untouched Apply, a painted Apply and a
// Cancel. Each round must end with the page equal to before, since the next openSpot checks exact
// colours from the stripes.
TEST_F(PaintToolsPage, ZoomSpotApplyCancelAndUndo)
{
    windows().pageArea->pageView()->setBitmap(stripes(300, 300));
    windows().pageArea->refitPage();
    const QImage before = page().copy();
    auto* spots = windows().mainWindow->findChild<QWidget*>(QStringLiteral("zoomSpots"));
    auto* apply = windows().mainWindow->findChild<QToolButton*>(QStringLiteral("applyZoomSpotButton"));
    auto openSpot = [spots] {
        windows().mainWindow->findChild<QAction*>(QStringLiteral("zoomTimes8Action"))->trigger();
        // Two positions make sure the pointer really moves. The first round leaves it at (100,
        // 100), and apply->click() sends no mouse event, so a single move there in the second
        // round would change nothing.
        QTest::mouseMove(pageWidget(), {99, 99});
        QTest::mouseMove(pageWidget(), {100, 100});
        EXPECT_EQ(windows().pageArea->pageTools->overlay()->frame(), QRect(57, 57, 32, 32));
        click({100, 100});
        EXPECT_TRUE(spots->isVisible());
        EXPECT_EQ(page().pixel(0, 0), qRgb(57, 57, 114));
        // At eight times, column 255 belongs to source column 57 + 255 / 8 = 57 + 31 = 88, the
        // last one inside the 32 pixel frame; blue is 88 + 88 = 176.
        EXPECT_EQ(page().pixel(255, 255), qRgb(88, 88, 176));
        EXPECT_FALSE(frameControl<QToolButton>("zoomAreaButton")->isEnabled());
    };

    openSpot();
    apply->click(); // "Apply" without painting
    EXPECT_EQ(page(), before);
    EXPECT_TRUE(frameControl<QToolButton>("zoomAreaButton")->isEnabled());

    openSpot();
    windows().toolsWindow->selectTool(3); // paint in the corner with the pencil
    // These are coordinates on the magnified square: the stroke crosses cells 1 to 7 of the second
    // row, which stand for source pixels (58, 58) to (64, 58).
    drag({8, 8}, {60, 8});
    apply->click();
    const QImage applied = page().copy();
    EXPECT_NE(applied, before);
    // One undo must take back the whole applied spot, not just the pencil stroke.
    frameControl<QToolButton>("undoButton")->click();
    EXPECT_EQ(page(), before);

    windows().pageArea->pageView()->setBitmap(before);
    openSpot();
    drag({8, 8}, {60, 8});
    windows().mainWindow->findChild<QToolButton*>(QStringLiteral("cancelZoomSpotButton"))->click(); // "Cancel"
    EXPECT_EQ(page(), before);
    EXPECT_FALSE(spots->isVisible());
    EXPECT_TRUE(partControl<QToolButton>("zoomTab", "zoomOnButton")->isEnabled());
    frameControl<QToolButton>("undoButton")->click();
    EXPECT_EQ(page(), before); // no magnified square comes back
}

TEST_F(PaintToolsPage, MoverFromTheMainWindowShowsItsFrameAndMovesTheBox)
{
    windows().pageArea->pageView()->setBitmap(stripes(400, 300));
    windows().pageArea->refitPage();
    const QImage before = page().copy();
    windows().mainWindow->findChild<QToolButton*>(QStringLiteral("moveRightButton"))->click();
    EXPECT_EQ(windows().toolsWindow->paintTools().tool(), 101);
    QTest::mouseMove(pageWidget(), {200, 150});
    // No size is set here, so the box has the 50 by 40 it starts with in new windows. It covers
    // columns 149 to 198 and rows 109 to 148.
    EXPECT_EQ(windows().pageArea->pageTools->overlay()->frame(), QRect(149, 109, 50, 40));
    click({200, 150});
    // The first, a middle and the last row of the box. In each, column 149 keeps its colour and is
    // also copied to 150, the old 198 lands on 199, and 200 lies beyond the move.
    for (int y : {109, 130, 148}) {
        EXPECT_EQ(page().pixel(149, y), before.pixel(149, y));
        EXPECT_EQ(page().pixel(150, y), before.pixel(149, y));
        EXPECT_EQ(page().pixel(199, y), before.pixel(198, y));
        EXPECT_EQ(page().pixel(200, y), before.pixel(200, y));
    }
    EXPECT_EQ(page().pixel(160, 149), before.pixel(160, 149));

    // A box half off the page moves the part on it.
    QTest::mouseMove(pageWidget(), {20, 100});
    // With the same offset from the pointer as before, 51 left and 41 up, the box spans columns
    // -31 to 18 and rows 59 to 98. Row 70 was not touched by the first move, so before still holds
    // its source colours.
    click({20, 100});
    EXPECT_EQ(page().pixel(1, 70), before.pixel(0, 70));

    // The mode ends with the next page command, and the frame goes.
    frameControl<QToolButton>("copyPageButton")->click();
    EXPECT_EQ(windows().toolsWindow->paintTools().tool(), 0);
    EXPECT_TRUE(windows().pageArea->pageTools->overlay()->frame().isNull());
}

TEST_F(PaintToolsPage, ImageFaderEndsTheMoverMode)
{
    windows().pageArea->pageView()->setBitmap(stripes(400, 300));
    windows().pageArea->refitPage();
    windows().mainWindow->findChild<QToolButton*>(QStringLiteral("moveUpButton"))->click();
    QTest::mouseMove(pageWidget(), {200, 150});
    // The frame appears with the pointer's move over the page. It has to be there first, or its
    // absence after the button click would prove nothing.
    ASSERT_FALSE(windows().pageArea->pageTools->overlay()->frame().isNull());
    frameControl<QToolButton>("imageFaderButton")->click(); // "Image Fader"
    EXPECT_EQ(windows().toolsWindow->paintTools().tool(), 0);
    EXPECT_TRUE(windows().pageArea->pageTools->overlay()->frame().isNull());
    EXPECT_TRUE(windows().imageFader->isVisible());
    windows().imageFader->hide();
}

TEST_F(PaintToolsPage, MoverBoxSizeButtons)
{
    auto* width = windows().mainWindow->findChild<QSpinBox*>(QStringLiteral("boxWidthSpin"));
    auto* height = windows().mainWindow->findChild<QSpinBox*>(QStringLiteral("boxHeightSpin"));
    width->setValue(15);
    height->setValue(8);
    windows().mainWindow->findChild<QToolButton*>(QStringLiteral("halveBoxButton"))->click(); // "/ 2"
    // Halving drops the fraction, 15 / 2 = 7, while the height stays at 8 instead of going down to
    // 4.
    EXPECT_EQ(width->value(), 7);
    EXPECT_EQ(height->value(), 8);
    width->setValue(600);
    windows().mainWindow->findChild<QToolButton*>(QStringLiteral("doubleBoxButton"))->click(); // "X 2"
    // Twice 600 would be 1200, so the width stops at 1000; the height, still 8, doubles normally.
    EXPECT_EQ(width->value(), 1000);
    EXPECT_EQ(height->value(), 16);
    windows().mainWindow->findChild<QSpinBox*>("penWidthSpin")->setValue(30);
    // Changing the pen width sets the box width as well, replacing the 1000 from the step before.
    EXPECT_EQ(width->value(), 30);
}

TEST_F(PaintToolsPage, ViewShowWithoutTheClipSaysWhatIsMissing)
{
    newPage(100, 100);
    const QImage before = page().copy();
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    // The click raises the information dialog, which the answer arranged above closes. Its labels
    // keep their text afterwards, so they can be read once the click has returned.
    windows().mainWindow->findChild<QToolButton*>(QStringLiteral("helpClipButton"))->click(); // "View Show"
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), QStringLiteral("Needed files are missing"));
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line2Label")->text(), QStringLiteral("User manual\\pixelmovers.avi"));
    EXPECT_FALSE(windows().mainWindow->findChild<QCheckBox*>(QStringLiteral("helpClipPlaying"))->isChecked());
    EXPECT_FALSE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("helpClipPlayer"))->isVisible());
    EXPECT_EQ(page(), before);
}

TEST_F(PaintToolsPage, FancySprayTakesItsColoursFromTheStretch)
{
    newPage(200, 150);
    windows().toolsWindow->paintTools().setForeColour(platform::colors::black);
    windows().toolsWindow->paintTools().setBackColour(platform::colors::white);
    windows().toolsWindow->selectFancySpray();
    click({50, 50});
    // White would leave a white page white; the stretch's greys show.
    EXPECT_GT(inkCount(page()), 0);
}
