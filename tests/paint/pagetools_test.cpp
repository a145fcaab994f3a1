// The page's tools driven as a user drives them: tool buttons, then mouse
// events on the real page widget.
#include "testwindows.h"
#include "paint/page_area.h"
#include "model/page.h"
#include "paintfixture.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>

#include "../app/partcontrol.h"
#include "animation/zoom_tab.h"
#include "controls/zoomimage.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// The constants carry an alpha byte of 0xFF because QImage::pixel() reports pixels of an RGB32
// picture as opaque; a bare 0xFFFFFF would never compare equal.
constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// Returns the page tools' own canvas by reference, so a test can both read the pen that
// setPenForTool() left and put it into a known state beforehand.
platform::Canvas& pen() { return windows().pageArea->pageTools->canvas; }

// Compares whole 32-bit words, so the image must have 32 bits per pixel and the colour must
// include its alpha byte, as kWhite and qRgb() values do.
int countOf(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        // constScanLine() gives bytes; each group of four is read here as one QRgb, which is much
        // quicker than calling pixel() for every point.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += line[x] == colour;
    }
    return n;
}

// The smallest rectangle holding every pixel that differs between a and b.
QRect changedArea(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle, which uniting with another simply replaces. Identical images
    // therefore give back a null QRect, and a single difference at (3, 4) gives a 1 x 1 rectangle
    // there.
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// Finds the first tool button whose tooltip equals the hint exactly, trailing spaces included. A
// missing button is recorded as a failure but does not stop the test, so callers must still check
// for nullptr before clicking.
QToolButton* buttonWithHint(QWidget* window, const QString& hint)
{
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->toolTip() == hint)
            return button;
    ADD_FAILURE() << "no button " << hint.toStdString();
    return nullptr;
}

} // namespace

TEST_F(PaintTest, PenSetUpForEachKindOfCode)
{
    using platform::BrushStyle;
    using platform::PenMode;
    // A green background and brush style 3 make the cases tell apart: code 16 shows the style as
    // Vertical, while the others expect Clear or Solid in spite of it.
    windows().toolsWindow->paintTools().setBackColour(0x00FF00);
    windows().toolsWindow->paintTools().setBrushStyle(3);
    const struct {
        int code;
        PenMode mode;
        int width; // 0: not set by this code
        BrushStyle brush;
        // A TColor has red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue, the
        // reverse of QRgb.
        platform::TColor brushColour; // checked unless 0xFFFFFFFF
    } cases[] = {
        {5, PenMode::NotXor, 2, BrushStyle::Clear, 0xFFFFFFFF},
        {24, PenMode::NotXor, 2, BrushStyle::Clear, 0xFFFFFFFF},
        {22, PenMode::NotXor, 1, BrushStyle::Clear, 0xFFFFFFFF},
        {12, PenMode::NotXor, 1, BrushStyle::Clear, 0xFFFFFFFF},
        {199, PenMode::Copy, 1, BrushStyle::Solid, 0x00FF00},
        {16, PenMode::Copy, 0, BrushStyle::Vertical, 0x00FF00},
        {153, PenMode::Copy, 0, BrushStyle::Solid, 0x000001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Every case starts from the same odd state. Width 7 is used by no case, so finding it
        // afterwards proves that the code left the width alone, as 16 and 153 must.
        pen().setPenMode(PenMode::Copy);
        pen().setPenWidth(7);
        windows().pageArea->freshBand = false;
        windows().pageArea->setPenForTool(c.code);
        EXPECT_EQ(pen().penMode(), c.mode);
        EXPECT_EQ(pen().penWidth(), c.width ? c.width : 7);
        EXPECT_EQ(pen().brushStyle(), c.brush);
        if (c.brushColour != 0xFFFFFFFF)
            EXPECT_EQ(pen().brushColor(), c.brushColour);
        EXPECT_EQ(pen().penStyle(), platform::PenStyle::InsideFrame);
        // Code 12 also uses the NotXor pen, but nothing is claimed here about freshBand for it.
        if (c.mode == PenMode::NotXor && c.code != 12)
            EXPECT_TRUE(windows().pageArea->freshBand);
    }
    // The loop ends with the pen set up for 153, so 199 is set up again before its pen colour is
    // read. It takes the background colour for the pen as well as for the brush.
    windows().pageArea->setPenForTool(199);
    EXPECT_EQ(pen().penColor(), 0x00FF00u);
}

TEST_F(PaintTest, FreehandToolsSetTheirColourAndCapTheWidth)
{
    auto* widthBox = control<QSpinBox>(windows().toolsWindow, "penWidthSpin");
    auto* colourBox = control<platform::ImageControl>(windows().toolsWindow, "colourBox");
    ASSERT_NE(widthBox, nullptr);
    ASSERT_NE(colourBox, nullptr);
    const struct {
        int code;
        int spinBefore, spinAfter;
        platform::TColor colour;
    } cases[] = {
        {3, 5, 2, 0x808080}, {3, 2, 2, 0x808080}, // pencil: at most 2
        {4, 5, 1, 0xFF0000}, {4, 2, 2, 0xFF0000}, // pen: 1 when above 2
        {1, 3, 10, 0xFFFFFF},                     // eraser: at least 10, white
    };
    // The limits work in different ways. From 5 the pencil comes down to its limit of 2, while the
    // pen drops to 1; a pen already at 2 keeps it. The eraser goes the other way, from 3 up to 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Set before the tool is chosen, so that the tool has a width to correct and nothing is
        // carried over from the case before.
        widthBox->setValue(c.spinBefore);
        windows().toolsWindow->selectTool(c.code);
        windows().pageArea->setPenForTool(c.code);
        EXPECT_EQ(widthBox->value(), c.spinAfter);
        EXPECT_EQ(windows().toolsWindow->paintTools().penWidth(), c.spinAfter);
        // The main window has a width box of the same name, which must show the corrected value
        // too.
        EXPECT_EQ(windows().mainWindow->findChild<QSpinBox*>("penWidthSpin")->value(), c.spinAfter);
        EXPECT_EQ(windows().toolsWindow->paintTools().foreColour(), c.colour);
        // The swatch is a QImage and the tool colour a TColor, so toQRgb() has to swap red and
        // blue before the two can be compared.
        EXPECT_EQ(colourBox->bitmap().pixel(18, 20), platform::toQRgb(c.colour));
    }
}

TEST_F(PaintTest, WidthAboveNinetyIsSetBackEverywhere)
{
    auto* widthBox = control<QSpinBox>(windows().toolsWindow, "penWidthSpin");
    ASSERT_NE(widthBox, nullptr);
    // One step past the range is enough to show the limit: 95 becomes 90 in the box that was
    // changed, in the tool state and in the main window's box.
    widthBox->setValue(95);
    EXPECT_EQ(widthBox->value(), 90);
    EXPECT_EQ(windows().toolsWindow->paintTools().penWidth(), 90);
    EXPECT_EQ(windows().mainWindow->findChild<QSpinBox*>("penWidthSpin")->value(), 90);

    // Now the change starts from the main window, to show that the boxes follow each other both
    // ways. The spray size is five times the width: 12 * 5 = 60.
    windows().mainWindow->findChild<QSpinBox*>("penWidthSpin")->setValue(12);
    EXPECT_EQ(windows().mainWindow->findChild<QSpinBox*>(QStringLiteral("boxWidthSpin"))->value(), 12);
    EXPECT_EQ(windows().pageArea->spraySize, 60);
    EXPECT_EQ(widthBox->value(), 12);
}

TEST_F(PaintTest, NoToolDragDrawsAFreehandLineAndAClickDrawsNothing)
{
    newPage(60, 40);
    click({20, 20});
    // All 2400 pixels are still white, so a press and release at one point leaves no dot.
    EXPECT_EQ(countOf(page(), kWhite), 60 * 40);

    drag({10, 10}, {30, 10});
    // The line covers x = 10 to 29, which makes the 20 black pixels counted below.
    EXPECT_EQ(page().pixel(15, 10), kBlack);
    EXPECT_EQ(page().pixel(29, 10), kBlack);
    EXPECT_EQ(countOf(page(), kBlack), 20); // the end pixel is left out
}

TEST_F(PaintTest, MouseOverTheTopLeftPixelShowsOneColonOne)
{
    // Sent as they come: QTest's moves go through the cursor, which sends nothing
    // when it is already there, and it reads (0, 0) as "the widget's centre".
    const auto hover = [](QPoint p) {
        // No button is held, so this is plain hovering and not a drag. sendEvent() delivers before
        // it returns, which is why the event can live on the stack.
        QMouseEvent move(QEvent::MouseMove, QPointF(p), pageWidget()->mapToGlobal(QPointF(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pageWidget(), &move);
    };
    const auto* position = windows().mainWindow->findChild<QLabel*>(QStringLiteral("mousePositionLabel"));
    ASSERT_NE(position, nullptr);
    // The label counts from 1, so (9, 4) reads 10:5. Hovering here first also means that the 1:1
    // expected below cannot be text left from earlier.
    hover({9, 4});
    EXPECT_EQ(position->text(), QStringLiteral("10:5"));
    hover({0, 0});
    EXPECT_EQ(position->text(), QStringLiteral("1:1"));
}

TEST_F(PaintTest, RectangleBandStaysOffThePageAndUndoRestoresIt)
{
    newPage(80, 60);
    // copy() gives the picture pixels of its own, so drawing on the page later cannot change what
    // it is compared with.
    const QImage before = page().copy();
    windows().toolsWindow->selectTool(5);
    // Press, move and release are sent one by one because the band exists only between press and
    // release and has to be looked at there.
    QTest::mousePress(pageWidget(), Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(pageWidget(), {40, 30});
    PageOverlay* overlay = windows().pageArea->pageTools->overlay();
    EXPECT_EQ(overlay->band(), PageOverlay::Band::Rectangle);
    EXPECT_EQ(overlay->bandFrom(), QPoint(10, 10));
    EXPECT_EQ(overlay->bandTo(), QPoint(40, 30));
    EXPECT_EQ(page(), before); // the band is on the overlay only
    // The release point differs from the last move on purpose: the shape must end where the button
    // is released, not where the band was last seen at (40, 30).
    QTest::mouseRelease(pageWidget(), Qt::LeftButton, {}, {50, 40});
    EXPECT_EQ(overlay->band(), PageOverlay::Band::None);
    EXPECT_EQ(page().pixel(10, 10), kBlack);
    // The far corner is drawn one pixel short of the release point, so (49, 39) is black and (50,
    // 40) stays white.
    EXPECT_EQ(page().pixel(49, 39), kBlack);
    EXPECT_EQ(page().pixel(30, 25), kWhite); // outline only
    EXPECT_EQ(page().pixel(50, 40), kWhite);

    windows().pageArea->undoPage();
    EXPECT_EQ(page(), before);
}

TEST_F(PaintTest, ThreeClicksAndARightClickCloseAPolygon)
{
    newPage(80, 80);
    windows().toolsWindow->selectOutlineTool(7);
    click({10, 10});
    click({60, 10});
    click({60, 60});
    // The right click adds its own point as the last corner and closes the shape back to the first
    // one, giving a square from (10, 10) to (60, 60).
    click({10, 60}, Qt::RightButton);
    // One point halfway along each of the four sides; the last, (10, 35), lies on the closing side
    // that no click drew directly.
    for (const QPoint p : {QPoint(35, 10), QPoint(60, 35), QPoint(35, 60), QPoint(10, 35)})
        EXPECT_EQ(page().pixel(p), kBlack) << p.x() << "," << p.y();
    EXPECT_EQ(page().pixel(35, 35), kWhite);
    // The point counter and the started flag must be back at their initial values, or the next
    // click would carry on the finished polygon.
    EXPECT_EQ(windows().pageArea->nextPointNumber, 1);
    EXPECT_FALSE(windows().pageArea->polygonStarted);
}

TEST_F(PaintTest, FilledPolygonTakesTheBackgroundColour)
{
    newPage(80, 80);
    windows().toolsWindow->paintTools().setBackColour(0x0000FF); // red
    windows().toolsWindow->selectOutlineTool(8);
    click({10, 10});
    click({60, 10});
    // The corners (10, 10), (60, 10) and (60, 60) make a triangle whose long side is the diagonal
    // x = y. So (50, 20) lies inside and takes the fill, while (20, 50) lies on the other side and
    // stays white.
    click({60, 60}, Qt::RightButton);
    EXPECT_EQ(page().pixel(50, 20), qRgb(255, 0, 0));
    EXPECT_EQ(page().pixel(20, 50), kWhite);
}

TEST_F(PaintTest, LineFollowsTheBandAndIsDrawnOnRelease)
{
    newPage(60, 40);
    windows().toolsWindow->selectTool(11);
    QTest::mousePress(pageWidget(), Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(pageWidget(), {30, 5});
    EXPECT_EQ(windows().pageArea->pageTools->overlay()->band(), PageOverlay::Band::Line);
    // While the button is down the line is on the overlay alone, so the page is still entirely
    // white.
    EXPECT_EQ(countOf(page(), kWhite), 60 * 40);
    QTest::mouseRelease(pageWidget(), Qt::LeftButton, {}, {40, 5});
    // Released at x = 40 after a press at x = 5, the line covers x = 5 to 39, again without its
    // end pixel: 35 pixels.
    EXPECT_EQ(countOf(page(), kBlack), 35);
    EXPECT_EQ(windows().pageArea->pageTools->overlay()->band(), PageOverlay::Band::None);
}

TEST_F(PaintTest, FloodFillWithTheTargetColourChangesNothing)
{
    newPage(40, 40);
    windows().toolsWindow->selectTool(16);
    click({5, 5}); // white background onto white
    EXPECT_EQ(countOf(page(), kWhite), 40 * 40);

    // The same click with another colour fills the page, which shows that the first click did
    // reach the fill tool and was not simply lost.
    windows().toolsWindow->paintTools().setBackColour(0x00FF00);
    click({5, 5});
    EXPECT_EQ(countOf(page(), qRgb(0, 255, 0)), 40 * 40);
}

TEST_F(PaintTest, SprayBlendsItsBlockAtPressAndAgainAtRelease)
{
    newPage(200, 200);
    windows().mainWindow->findChild<QSpinBox*>("penWidthSpin")->setValue(10); // S = 50
    windows().toolsWindow->selectSpray(false);
    ASSERT_EQ(windows().pageArea->spraySize, 50);
    QTest::mousePress(pageWidget(), Qt::LeftButton, {}, {20, 30});
    // The block is (S + 6) by (S + 1) pixels, 56 * 51 for S = 50. The press point leaves room for
    // all of it on the page; nearer an edge the count would be lower.
    EXPECT_EQ(countOf(page(), qRgb(242, 242, 242)), 56 * 51);
    // Released without moving, so the second step falls on exactly the same block and takes every
    // pixel from 242 to 230.
    QTest::mouseRelease(pageWidget(), Qt::LeftButton, {}, {20, 30});
    EXPECT_EQ(countOf(page(), qRgb(230, 230, 230)), 56 * 51);
}

TEST_F(PaintTest, MixingSprayUsesTheInjectedGenerator)
{
    newPage(100, 100);
    windows().toolsWindow->selectSpray(true);
    ASSERT_TRUE(windows().pageArea->mixingSpray);
    int draws = 0;
    // The replacement generator ignores the range it is asked for and returns 0, so the run is
    // repeatable and the number of draws can be counted exactly.
    windows().pageArea->pageTools->random = [&draws](int) { ++draws; return 0; };
    // Written straight to the page rather than through the width box, which would make it five
    // times the width. With S = 5 the block is 11 columns by 6 rows, and the draws come to 1980.
    windows().pageArea->spraySize = 5;
    windows().pageArea->sprayAt(10, 10);
    EXPECT_EQ(draws, 6 * 11 * 15 * 2); // rows x columns x k 1..15 x (dx, dy)
}

TEST_F(PaintTest, SamplerTakesThePixelUnderTheMouse)
{
    newPage(20, 20, 0x00FF00);
    windows().toolsWindow->selectKeepingNoPress(17);
    // The left button samples into the foreground colour and the right button into the background
    // colour, both from the same green page.
    click({3, 3});
    EXPECT_EQ(windows().toolsWindow->paintTools().foreColour(), 0x00FF00u);
    click({3, 3}, Qt::RightButton);
    EXPECT_EQ(windows().toolsWindow->paintTools().backColour(), 0x00FF00u);
}

TEST_F(PaintTest, ClearImageFillsWithTheBackgroundAndKeepsThePageForUndo)
{
    newPage(30, 20, 0x00FF00);
    const QImage before = page().copy();
    windows().toolsWindow->paintTools().setBackColour(0x0000FF);
    windows().toolsWindow->clearImage();
    EXPECT_EQ(countOf(page(), qRgb(255, 0, 0)), 30 * 20);
    // The undo copy must hold the green page from before the clearing, not the red one.
    EXPECT_EQ(windows().pageArea->undoCopy(), before);
}

TEST_F(PaintTest, ChoosingAToolInTheZoomViewLeavesItWithoutTouchingThePage)
{
    newPage(50, 50, 0x00FF00);
    const QImage before = page().copy();
    showFrameTab("zoomPage");
    ASSERT_TRUE(windows().mainWindow->findChild<ZoomTab*>("zoomTab")->isViewing());
    // The zoom view gets a red picture unlike the green page, so the comparisons below would fail
    // if leaving the view wrote its picture to the page or into the undo copy.
    partControl<TZoomImage>("zoomTab", "zoomView")->setBitmap(platform::makeBitmap(50, 50, 0x0000FF));
    windows().toolsWindow->selectTool(2);
    EXPECT_EQ(page(), before);
    EXPECT_EQ(windows().pageArea->undoCopy(), before);
    EXPECT_FALSE(windows().mainWindow->findChild<ZoomTab*>("zoomTab")->isViewing());
    // isHidden() asks whether the panel itself was hidden. isVisible() would be false anyway once
    // another tab is in front, and would prove nothing.
    EXPECT_TRUE(partControl<QFrame>("zoomTab", "viewPanel")->isHidden());
    EXPECT_EQ(currentFrameTab(), frameControl("paintPage"));
}

TEST_F(PaintTest, AToolButtonTakesTheUndoSnapshotAndEndsAPress)
{
    newPage(30, 30);
    windows().pageArea->pageView()->bitmap().setPixel(0, 0, kBlack); // a change since the last snapshot
    // The held press, the open paste panel and the checked action are all set up by hand, so that
    // each has something for selectTool() to reset.
    windows().pageArea->mouseDown = true;
    windows().mainWindow->findChild<QWidget*>(QStringLiteral("pastePanel"))->show();
    frameControl<QAction>("extraClipboardHoldersAction")->setChecked(true);
    windows().toolsWindow->selectTool(13);
    EXPECT_EQ(windows().pageArea->undoCopy(), page());
    EXPECT_FALSE(windows().pageArea->mouseDown);
    EXPECT_TRUE(windows().pageArea->isModified());
    EXPECT_TRUE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("pastePanel"))->isHidden());
    EXPECT_FALSE(frameControl<QAction>("extraClipboardHoldersAction")->isChecked());
}

TEST_F(PaintTest, ColourReplacerSwapsForegroundForBackgroundUnderTheMouse)
{
    newPage(20, 20, 0x0000FF);
    windows().toolsWindow->paintTools().setForeColour(0x0000FF);
    windows().toolsWindow->paintTools().setBackColour(0x00FF00);
    windows().toolsWindow->selectKeepingNoPress(18);
    auto* widthBox = control<QSpinBox>(windows().toolsWindow, "penWidthSpin");
    ASSERT_NE(widthBox, nullptr);
    // The width comes after the tool, so choosing the tool cannot alter it. A width of 3 replaces
    // a block of 3 * 3 = 9 pixels.
    widthBox->setValue(3);
    click({4, 4});
    EXPECT_EQ(countOf(page(), qRgb(0, 255, 0)), 9);
    EXPECT_EQ(page().pixel(5, 5), qRgb(0, 255, 0));
    // The block does not include the clicked pixel: (5, 5) has turned green while (4, 4) is still
    // red.
    EXPECT_EQ(page().pixel(4, 4), qRgb(255, 0, 0));
}

TEST_F(PaintTest, AStrokeBeforeAnyToolIsChosenAsksToBeSavedOnExit)
{
    ASSERT_EQ(windows().toolsWindow->paintTools().tool(), 0);
    ASSERT_FALSE(windows().pageArea->isModified());
    drag({10, 10}, {30, 20});
    EXPECT_TRUE(windows().pageArea->isModified());

    // The answer has to be arranged before Exit1 is triggered, since a modal question holds up
    // trigger() until it is answered.
    testenv::answerNextModal("Cancel");
    frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
    EXPECT_TRUE(windows().mainWindow->isVisible()); // the save question was asked and its Cancel kept the page
}

TEST_F(PaintTest, EveryToolThatChangesThePageMarksItModified)
{
    const struct {
        const char* name;
        std::function<void()> choose, use;
    } cases[] = {
        {"rectangle", [] { windows().toolsWindow->selectTool(5); }, [] { drag({5, 5}, {30, 20}); }},
        {"filled circle", [] { windows().toolsWindow->selectTool(14); }, [] { drag({5, 5}, {30, 20}); }},
        {"line", [] { windows().toolsWindow->selectTool(11); }, [] { drag({5, 5}, {30, 20}); }},
        {"paint brush", [] { windows().toolsWindow->selectTool(2); }, [] { drag({5, 5}, {30, 20}); }},
        {"polygon edge", [] { windows().toolsWindow->selectOutlineTool(7); }, [] { click({5, 5}); click({30, 5}); }},
        {"flood fill", [] { windows().toolsWindow->selectTool(16); windows().toolsWindow->paintTools().setBackColour(0x00FF00); }, [] { click({5, 5}); }},
        {"spray", [] { windows().toolsWindow->selectSpray(false); }, [] { click({5, 5}); }},
        {"colour replacer", [] { windows().toolsWindow->selectKeepingNoPress(18); }, [] { click({5, 5}); }},
        {"clear image", [] {}, [] { windows().toolsWindow->clearImage(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newPage(60, 40);
        c.choose();
        // Marked as saved after the tool is chosen, so that only what use() does can make the page
        // modified again.
        windows().pageArea->page().markSaved(); // as after a save
        c.use();
        EXPECT_TRUE(windows().pageArea->isModified());
    }
}

TEST_F(PaintTest, ADoubleClickReachesTheToolsAsASecondPress)
{
    // A double click comes as press, release, double click, release.
    const auto doubleClick = [](QPoint p) {
        // mouseClick() supplies the first press and release. mouseDClick() brings no release with
        // it, so the last one is sent by hand.
        QTest::mouseClick(pageWidget(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(pageWidget(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(pageWidget(), Qt::LeftButton, {}, p);
    };

    newPage(200, 200);
    windows().mainWindow->findChild<QSpinBox*>("penWidthSpin")->setValue(10);
    windows().toolsWindow->selectSpray(false);
    doubleClick({20, 30});
    // Four spray steps, one at each press and each release: 255 -> 242 -> 230 -> 219 -> 208.
    EXPECT_EQ(countOf(page(), qRgb(208, 208, 208)), 56 * 51);

    newPage(40, 40);
    windows().toolsWindow->selectTool(16);
    windows().toolsWindow->paintTools().setBackColour(0x00FF00);
    QTest::mouseClick(pageWidget(), Qt::LeftButton, {}, {5, 5});
    // The colour changes between the two presses, which is why the helper above is not used. If
    // the double click were dropped, the page would stay green from the first fill instead of
    // turning red.
    windows().toolsWindow->paintTools().setBackColour(0x0000FF);
    QTest::mouseDClick(pageWidget(), Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(pageWidget(), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(countOf(page(), qRgb(255, 0, 0)), 40 * 40);
}

TEST_F(PaintTest, SprayAndMarkerButtonsRaiseTheWidthThroughTheWidthBox)
{
    auto* widthBox = control<QSpinBox>(windows().toolsWindow, "penWidthSpin");
    ASSERT_NE(widthBox, nullptr);
    const struct {
        const char* name;
        std::function<QToolButton*()> button;
    } cases[] = {
        {"Plain", [] { return control<QToolButton>(windows().toolsWindow, "plainSprayButton"); }},
        {"Mixing", [] { return control<QToolButton>(windows().toolsWindow, "mixingSprayButton"); }},
        {"main window's Mix", [] { return buttonWithHint(windows().mainWindow, "Special Spray Paint pen line size * 5 pen color"); }},
        {"Fancy", [] { return buttonWithHint(windows().mainWindow, "Gradient Spray pen line size * 5 "); }},
        {"Lime Green Marker", [] { return buttonWithHint(windows().toolsWindow, "Lime Green Marker"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to 1 for each button, or the 10 left by the button before would satisfy the checks
        // without any work being done.
        widthBox->setValue(1);
        QToolButton* button = c.button();
        ASSERT_NE(button, nullptr);
        // Goes through the button's own click, so the wiring from button to tool is tested as well
        // as the tool.
        button->click();
        EXPECT_EQ(widthBox->value(), 10);
        EXPECT_EQ(windows().toolsWindow->paintTools().penWidth(), 10);
        EXPECT_EQ(windows().mainWindow->findChild<QSpinBox*>("penWidthSpin")->value(), 10);
        EXPECT_EQ(windows().pageArea->spraySize, 50);
    }
    // The buttons set a minimum and not a fixed width: 20 stays 20, and the spray size follows as
    // 20 * 5 = 100.
    widthBox->setValue(20); // a wider pen is kept
    auto* plainSpray = control<QToolButton>(windows().toolsWindow, "plainSprayButton");
    ASSERT_NE(plainSpray, nullptr);
    plainSpray->click();
    EXPECT_EQ(widthBox->value(), 20);
    EXPECT_EQ(windows().pageArea->spraySize, 100);
}

TEST_F(PaintTest, AShapesRubberBandIsTheSizeOfTheShapeDrawnAtRelease)
{
    auto* widthBox = control<QSpinBox>(windows().toolsWindow, "penWidthSpin");
    ASSERT_NE(widthBox, nullptr);
    for (int code : {5, 6, 9, 10, 13, 14}) {
        SCOPED_TRACE(code);
        newPage(80, 60);
        windows().toolsWindow->selectTool(code);
        widthBox->setValue(3);
        const QImage before = page().copy();
        // The band never reaches the page picture, so it has to be found on the widget as shown.
        // grab() renders the widget with its children, and the difference from this first picture
        // is the band.
        const QImage screenBefore = pageWidget()->grab().toImage();
        QTest::mousePress(pageWidget(), Qt::LeftButton, {}, {12, 9});
        QTest::mouseMove(pageWidget(), {40, 30});
        QTest::mouseMove(pageWidget(), {61, 47});
        const QRect band = changedArea(screenBefore, pageWidget()->grab().toImage());
        QTest::mouseRelease(pageWidget(), Qt::LeftButton, {}, {61, 47});
        // QRect built from two points includes both. The shape therefore runs from the press point
        // to one pixel short of the release point (61, 47), and a pen 3 wide must not spill over
        // that edge.
        EXPECT_EQ(band, QRect(QPoint(12, 9), QPoint(60, 46)));
        // The same measurement on the page itself must give the same rectangle, so what the user
        // sees while dragging is what is drawn.
        EXPECT_EQ(changedArea(before, page()), band);
    }
}
