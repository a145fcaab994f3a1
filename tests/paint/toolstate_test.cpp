// The paint-tool state as the user meets it: what is chosen in one window is
// what the page draws with, and a colour taken anywhere shows in every view.
#include "testwindows.h"
#include "paintfixture.h"
#include "userclicks.h"

#include <QAbstractButton>
#include <QSpinBox>

#include "model/painttools.h"
#include "paint/tools/colorbox.h"

namespace {

// The colour box's inner rectangle holds the pen colour.
QRgb penColourShownIn(QWidget* window)
{
    // The picture is read from the control itself, so the window given need not be on the screen.
    // The point (18, 20) lies within the inner rectangle.
    return window->findChild<platform::ImageControl*>("colourBox")->bitmap().pixel(18, 20);
}

// How many pixels of the column carry the colour.
int columnCount(const QImage& image, int x, QRgb colour)
{
    // Each comparison adds 1 when true. For a horizontal line the result is its thickness at that
    // column.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

// Starts each test with the Tools window on the screen and a fresh page of 200 by 120. The window
// must be exposed because the clicks are aimed by what lies at a point of it.
class ToolState : public PaintTest {
protected:
    void SetUp() override
    {
        // This override replaces the base class's set-up, which must run first because the windows
        // are used right after it.
        PaintTest::SetUp();
        windows().toolsWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().toolsWindow));
        newPage(200, 120);
    }
    // Finds the tool by its tooltip among the visible buttons. The assertion leaves this helper
    // only, so the calling test runs on after a failure here.
    static void clickTool(const char* hint)
    {
        QAbstractButton* button = userclicks::buttonWithHint(windows().toolsWindow, QString::fromLatin1(hint));
        ASSERT_NE(button, nullptr) << hint;
        userclicks::clickControl(button);
    }
};

TEST_F(ToolState, ToolWidthAndColourChosenInTheToolsWindowAreWhatTheMouseDrawsWith)
{
    clickTool("Line");
    userclicks::clickControl(windows().toolsWindow->findChild<QWidget*>("penWidth5Button"));
    auto* ribbon = windows().toolsWindow->findChild<platform::ImageControl*>("colourRibbon");
    const QPoint onRibbon(60, 20);
    const QRgb chosen = ribbon->bitmap().pixel(onRibbon);
    // Black is counted as the old colour further down, so the colour picked must be a different
    // one.
    ASSERT_NE(chosen, qRgb(0, 0, 0));
    // Rests one pixel beside the target first, so that the click's own move really changes the
    // position.
    userclicks::move(ribbon, onRibbon - QPoint(1, 0));
    userclicks::click(ribbon, onRibbon);

    userclicks::drag(pageWidget(), {20, 60}, {180, 60});

    EXPECT_EQ(page().pixel(100, 60), chosen);
    // The line runs level from x 20 to 180, so column 100 crosses it well away from its ends.
    EXPECT_EQ(columnCount(page(), 100, chosen), 5) << "the line is as wide as the width chosen";
    EXPECT_EQ(columnCount(page(), 100, qRgb(0, 0, 0)), 0) << "nothing in the old colour";
    // The colour bar under the page shows the same choice.
    EXPECT_EQ(penColourShownIn(windows().mainWindow->findChild<QWidget*>("colorBar")), chosen);
    EXPECT_EQ(windows().mainWindow->findChild<QSpinBox*>("penWidthSpin")->value(), 5);
}

TEST_F(ToolState, AColourTakenOffThePageShowsInTheToolsWindowAndTheColourBar)
{
    const QRgb green = qRgb(0, 160, 0);
    // A reference to the page's own bitmap, so the pixels set below are on the page itself and not
    // in a copy.
    QImage& picture = windows().pageArea->pageView()->bitmap();
    for (int y = 40; y < 80; ++y)
        for (int x = 120; x < 160; ++x)
            picture.setPixel(x, y, green);
    clickTool("Color Sampler");

    // The middle of the green square, which covers 120 to 159 across and 40 to 79 down.
    userclicks::click(pageWidget(), {140, 60});

    EXPECT_EQ(penColourShownIn(windows().toolsWindow), green);
    EXPECT_EQ(penColourShownIn(windows().mainWindow->findChild<QWidget*>("colorBar")), green);
    // And the next stroke draws with it.
    clickTool("Paint Brush");
    // This stroke runs at y 100, below the square, so green found there comes from the brush.
    userclicks::drag(pageWidget(), {20, 100}, {100, 100});
    EXPECT_EQ(page().pixel(60, 100), green);
}

TEST_F(ToolState, APatternChosenInTheToolsWindowFillsTheNextFilledShape)
{
    QImage pattern(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixel(x, y, (x + y) % 2 ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
    // The picture has to be in place before the patterns are opened and the third one is chosen.
    ASSERT_TRUE(pattern.save(folder.file("bin/b3.bmp"), "BMP"));
    userclicks::clickControl(windows().toolsWindow->findChild<QWidget*>("patternsButton"));
    userclicks::clickControl(windows().toolsWindow->findChild<QWidget*>("patternThumb3"));
    userclicks::clickControl(windows().toolsWindow->findChild<QWidget*>("patternBackButton"));
    clickTool("Filled Rectangle");

    userclicks::drag(pageWidget(), {20, 20}, {100, 80});

    // The expected tile is counted from the page's corner: (30, 30) reads pattern pixel (6, 6),
    // which is blue, and its neighbour (31, 30) reads (7, 6), which is red.
    for (const QPoint p : {QPoint(30, 30), QPoint(31, 30), QPoint(64, 51), QPoint(90, 70)})
        EXPECT_EQ(page().pixel(p), pattern.pixel(p.x() % 8, p.y() % 8)) << p.x() << "," << p.y();
    EXPECT_EQ(page().pixel(150, 100), qRgb(255, 255, 255)) << "outside the shape";
}
