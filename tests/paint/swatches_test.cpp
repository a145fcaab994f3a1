// The colour swatches on the main window's colour bar: clicks with and
// without "Replace", the ".clrs" files through the colour-file buttons and
// the favourites panel with "bin/smpal.fle".
#include "paintfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QToolButton>

#include "app/information_dialog.h"
#include "paint/colorgrid.h"
#include "paint/swatchcontrol.h"
#include "platform/textfile.h"
#include "platform/ui/filedialog.h"

namespace {

QStringList numbers(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString::number(i + 1);
    return lines;
}

QStringList customColours()
{
    return mainWindow->swatches.toLines();
}

} // namespace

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
        mainWindow->swatches = SwatchColors();
        toolsWindow->forecolor = 0x000000;
        toolsWindow->backcolor = 0xFFFFFF;
        mainWindow->chkshe2->setChecked(c.replace);
        QTest::mouseClick(mainWindow->customSwatches[2], c.button);
        EXPECT_EQ(mainWindow->swatches.color(2), c.swatch) << c.replace << c.button;
        EXPECT_EQ(toolsWindow->forecolor, c.fore) << c.replace << c.button;
        EXPECT_EQ(toolsWindow->backcolor, c.back) << c.replace << c.button;
    }
    EXPECT_EQ(mainWindow->findChild<SwatchControl*>("sh3e2"), mainWindow->customSwatches[2]);

    // A system colour goes into the swatch as the colour it shows.
    toolsWindow->forecolor = platform::systemColor(platform::SystemColor::InfoBackground);
    QTest::mouseClick(mainWindow->customSwatches[0], Qt::LeftButton);
    EXPECT_EQ(mainWindow->swatches.color(0), platform::resolveColor(toolsWindow->forecolor));
    EXPECT_FALSE(platform::isSystemColor(mainWindow->swatches.color(0)));

    // The favourites follow their own "Replace".
    mainWindow->SpeedButton61->click();
    mainWindow->chkshe->setChecked(true);
    toolsWindow->backcolor = 0x00FF00;
    QTest::mouseClick(mainWindow->favouriteSwatches[8], Qt::RightButton);
    EXPECT_EQ(mainWindow->favourites.color(8), 0x00FF00u);
    mainWindow->chkshe->setChecked(false);
    QTest::mouseClick(mainWindow->favouriteSwatches[0], Qt::LeftButton);
    EXPECT_EQ(toolsWindow->forecolor, 0xFFFFFFu);
}

TEST_F(PaintTest, ColourFilesLoadOnlyWithSixteenLinesAndSaveAsDecimals)
{
    mainWindow->swatches = SwatchColors(); // the shipped "bin/pal.clrs" has its own
    const QString saved = folder.file("mine");
    platform::ui::primeFileDialog(saved); // no extension: ".clrs" is added
    mainWindow->SpeedButton56->click();
    const auto lines = platform::readLines(saved + ".clrs");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, customColours());
    EXPECT_EQ(lines->mid(0, 4), (QStringList{"16777215", "16777215", "255", "32768"}));

    const struct {
        int lineCount;
        bool taken;
    } cases[] = {{15, false}, {16, true}, {20, true}};
    for (const auto& c : cases) {
        mainWindow->swatches = SwatchColors();
        const QString file = folder.file(QStringLiteral("c%1.clrs").arg(c.lineCount));
        ASSERT_TRUE(platform::writeLines(file, numbers(c.lineCount)));
        platform::ui::primeFileDialog(file);
        mainWindow->SpeedButton62->click();
        EXPECT_EQ(customColours(), c.taken ? numbers(16) : SwatchColors().toLines()) << c.lineCount;
    }

    platform::ui::primeFileDialog(saved + ".clrs");
    mainWindow->SpeedButton62->click();
    EXPECT_EQ(customColours(), *lines);
}

TEST_F(PaintTest, FavouritesComeFromSmpalAndGoBackWhenThePanelCloses)
{
    const QString file = folder.file("bin/smpal.fle");
    ASSERT_TRUE(platform::writeLines(file, numbers(8)));
    mainWindow->SpeedButton61->click();
    EXPECT_TRUE(mainWindow->Panel6->isVisible());
    EXPECT_EQ(mainWindow->favourites.toLines(), QStringList(9, "16777215")); // eight lines are not enough

    mainWindow->SpeedButton63->click();
    EXPECT_FALSE(mainWindow->Panel6->isVisible());
    ASSERT_TRUE(platform::writeLines(file, numbers(9)));
    mainWindow->SpeedButton61->click();
    EXPECT_EQ(mainWindow->favourites.toLines(), numbers(9));

    mainWindow->favourites.setColor(4, 0xABCDEF);
    mainWindow->SpeedButton63->click();
    EXPECT_EQ(platform::readLines(file)->at(4), QString::number(0xABCDEF));
}

TEST_F(PaintTest, AFavouritesFileThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(QDir().mkpath(folder.file("bin/smpal.fle"))); // a folder in the way
    mainWindow->SpeedButton61->click();
    testenv::answerNextModal("okYesButton");
    mainWindow->SpeedButton63->click();
    EXPECT_EQ(informationDialog->line1Label->text(), "Unable to write to disk");
    EXPECT_FALSE(mainWindow->Panel6->isVisible());
}

TEST_F(PaintTest, WindowsColorsUncoversTheGridUntilTheSwatchesComeBack)
{
    EXPECT_TRUE(mainWindow->Panel4->isVisible());
    mainWindow->SpeedButton45->click();
    EXPECT_FALSE(mainWindow->Panel4->isVisible());
    EXPECT_TRUE(mainWindow->cogrid->isVisible());
    mainWindow->SpeedButton47->click();
    EXPECT_TRUE(mainWindow->Panel4->isVisible());
}

// Both colour ribbons, the Tools window's and the side panel's, are picked
// from by moving the mouse onto a colour and clicking it there.
TEST_F(PaintTest, RibbonClicksTakeTheColourUnderTheMouse)
{
    toolsWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolsWindow));
    mainWindow->CoolBar1->show();
    testenv::waitUntil([] { return false; }, 30);
    for (platform::ImageControl* ribbon : {toolsWindow->colourRibbon, mainWindow->Image6}) {
        ASSERT_TRUE(ribbon->isVisible()) << ribbon->objectName().toStdString();
        const struct {
            QPoint at;
            Qt::MouseButton button;
        } clicks[] = {{{10, 5}, Qt::LeftButton}, {{30, 20}, Qt::RightButton}, {{25, 12}, Qt::LeftButton}};
        for (const auto& c : clicks) {
            QWidget* window = ribbon->window();
            const QPoint inWindow = ribbon->mapTo(window, c.at);
            QWidget* under = window->childAt(inWindow);
            ASSERT_EQ(under, ribbon) << ribbon->objectName().toStdString();
            QTest::mouseMove(window, inWindow - QPoint(4, 4));
            QTest::mouseMove(under, c.at);
            QTest::mouseClick(under, c.button, {}, c.at);
            const platform::TColor shown = platform::fromQRgb(ribbon->bitmap().pixel(c.at));
            EXPECT_NE(shown, platform::systemColor(platform::SystemColor::ButtonFace));
            EXPECT_EQ(c.button == Qt::LeftButton ? toolsWindow->forecolor : toolsWindow->backcolor, shown)
                << ribbon->objectName().toStdString() << " at " << c.at.x() << "," << c.at.y();
        }
    }
}
