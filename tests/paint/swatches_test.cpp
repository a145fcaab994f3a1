// The colour swatches on the main window's colour bar: clicks with and
// without "Replace", the ".clrs" files through the colour-file buttons and
// the favourites panel with "bin/smpal.fle".
#include "testwindows.h"
#include "paintfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QToolButton>

#include "app/information_dialog.h"
#include "paint/color_bar.h"
#include "paint/colorgrid.h"
#include "paint/swatchcontrol.h"
#include "platform/textfile.h"
#include "platform/ui/filedialog.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// Gives "1" to the count as decimal lines. No two lines are alike, so a list loaded in the wrong
// order or cut short cannot pass for the right one.
QStringList numbers(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString::number(i + 1);
    return lines;
}

// Looked up afresh at each call, so no pointer is kept from one test to the next.
ColorBar* colorBar()
{
    return windows().mainWindow->findChild<ColorBar*>("colorBar");
}

// The search starts at the colour bar, so a control of the same name elsewhere in the main window
// is not found. A wrong name or type gives null, which the callers use unchecked.
template <class Control>
Control* onColorBar(const char* name)
{
    return colorBar()->findChild<Control*>(name);
}

// The same decimal lines that the colour files hold, so a list can be compared directly with what
// was read or written.
QStringList customColours()
{
    return colorBar()->customColours().toLines();
}

} // namespace

// Without "Replace" a click copies the swatch to the foreground (left) or background (right); with
// it the copy runs the other way. Colours have red in the low byte, so 0x0000FF is red.
TEST_F(PaintTest, SwatchClicksPickOrStoreColoursByButtonAndReplace)
{
    const struct {
        bool replace;
        Qt::MouseButton button;
        platform::TColor swatch, fore, back; // after the click on swatch 3 (red)
    } cases[] = {
        {false, Qt::LeftButton, 0x0000FF, 0x0000FF, 0xFFFFFF},
        {false, Qt::RightButton, 0x0000FF, 0x000000, 0x0000FF},
        {true, Qt::LeftButton, 0x000000, 0x000000, 0xFFFFFF},
        {true, Qt::RightButton, 0xFFFFFF, 0x000000, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        // A round with "Replace" overwrites the swatch, so swatches and both tool colours are set
        // back before each click.
        colorBar()->customColours() = SwatchColors();
        windows().toolsWindow->paintTools().setForeColour(0x000000);
        windows().toolsWindow->paintTools().setBackColour(0xFFFFFF);
        onColorBar<QCheckBox>("replaceCustomCheck")->setChecked(c.replace);
        QTest::mouseClick(onColorBar<SwatchControl>("customSwatch3"), c.button);
        // Swatch names count from 1 and the stored colours from 0, so "customSwatch3" is colour 2.
        EXPECT_EQ(colorBar()->customColours().color(2), c.swatch) << c.replace << c.button;
        EXPECT_EQ(windows().toolsWindow->paintTools().foreColour(), c.fore) << c.replace << c.button;
        EXPECT_EQ(windows().toolsWindow->paintTools().backColour(), c.back) << c.replace << c.button;
    }

    // A system colour goes into the swatch as the colour it shows.
    windows().toolsWindow->paintTools().setForeColour(platform::systemColor(platform::SystemColor::InfoBackground));
    // "Replace" is still checked from the last row of the table, so this click stores the
    // foreground rather than picking the swatch.
    QTest::mouseClick(onColorBar<SwatchControl>("customSwatch1"), Qt::LeftButton);
    EXPECT_EQ(colorBar()->customColours().color(0), platform::resolveColor(windows().toolsWindow->paintTools().foreColour()));
    // The stored value must be a plain colour, no longer a reference to a system colour.
    EXPECT_FALSE(platform::isSystemColor(colorBar()->customColours().color(0)));

    // The favourites follow their own "Replace".
    onColorBar<QToolButton>("favouritesButton")->click();
    onColorBar<QCheckBox>("replaceFavouriteCheck")->setChecked(true);
    windows().toolsWindow->paintTools().setBackColour(0x00FF00);
    QTest::mouseClick(onColorBar<SwatchControl>("favouriteSwatch9"), Qt::RightButton);
    // "favouriteSwatch9" is colour 8, and the right button stores the background, here green.
    EXPECT_EQ(colorBar()->favouriteColours().color(8), 0x00FF00u);
    onColorBar<QCheckBox>("replaceFavouriteCheck")->setChecked(false);
    QTest::mouseClick(onColorBar<SwatchControl>("favouriteSwatch1"), Qt::LeftButton);
    // The custom swatches' "Replace" is still checked while the favourites' is off, so a pick here
    // shows that the two boxes do not affect each other.
    EXPECT_EQ(windows().toolsWindow->paintTools().foreColour(), 0xFFFFFFu);
}

// Saves the default colours, tries files of three lengths, then loads the saved file back to close
// the round trip.
TEST_F(PaintTest, ColourFilesLoadOnlyWithSixteenLinesAndSaveAsDecimals)
{
    colorBar()->customColours() = SwatchColors(); // the shipped "bin/pal.clrs" has its own
    const QString saved = folder.file("mine");
    // The dialog's answer has to be set before the click that opens it.
    platform::ui::primeFileDialog(saved); // no extension: ".clrs" is added
    onColorBar<QToolButton>("saveColoursButton")->click();
    const auto lines = platform::readLines(saved + ".clrs");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, customColours());
    // The numbers are the colour values with red in the low byte: 0xFFFFFF is 16777215, pure red
    // 0x0000FF is 255 and the green 0x008000 is 32768.
    EXPECT_EQ(lines->mid(0, 4), (QStringList{"16777215", "16777215", "255", "32768"}));

    // Fifteen lines are one too few and change nothing; of twenty lines the first sixteen are used
    // and the rest ignored.
    const struct {
        int lineCount;
        bool taken;
    } cases[] = {{15, false}, {16, true}, {20, true}};
    for (const auto& c : cases) {
        // Back to the defaults, so a refused file shows as defaults and not as the colours of the
        // round before.
        colorBar()->customColours() = SwatchColors();
        const QString file = folder.file(QStringLiteral("c%1.clrs").arg(c.lineCount));
        ASSERT_TRUE(platform::writeLines(file, numbers(c.lineCount)));
        platform::ui::primeFileDialog(file);
        onColorBar<QToolButton>("loadColoursButton")->click();
        EXPECT_EQ(customColours(), c.taken ? numbers(16) : SwatchColors().toLines()) << c.lineCount;
    }

    platform::ui::primeFileDialog(saved + ".clrs");
    onColorBar<QToolButton>("loadColoursButton")->click();
    // The last round left the colours at 1 to 16, so the defaults can be here only because the
    // saved file was really loaded.
    EXPECT_EQ(customColours(), *lines);
}

// Opening the panel reads the file and closing it writes the nine colours back, so the test
// changes the file only while the panel is closed.
TEST_F(PaintTest, FavouritesComeFromSmpalAndGoBackWhenThePanelCloses)
{
    const QString file = folder.file("bin/smpal.fle");
    ASSERT_TRUE(platform::writeLines(file, numbers(8)));
    onColorBar<QToolButton>("favouritesButton")->click();
    EXPECT_TRUE(onColorBar<QWidget>("favouritesPanel")->isVisible());
    // A short file is dropped as a whole: the eight colours it does hold are not used and all nine
    // stay white.
    EXPECT_EQ(colorBar()->favouriteColours().toLines(), QStringList(9, "16777215")); // eight lines are not enough

    onColorBar<QToolButton>("closeFavouritesButton")->click();
    EXPECT_FALSE(onColorBar<QWidget>("favouritesPanel")->isVisible());
    // Written after the close, because closing stores the current favourites and would overwrite
    // lines written earlier.
    ASSERT_TRUE(platform::writeLines(file, numbers(9)));
    onColorBar<QToolButton>("favouritesButton")->click();
    EXPECT_EQ(colorBar()->favouriteColours().toLines(), numbers(9));

    colorBar()->favouriteColours().setColor(4, 0xABCDEF);
    onColorBar<QToolButton>("closeFavouritesButton")->click();
    // Colour 4 is the fifth line, written in decimal: 0xABCDEF becomes 11259375.
    EXPECT_EQ(platform::readLines(file)->at(4), QString::number(0xABCDEF));
}

TEST_F(PaintTest, AFavouritesFileThatCannotBeWrittenIsReported)
{
    // A directory with the file's own name makes opening it for writing fail on any platform and
    // for any user.
    ASSERT_TRUE(QDir().mkpath(folder.file("bin/smpal.fle"))); // a folder in the way
    onColorBar<QToolButton>("favouritesButton")->click();
    // Arranged before the click, since the message is modal and the click does not return until it
    // is answered.
    testenv::answerNextModal("okYesButton");
    onColorBar<QToolButton>("closeFavouritesButton")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Unable to write to disk");
    // The failed write is reported but does not keep the panel open.
    EXPECT_FALSE(onColorBar<QWidget>("favouritesPanel")->isVisible());
}

// isVisible() stays true for a widget that is merely covered by another, so the test also asks
// that the swatch panel itself is hidden.
TEST_F(PaintTest, WindowsColorsUncoversTheGridUntilTheSwatchesComeBack)
{
    EXPECT_TRUE(onColorBar<QWidget>("customSwatchPanel")->isVisible());
    onColorBar<QToolButton>("colourGridButton")->click();
    EXPECT_FALSE(onColorBar<QWidget>("customSwatchPanel")->isVisible());
    EXPECT_TRUE(onColorBar<ColorGrid>("colourGrid")->isVisible());
    onColorBar<QToolButton>("customColoursButton")->click();
    EXPECT_TRUE(onColorBar<QWidget>("customSwatchPanel")->isVisible());
}

// Both colour ribbons, the Tools window's and the side panel's, are picked
// from by moving the mouse onto a colour and clicking it there.
TEST_F(PaintTest, RibbonClicksTakeTheColourUnderTheMouse)
{
    windows().toolsWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().toolsWindow));
    frameControl<QFrame>("sidePanel")->show();
    // The condition is never true, so this uses up its whole time limit and lets the side panel
    // settle before positions are taken.
    testenv::waitUntil([] { return false; }, 30);
    // Two different widgets carry the name "colourRibbon"; they are told apart by the window
    // searched.
    for (platform::ImageControl* ribbon : {control<platform::ImageControl>(windows().toolsWindow, "colourRibbon"), windows().mainWindow->findChild<platform::ImageControl*>("colourRibbon")}) {
        ASSERT_NE(ribbon, nullptr);
        ASSERT_TRUE(ribbon->isVisible()) << ribbon->objectName().toStdString();
        const struct {
            QPoint at;
            Qt::MouseButton button;
        } clicks[] = {{{10, 5}, Qt::LeftButton}, {{30, 20}, Qt::RightButton}, {{25, 12}, Qt::LeftButton}};
        for (const auto& c : clicks) {
            QWidget* window = ribbon->window();
            const QPoint inWindow = ribbon->mapTo(window, c.at);
            QWidget* under = window->childAt(inWindow);
            // The events below are sent straight to this widget, so it must first be shown that
            // nothing lies over the ribbon at that point.
            ASSERT_EQ(under, ribbon) << ribbon->objectName().toStdString();
            // The pointer first rests a little off the target, so the next move is a real change
            // of position.
            QTest::mouseMove(window, inWindow - QPoint(4, 4));
            QTest::mouseMove(under, c.at);
            QTest::mouseClick(under, c.button, {}, c.at);
            // The expected colour is read from the ribbon's own picture and converted, as QRgb
            // keeps red in the high byte and TColor in the low one.
            const platform::TColor shown = platform::fromQRgb(ribbon->bitmap().pixel(c.at));
            EXPECT_NE(shown, platform::systemColor(platform::SystemColor::ButtonFace));
            EXPECT_EQ(c.button == Qt::LeftButton ? windows().toolsWindow->paintTools().foreColour() : windows().toolsWindow->paintTools().backColour(), shown)
                << ribbon->objectName().toStdString() << " at " << c.at.x() << "," << c.at.y();
        }
    }
}
