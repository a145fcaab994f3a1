// The logo stamp and its installation, the soft focus buttons, the Color Tint
// window and the Selected Colors window, driven by clicks on the real windows.
#include "testwindows.h"
#include "paint/page_area.h"
#include "model/page.h"
#include "paintfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include "modalanswers.h"
#include <QToolButton>

#include "app/information_dialog.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "paint/segmorph_about_box.h"
#include "paint/colormap.h"
#include "paint/color_tint_window.h"
#include "paint/polygon_options_window.h"
#include "paint/selected_colors_window.h"
#include "paint/softfocus.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/ui/filedialog.h"
#include "testpictures.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// Both carry full alpha, as QImage::pixel() returns an RGB32 pixel with alpha 0xFF; without it the
// comparisons below would fail on equal colours.
constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// Neighbouring pixels differ, so a shifted, cropped or filtered copy doesn't compare equal. The
// modulo keeps each channel at 0 to 249, so no pixel is white: (2, 1) gives 6, 5, 3.
QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 3) % 250, (y * 5) % 250, (x + y) % 250));
    return image;
}

// Puts the picture straight into the page view, without a file or a paste, and then has the page
// area refit itself to the new size.
void setPage(const QImage& picture)
{
    windows().pageArea->pageView()->setBitmap(picture);
    windows().pageArea->refitPage();
}

void putOnClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }

// Finds a button by its exact tooltip and returns the first match below the window. A miss is
// recorded with ADD_FAILURE, since the fatal ASSERT macros only compile in functions that return
// void.
QToolButton* buttonWithHintIn(QWidget* window, const char* hint)
{
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->toolTip() == QLatin1String(hint))
            return button;
    ADD_FAILURE() << "no button " << hint;
    return nullptr;
}

// Once the paste-intensity menu waits for a choice, chooses the named item.
void answerPopup(const QString& item)
{
    // Callers set this up before the click that opens the menu, because the choice has to be made
    // while the menu waits. A popup that isn't a menu is turned down with false.
    testenv::whenModalWaits([item](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        if (!menu)
            return false;
        // Looked up by object name, not by the text the user reads.
        QAction* action = menu->findChild<QAction*>(item);
        EXPECT_NE(action, nullptr) << item.toStdString();
        // Return triggers the active item, so the wanted action is made active before the key is
        // sent.
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        return true;
    });
}

// Triggers the install action with the answer already waiting. The answer is the object name of
// the dialog button to press, such as okYesButton.
void installLogo(const char* answer)
{
    testenv::answerNextModal(QLatin1String(answer));
    windows().pageArea->findChild<QAction*>(QStringLiteral("installLogoAction"))->trigger();
}

} // namespace

TEST_F(PaintTest, InstallYourLogoTakesPagesUpTo200Square)
{
    const QString logoFile = folder.file("bin/stamplogo.bmp");
    const QImage shipped = windows().segmorphAboutBox->logo();
    // 200x200 is still an allowed size, so in this round only the answer can be what keeps the
    // shipped logo.
    setPage(gradient(200, 200));
    for (const char* refusal : {"noButton", "cancelButton"}) {
        installLogo(refusal);
        EXPECT_EQ(windows().segmorphAboutBox->logo(), shipped) << refusal;
    }
    // The bytes on disk are the reference for the oversized attempt below. If the file can't be
    // opened this is just an empty array, and the ASSERT on the second open then ends the test
    // instead of comparing nothing with nothing.
    const QByteArray shippedFile = [&] {
        QFile f(logoFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // One pixel too wide, with the height exactly at the limit: a single side over 200 is enough
    // for the refusal, even after a yes.
    setPage(gradient(201, 200));
    testenv::answerNextModal(QStringLiteral("okYesButton")); // the question; the refusal gets installLogo's answer
    installLogo("okYesButton");
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Image size should be no larger than 200x200");
    EXPECT_EQ(windows().segmorphAboutBox->logo(), shipped);
    // The logo in the about box and the file are checked separately, because a refusal must leave
    // both alone.
    QFile unchanged(logoFile);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), shippedFile);
}

TEST_F(PaintTest, StampedLogoIsTheInstalledOneAndUndoTakesItBack)
{
    // The only black pixel is the last one, at (199, 199), so a logo cut short by a row or a
    // column would not compare equal. This also shows that exactly 200x200 is accepted.
    QImage logo = filled(200, 200, kWhite);
    logo.setPixel(199, 199, kBlack);
    setPage(logo);
    installLogo("okYesButton");
    EXPECT_EQ(windows().segmorphAboutBox->logo(), logo);
    const QImage saved = platform::readBmp(folder.file("bin/stamplogo.bmp"));
    // QImage's comparison also looks at the pixel format, so what the BMP reader returns is
    // converted to the RGB32 of the test pictures first.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), logo);

    setPage(filled(300, 250, kWhite));
    // Starts from an unmodified page, so that isModified() below can only be the work of the
    // stamp.
    windows().pageArea->page().markSaved();
    answerPopup(QStringLiteral("Pasteverydark1"));
    frameControl<QToolButton>("logoButton")->click();
    // Page and logo are white but for the logo's corner pixel. The point read is (278, 228), 22
    // pixels in from the right and bottom edges, and the chosen intensity leaves a dark grey of 67
    // there, not full black.
    EXPECT_EQ(page().pixel(300 - 22, 250 - 22), qRgb(67, 67, 67));
    EXPECT_TRUE(windows().pageArea->isModified());
    frameControl<QToolButton>("undoButton")->click();
    EXPECT_EQ(page(), filled(300, 250, kWhite));
}

// For each button the expected page is made by calling the filter function directly on a copy. The
// test therefore covers which filter a button runs, on what, and the state it leaves behind, but
// not the filter's arithmetic.
TEST_F(PaintTest, SoftFocusButtonsRunUnderATransientCodeWithUndo)
{
    const QImage picture = gradient(40, 30);
    // Two of the three buttons, Soften Light and Blur Image, are expected to give the same light
    // filter although they sit on different panels.
    const struct {
        QWidget* window;
        const char* hint;
        bool heavy;
    } cases[] = {
        {control(windows().toolsWindow, "gradientPanel"), "Heavy Soft Focus Filter", true},
        {control(windows().toolsWindow, "gradientPanel"), "Soften Light", false},
        {windows().mainWindow->findChild<QWidget*>(QStringLiteral("moreToolsPage")), "Blur Image", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        // Checked before use, since buttonWithHintIn searches the children of this window.
        ASSERT_NE(c.window, nullptr);
        // Every round starts from the unfiltered picture, so no result builds on the previous
        // button's.
        setPage(picture);
        // Any tool other than 0 would do here: the check for 0 after the click then shows that the
        // filter run has changed the tool.
        windows().toolsWindow->paintTools().setTool(5);
        buttonWithHintIn(c.window, c.hint)->click();
        // The copy shares its pixels only until the filter writes to it, so picture stays as it
        // was and can serve for the undo check.
        QImage want = picture;
        if (c.heavy)
            heavySoftFocus(want);
        else
            lightSoftFocus(want);
        EXPECT_EQ(page(), want);
        EXPECT_EQ(windows().toolsWindow->paintTools().tool(), 0);
        // The progress bar must be put away and back at 0 after the run, ready for the next job.
        EXPECT_TRUE(windows().pageArea->progressBar()->isHidden());
        EXPECT_EQ(windows().pageArea->progressBar()->value(), 0);
        frameControl<QToolButton>("undoButton")->click();
        EXPECT_EQ(page(), picture);
    }
}

TEST_F(PaintTest, TintTestPreviewsOnlyAndOkTintsThePageWithUndo)
{
    auto* clipModeCheck = control<QCheckBox>(windows().colorTint, "clipModeCheck");
    auto* redPercentSpin = control<QSpinBox>(windows().colorTint, "redPercentSpin");
    auto* greenPercentSpin = control<QSpinBox>(windows().colorTint, "greenPercentSpin");
    auto* bluePercentSpin = control<QSpinBox>(windows().colorTint, "bluePercentSpin");
    auto* offsetSpin = control<QSpinBox>(windows().colorTint, "offsetSpin");
    auto* testButton = control<QPushButton>(windows().colorTint, "testButton");
    auto* previewPicture = control<platform::ImageControl>(windows().colorTint, "previewPicture");
    auto* okButton = control<QPushButton>(windows().colorTint, "okButton");
    // Ends the test before any null pointer is used. The list's type is spelled out because the
    // compiler can't deduce one from pointers to different classes.
    for (QObject* c : std::initializer_list<QObject*>{clipModeCheck, redPercentSpin, greenPercentSpin, bluePercentSpin,
                                                      offsetSpin, testButton, previewPicture, okButton})
        ASSERT_NE(c, nullptr);
    // One white pixel in an otherwise even picture shows how the tint treats white.
    QImage picture = filled(600, 500, qRgb(100, 50, 20));
    picture.setPixel(0, 0, kWhite);
    setPage(picture);
    // Opened from this button the window works on the page, so clip mode has to be off.
    buttonWithHintIn(windows().mainWindow->findChild<QWidget*>(QStringLiteral("moreToolsPage")), "Clean up offwhite pixels")->click();
    ASSERT_TRUE(windows().colorTint->isVisible());
    EXPECT_FALSE(clipModeCheck->isChecked());
    redPercentSpin->setValue(100);
    greenPercentSpin->setValue(-100);
    bluePercentSpin->setValue(50);
    offsetSpin->setValue(5);
    testButton->click(); // Test
    EXPECT_EQ(previewPicture->bitmap().size(), QSize(110, 90));
    // Each channel gains its percentage of itself and then the offset. From (100, 50, 20): red 100
    // + 100 + 5 = 205, green 50 - 50 + 5 = 5, blue 20 + 10 + 5 = 35.
    EXPECT_EQ(previewPicture->bitmap().pixel(50, 50), qRgb(205, 5, 35));
    // Test changes the preview alone; the page waits for OK.
    EXPECT_EQ(page(), picture);

    okButton->click(); // OK
    EXPECT_FALSE(windows().colorTint->isVisible());
    // The far corner, well beyond the 110x90 of the preview, shows that OK tints the whole page.
    EXPECT_EQ(page().pixel(599, 499), qRgb(205, 5, 35));
    // White is left out of the tint. By the sums above its green would have dropped to 255 - 255 +
    // 5 = 5.
    EXPECT_EQ(page().pixel(0, 0), kWhite);
    // Closing the window swaps the preview for a 10x10 picture, so no old preview is left behind.
    EXPECT_EQ(previewPicture->bitmap().size(), QSize(10, 10));
    frameControl<QToolButton>("undoButton")->click();
    EXPECT_EQ(page(), picture);
}

// In clip mode the same window takes its picture from the clip, and OK hands the result on as a
// floating clip and through the clipboard, where it replaces the untinted one.
TEST_F(PaintTest, TintInClipModePastesTheTintedClip)
{
    auto* clipModeCheck = control<QCheckBox>(windows().colorTint, "clipModeCheck");
    auto* previewPicture = control<platform::ImageControl>(windows().colorTint, "previewPicture");
    auto* redPercentSpin = control<QSpinBox>(windows().colorTint, "redPercentSpin");
    auto* greenPercentSpin = control<QSpinBox>(windows().colorTint, "greenPercentSpin");
    auto* bluePercentSpin = control<QSpinBox>(windows().colorTint, "bluePercentSpin");
    auto* offsetSpin = control<QSpinBox>(windows().colorTint, "offsetSpin");
    auto* okButton = control<QPushButton>(windows().colorTint, "okButton");
    auto* cancelButton = control<QPushButton>(windows().colorTint, "cancelButton");
    for (QObject* c : std::initializer_list<QObject*>{clipModeCheck, previewPicture, redPercentSpin, greenPercentSpin,
                                                      bluePercentSpin, offsetSpin, okButton, cancelButton})
        ASSERT_NE(c, nullptr);
    setPage(filled(200, 150, kWhite));
    putOnClipboard(filled(30, 20, qRgb(100, 100, 100)));
    frameControl<QToolButton>("pasteWithOptionsButton")->click();
    ASSERT_TRUE(windows().colorTint->isVisible());
    EXPECT_TRUE(clipModeCheck->isChecked());
    EXPECT_EQ(previewPicture->bitmap(), filled(30, 20, qRgb(100, 100, 100)));
    // With all percentages at 0 only the offset acts: 100 - 40 = 60 in each channel.
    redPercentSpin->setValue(0);
    greenPercentSpin->setValue(0);
    bluePercentSpin->setValue(0);
    offsetSpin->setValue(-40);
    okButton->click();
    // OK also ends clip mode, so that the window doesn't stay tied to the clip.
    EXPECT_FALSE(clipModeCheck->isChecked());
    EXPECT_TRUE(windows().toolsWindow->paintTools().clipFloating());
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              filled(30, 20, qRgb(60, 60, 60)));
    EXPECT_TRUE(frameControl<QToolButton>("pasteToFileButton")->isEnabled());

    // The options of a special capture open the window on the clip, too.
    windows().pageArea->setClipBitmap(filled(5, 5, kBlack));
    windows().polygonOptions->setItemIndex(5);
    auto* optionsOk = control<QPushButton>(windows().polygonOptions, "okButton");
    ASSERT_NE(optionsOk, nullptr);
    optionsOk->click();
    EXPECT_TRUE(clipModeCheck->isChecked());
    EXPECT_EQ(previewPicture->bitmap(), filled(5, 5, kBlack));
    EXPECT_TRUE(windows().colorTint->isVisible());
    // Cancel ends clip mode just as OK does. Closing the window by its frame does not, as the last
    // test here shows.
    cancelButton->click(); // Cancel
    EXPECT_FALSE(clipModeCheck->isChecked());
    EXPECT_FALSE(windows().colorTint->isVisible());
}

// With the level at 0 the clean-up falls back to 8 and writes that into the spin box. The sum of
// the three channels decides: 3 x 254 = 762 turns white, 3 x 253 = 759 stays.
TEST_F(PaintTest, CleanUpWithoutALevelUsesEight)
{
    auto* offsetSpin = control<QSpinBox>(windows().colorTint, "offsetSpin");
    auto* cleanUpButton = control<QPushButton>(windows().colorTint, "cleanUpButton");
    for (QObject* c : std::initializer_list<QObject*>{offsetSpin, cleanUpButton})
        ASSERT_NE(c, nullptr);
    QImage picture = filled(4, 1, qRgb(254, 254, 254)); // 762: above 760
    picture.setPixel(1, 0, qRgb(253, 253, 253));         // 759: kept
    setPage(picture);
    // Shown directly, without the toolbar button; the clean-up works on the page, closes the
    // window and can be undone.
    windows().colorTint->show();
    offsetSpin->setValue(0);
    cleanUpButton->click();
    EXPECT_EQ(offsetSpin->value(), 8);
    EXPECT_EQ(page().pixel(0, 0), kWhite);
    EXPECT_EQ(page().pixel(1, 0), qRgb(253, 253, 253));
    EXPECT_FALSE(windows().colorTint->isVisible());
    frameControl<QToolButton>("undoButton")->click();
    EXPECT_EQ(page(), picture);
}

// The map holds one colour per pair of red and green, with green as x and red as y. Colours that
// differ only in blue therefore share a place and count once, and white isn't counted.
TEST_F(PaintTest, CaptureColorsCountsTheNextRectangleAndPicksFromTheMap)
{
    auto* colorCountSpin = control<QSpinBox>(windows().selectedColors, "colorCountSpin");
    auto* createPaletteButton = control<QPushButton>(windows().selectedColors, "createPaletteButton");
    auto* colorMap = control<platform::ImageControl>(windows().selectedColors, "colorMap");
    auto* closeButton = control<QPushButton>(windows().selectedColors, "closeButton");
    for (QObject* c : std::initializer_list<QObject*>{colorCountSpin, createPaletteButton, colorMap, closeButton})
        ASSERT_NE(c, nullptr);
    QImage picture = filled(60, 40, kWhite);
    picture.setPixel(10, 10, qRgb(10, 20, 30));
    // Has the red and green of the pixel to its left, so both fall on (20, 10) in the map. This
    // one, further right, is the one that stays.
    picture.setPixel(11, 10, qRgb(10, 20, 40));
    picture.setPixel(12, 10, qRgb(200, 100, 0));
    picture.setPixel(50, 30, qRgb(1, 2, 3)); // outside the capture
    setPage(picture);
    // The button arms the counting for a single capture and switches to tool 22, which the drag
    // then uses.
    frameControl<QToolButton>("captureColorsButton")->click();
    EXPECT_EQ(windows().toolsWindow->paintTools().tool(), 22);
    drag(QPoint(5, 5), QPoint(30, 20));
    ASSERT_TRUE(windows().selectedColors->isVisible());
    // Three coloured pixels lie in the rectangle, but the first two share a place in the map,
    // which leaves 2.
    EXPECT_EQ(colorCountSpin->value(), 2);
    EXPECT_TRUE(createPaletteButton->isEnabled());
    // The flag is used up by this capture; if it stayed set, the plain capture at the end would
    // count again.
    EXPECT_FALSE(windows().pageArea->countColoursNext);
    // After a counting capture the clip is only 2x2, not the size of the dragged rectangle.
    EXPECT_EQ(windows().pageArea->clipView()->bitmap().size(), QSize(2, 2));

    // The right button picks the background colour and the left one the foreground. Point (100,
    // 200) means green 100 and red 200, which is where (200, 100, 0) lies.
    QTest::mouseClick(colorMap, Qt::RightButton, {}, QPoint(100, 200));
    EXPECT_EQ(windows().toolsWindow->paintTools().backColour(), platform::makeTColor(200, 100, 0));
    QTest::mouseClick(colorMap, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(windows().toolsWindow->paintTools().foreColour(), platform::makeTColor(10, 20, 40));

    // A second capture without the button counts nothing.
    closeButton->click();
    EXPECT_FALSE(windows().selectedColors->isVisible());
    EXPECT_FALSE(createPaletteButton->isEnabled());
    // The same rectangle as before, so the only difference is that the button wasn't pressed.
    drag(QPoint(5, 5), QPoint(30, 20));
    EXPECT_FALSE(windows().selectedColors->isVisible());
}

TEST_F(PaintTest, CreatePaletteSavesTheStripAndGivesItToTheColourBar)
{
    auto* colorMap = control<platform::ImageControl>(windows().selectedColors, "colorMap");
    auto* colorCountSpin = control<QSpinBox>(windows().selectedColors, "colorCountSpin");
    auto* createPaletteButton = control<QPushButton>(windows().selectedColors, "createPaletteButton");
    for (QObject* c : std::initializer_list<QObject*>{colorMap, colorCountSpin, createPaletteButton})
        ASSERT_NE(c, nullptr);
    colorMap->setBitmap(filled(256, 256, kWhite));
    colorCountSpin->setValue(0);
    // Starts from an empty queue, so the count of 1 below can only be the dialog primed here and
    // not yet used.
    platform::ui::clearPrimedFileDialogs();
    platform::ui::primeFileDialog(folder.file("never.bmp"));
    // Enabled by hand, because click() does nothing on a disabled button and the check for a count
    // of 0 would never be reached.
    createPaletteButton->setEnabled(true);
    createPaletteButton->click();
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 1); // no dialog with nothing counted
    // The unused answer has to go, or the next dialog would be given never.bmp.
    platform::ui::clearPrimedFileDialogs();

    QImage map = filled(256, 256, kWhite);
    // Placed by the map's rule: x is the green 4 and y the red 9.
    map.setPixel(4, 9, qRgb(9, 4, 77));
    colorMap->setBitmap(map);
    windows().selectedColors->showCount(1);
    platform::ui::primeFileDialog(folder.file("strip.bmp"));
    createPaletteButton->click();
    const QImage strip = windows().mainWindow->findChild<platform::ImageControl*>("colourRibbon")->bitmap();
    EXPECT_EQ(strip, paletteStrip(map, 1));
    // The line above compares with the same function that builds strips, so one pixel is also
    // checked against the plain colour.
    EXPECT_EQ(strip.pixel(2, 12), qRgb(9, 4, 77));
    const QImage saved = platform::readBmp(folder.file("strip.bmp"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), strip);
    EXPECT_TRUE(windows().pageArea->progressBar()->isHidden());
}

TEST_F(PaintTest, ColourMapSavesAsBitmapAndOpensRecounted)
{
    auto* colorMap = control<platform::ImageControl>(windows().selectedColors, "colorMap");
    auto* saveButton = control<QToolButton>(windows().selectedColors, "saveButton");
    auto* openButton = control<QToolButton>(windows().selectedColors, "openButton");
    auto* colorCountSpin = control<QSpinBox>(windows().selectedColors, "colorCountSpin");
    auto* copyButton = control<QToolButton>(windows().selectedColors, "copyButton");
    for (QObject* c : std::initializer_list<QObject*>{colorMap, saveButton, openButton, colorCountSpin, copyButton})
        ASSERT_NE(c, nullptr);
    // Both colours sit where their green and red put them, so this is a map that a count could
    // have made.
    QImage map = filled(256, 256, kWhite);
    map.setPixel(1, 2, qRgb(2, 1, 0));
    map.setPixel(3, 4, qRgb(4, 3, 0));
    colorMap->setBitmap(map);
    platform::ui::primeFileDialog(folder.file("mine.png"));
    saveButton->click();
    // A name that doesn't end in .bmp gets it added, and the content is a BMP whatever the chosen
    // ending: mine.png becomes mine.png.bmp.
    const QImage saved = platform::readBmp(folder.file("mine.png.bmp"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), map);

    // A picture of colours opens as the map of its colours.
    QImage colours = filled(3, 2, kWhite);
    colours.setPixel(0, 0, qRgb(50, 60, 70));
    colours.setPixel(1, 1, qRgb(50, 61, 70));
    ASSERT_TRUE(platform::writeBmp(colours, folder.file("colours.bmp")));
    platform::ui::primeFileDialog(folder.file("colours.bmp"));
    openButton->click();
    EXPECT_EQ(colorCountSpin->value(), 2);
    // Green 61 is the x and red 50 the y. The two colours share their red, so they lie side by
    // side in one row, at x 60 and 61.
    EXPECT_EQ(colorMap->bitmap().pixel(61, 50), qRgb(50, 61, 70));
    EXPECT_TRUE(windows().selectedColors->isVisible());

    // Cancelled, the map is recounted as it stands.
    colorCountSpin->setValue(99);
    platform::ui::primeFileDialog(QString());
    openButton->click();
    EXPECT_EQ(colorCountSpin->value(), 2);

    copyButton->click();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              colorMap->bitmap());
}

// Browse takes the file currently selected in the image browser, so the test has to fill and
// select there first. The picture then reaches the clip, the preview and the clipboard.
TEST_F(PaintTest, TintBrowseLoadsTheBrowsersFileIntoTheClipInClipMode)
{
    auto* browseButton = control<QPushButton>(windows().colorTint, "browseButton");
    auto* clipModeCheck = control<QCheckBox>(windows().colorTint, "clipModeCheck");
    auto* previewPicture = control<platform::ImageControl>(windows().colorTint, "previewPicture");
    for (QObject* c : std::initializer_list<QObject*>{browseButton, clipModeCheck, previewPicture})
        ASSERT_NE(c, nullptr);
    QImage picture = gradient(12, 9);
    QDir(folder.path()).mkdir("pics");
    ASSERT_TRUE(platform::writeBmp(picture, folder.file("pics/one.bmp")));
    // Set only after the file is written, so that the list read from the folder includes it.
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("pics"));
    ASSERT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->count(), 1);
    control<QListWidget>(windows().imageBrowser, "fileList")->setCurrentRow(0);

    windows().colorTint->show();
    browseButton->click();
    EXPECT_TRUE(clipModeCheck->isChecked());
    EXPECT_EQ(windows().pageArea->clipView()->bitmap(), picture);
    EXPECT_EQ(previewPicture->bitmap(), picture);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
    // Closing by the frame resets the preview but is not a Cancel, which would have ended clip
    // mode.
    windows().colorTint->close(); // by the frame: clip mode stays
    EXPECT_TRUE(clipModeCheck->isChecked());
    EXPECT_EQ(previewPicture->bitmap().size(), QSize(10, 10));
}
