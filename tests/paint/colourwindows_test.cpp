// The logo stamp and its installation, the soft focus buttons, the Color Tint
// window and the Selected Colors window, driven by clicks on the real windows.
#include "paint/page_area.h"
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
#include <QTimer>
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
#include "windowcontrol.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 3) % 250, (y * 5) % 250, (x + y) % 250));
    return image;
}

void setPage(const QImage& picture)
{
    pageArea->pageView()->setBitmap(picture);
    pageArea->refitPage();
}

void putOnClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }

QToolButton* buttonWithHintIn(QWidget* window, const char* hint)
{
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->toolTip() == QLatin1String(hint))
            return button;
    ADD_FAILURE() << "no button " << hint;
    return nullptr;
}

// Once the paste-intensity menu is up, chooses the named item.
void answerPopup(const QString& item)
{
    QTimer::singleShot(50, [item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* action = menu->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr);
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

void installLogo(const char* answer)
{
    testenv::answerNextModal(QLatin1String(answer));
    pageArea->findChild<QAction*>(QStringLiteral("installLogoAction"))->trigger();
}

} // namespace

TEST_F(PaintTest, InstallYourLogoTakesPagesUpTo200Square)
{
    const QString logoFile = folder.file("bin/stamplogo.bmp");
    const QImage shipped = segmorphAboutBox->logoPicture->bitmap();
    setPage(gradient(200, 200));
    for (const char* refusal : {"noButton", "cancelButton"}) {
        installLogo(refusal);
        EXPECT_EQ(segmorphAboutBox->logoPicture->bitmap(), shipped) << refusal;
    }
    const QByteArray shippedFile = [&] {
        QFile f(logoFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    setPage(gradient(201, 200));
    QTimer::singleShot(400, [] { testenv::answerNextModal(QStringLiteral("okYesButton")); }); // the refusal
    installLogo("okYesButton");
    EXPECT_EQ(informationDialog->line1Label->text(), "Image size should be no larger than 200x200");
    EXPECT_EQ(segmorphAboutBox->logoPicture->bitmap(), shipped);
    QFile unchanged(logoFile);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), shippedFile);
}

TEST_F(PaintTest, StampedLogoIsTheInstalledOneAndUndoTakesItBack)
{
    QImage logo = filled(200, 200, kWhite);
    logo.setPixel(199, 199, kBlack);
    setPage(logo);
    installLogo("okYesButton");
    EXPECT_EQ(segmorphAboutBox->logoPicture->bitmap(), logo);
    const QImage saved = platform::readBmp(folder.file("bin/stamplogo.bmp"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), logo);

    setPage(filled(300, 250, kWhite));
    pageArea->setModified(false);
    answerPopup(QStringLiteral("Pasteverydark1"));
    mainWindow->logoButton->click();
    EXPECT_EQ(page().pixel(300 - 22, 250 - 22), qRgb(67, 67, 67));
    EXPECT_TRUE(pageArea->isModified());
    mainWindow->undoButton->click();
    EXPECT_EQ(page(), filled(300, 250, kWhite));
}

TEST_F(PaintTest, SoftFocusButtonsRunUnderATransientCodeWithUndo)
{
    const QImage picture = gradient(40, 30);
    const struct {
        QWidget* window;
        const char* hint;
        bool heavy;
    } cases[] = {
        {toolsWindow->gradientPanel, "Heavy Soft Focus Filter", true},
        {toolsWindow->gradientPanel, "Soften Light", false},
        {mainWindow->findChild<QWidget*>(QStringLiteral("moreToolsPage")), "Blur Image", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        setPage(picture);
        toolsWindow->toolcode = 5;
        buttonWithHintIn(c.window, c.hint)->click();
        QImage want = picture;
        if (c.heavy)
            doblend(want);
        else
            doblend2(want);
        EXPECT_EQ(page(), want);
        EXPECT_EQ(toolsWindow->toolcode, 0);
        EXPECT_TRUE(pageArea->progressBar()->isHidden());
        EXPECT_EQ(pageArea->progressBar()->value(), 0);
        mainWindow->undoButton->click();
        EXPECT_EQ(page(), picture);
    }
}

TEST_F(PaintTest, TintTestPreviewsOnlyAndOkTintsThePageWithUndo)
{
    QImage picture = filled(600, 500, qRgb(100, 50, 20));
    picture.setPixel(0, 0, kWhite);
    setPage(picture);
    buttonWithHintIn(mainWindow->findChild<QWidget*>(QStringLiteral("moreToolsPage")), "Clean up offwhite pixels")->click();
    ASSERT_TRUE(colorTint->isVisible());
    EXPECT_FALSE(colorTint->clipModeCheck->isChecked());
    colorTint->redPercentSpin->setValue(100);
    colorTint->greenPercentSpin->setValue(-100);
    colorTint->bluePercentSpin->setValue(50);
    colorTint->offsetSpin->setValue(5);
    colorTint->testButton->click(); // Test
    EXPECT_EQ(colorTint->previewPicture->bitmap().size(), QSize(110, 90));
    EXPECT_EQ(colorTint->previewPicture->bitmap().pixel(50, 50), qRgb(205, 5, 35));
    EXPECT_EQ(page(), picture);

    colorTint->okButton->click(); // OK
    EXPECT_FALSE(colorTint->isVisible());
    EXPECT_EQ(page().pixel(599, 499), qRgb(205, 5, 35));
    EXPECT_EQ(page().pixel(0, 0), kWhite);
    EXPECT_EQ(colorTint->previewPicture->bitmap().size(), QSize(10, 10));
    mainWindow->undoButton->click();
    EXPECT_EQ(page(), picture);
}

TEST_F(PaintTest, TintInClipModePastesTheTintedClip)
{
    setPage(filled(200, 150, kWhite));
    putOnClipboard(filled(30, 20, qRgb(100, 100, 100)));
    mainWindow->pasteWithOptionsButton->click();
    ASSERT_TRUE(colorTint->isVisible());
    EXPECT_TRUE(colorTint->clipModeCheck->isChecked());
    EXPECT_EQ(colorTint->previewPicture->bitmap(), filled(30, 20, qRgb(100, 100, 100)));
    colorTint->redPercentSpin->setValue(0);
    colorTint->greenPercentSpin->setValue(0);
    colorTint->bluePercentSpin->setValue(0);
    colorTint->offsetSpin->setValue(-40);
    colorTint->okButton->click();
    EXPECT_FALSE(colorTint->clipModeCheck->isChecked());
    EXPECT_TRUE(toolsWindow->pasting);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              filled(30, 20, qRgb(60, 60, 60)));
    EXPECT_TRUE(mainWindow->pasteToFileButton->isEnabled());

    // The options of a special capture open the window on the clip, too.
    pageArea->setClipBitmap(filled(5, 5, kBlack));
    polygonOptions->setItemIndex(5);
    polygonOptions->okButton->click();
    EXPECT_TRUE(colorTint->clipModeCheck->isChecked());
    EXPECT_EQ(colorTint->previewPicture->bitmap(), filled(5, 5, kBlack));
    EXPECT_TRUE(colorTint->isVisible());
    colorTint->cancelButton->click(); // Cancel
    EXPECT_FALSE(colorTint->clipModeCheck->isChecked());
    EXPECT_FALSE(colorTint->isVisible());
}

TEST_F(PaintTest, CleanUpWithoutALevelUsesEight)
{
    QImage picture = filled(4, 1, qRgb(254, 254, 254)); // 762: above 760
    picture.setPixel(1, 0, qRgb(253, 253, 253));         // 759: kept
    setPage(picture);
    colorTint->show();
    colorTint->offsetSpin->setValue(0);
    colorTint->cleanUpButton->click();
    EXPECT_EQ(colorTint->offsetSpin->value(), 8);
    EXPECT_EQ(page().pixel(0, 0), kWhite);
    EXPECT_EQ(page().pixel(1, 0), qRgb(253, 253, 253));
    EXPECT_FALSE(colorTint->isVisible());
    mainWindow->undoButton->click();
    EXPECT_EQ(page(), picture);
}

TEST_F(PaintTest, CaptureColorsCountsTheNextRectangleAndPicksFromTheMap)
{
    QImage picture = filled(60, 40, kWhite);
    picture.setPixel(10, 10, qRgb(10, 20, 30));
    picture.setPixel(11, 10, qRgb(10, 20, 40));
    picture.setPixel(12, 10, qRgb(200, 100, 0));
    picture.setPixel(50, 30, qRgb(1, 2, 3)); // outside the capture
    setPage(picture);
    mainWindow->captureColorsButton->click();
    EXPECT_EQ(toolsWindow->toolcode, 22);
    drag(QPoint(5, 5), QPoint(30, 20));
    ASSERT_TRUE(selectedColors->isVisible());
    EXPECT_EQ(selectedColors->colorCountSpin->value(), 2);
    EXPECT_TRUE(selectedColors->createPaletteButton->isEnabled());
    EXPECT_FALSE(pageArea->countColoursNext);
    EXPECT_EQ(pageArea->clipView()->bitmap().size(), QSize(2, 2));

    QTest::mouseClick(selectedColors->colorMap, Qt::RightButton, {}, QPoint(100, 200));
    EXPECT_EQ(toolsWindow->backcolor, platform::makeTColor(200, 100, 0));
    QTest::mouseClick(selectedColors->colorMap, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(toolsWindow->forecolor, platform::makeTColor(10, 20, 40));

    // A second capture without the button counts nothing.
    selectedColors->closeButton->click();
    EXPECT_FALSE(selectedColors->isVisible());
    EXPECT_FALSE(selectedColors->createPaletteButton->isEnabled());
    drag(QPoint(5, 5), QPoint(30, 20));
    EXPECT_FALSE(selectedColors->isVisible());
}

TEST_F(PaintTest, CreatePaletteSavesTheStripAndGivesItToTheColourBar)
{
    selectedColors->colorMap->setBitmap(filled(256, 256, kWhite));
    selectedColors->colorCountSpin->setValue(0);
    platform::ui::clearPrimedFileDialogs();
    platform::ui::primeFileDialog(folder.file("never.bmp"));
    selectedColors->createPaletteButton->setEnabled(true);
    selectedColors->createPaletteButton->click();
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 1); // no dialog with nothing counted
    platform::ui::clearPrimedFileDialogs();

    QImage map = filled(256, 256, kWhite);
    map.setPixel(4, 9, qRgb(9, 4, 77));
    selectedColors->colorMap->setBitmap(map);
    selectedColors->showCount(1);
    platform::ui::primeFileDialog(folder.file("strip.bmp"));
    selectedColors->createPaletteButton->click();
    const QImage strip = mainWindow->findChild<platform::ImageControl*>("colourRibbon")->bitmap();
    EXPECT_EQ(strip, paletteStrip(map, 1));
    EXPECT_EQ(strip.pixel(2, 12), qRgb(9, 4, 77));
    const QImage saved = platform::readBmp(folder.file("strip.bmp"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), strip);
    EXPECT_TRUE(pageArea->progressBar()->isHidden());
}

TEST_F(PaintTest, ColourMapSavesAsBitmapAndOpensRecounted)
{
    QImage map = filled(256, 256, kWhite);
    map.setPixel(1, 2, qRgb(2, 1, 0));
    map.setPixel(3, 4, qRgb(4, 3, 0));
    selectedColors->colorMap->setBitmap(map);
    platform::ui::primeFileDialog(folder.file("mine.png"));
    selectedColors->saveButton->click();
    const QImage saved = platform::readBmp(folder.file("mine.png.bmp"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), map);

    // A picture of colours opens as the map of its colours.
    QImage colours = filled(3, 2, kWhite);
    colours.setPixel(0, 0, qRgb(50, 60, 70));
    colours.setPixel(1, 1, qRgb(50, 61, 70));
    ASSERT_TRUE(platform::writeBmp(colours, folder.file("colours.bmp")));
    platform::ui::primeFileDialog(folder.file("colours.bmp"));
    selectedColors->openButton->click();
    EXPECT_EQ(selectedColors->colorCountSpin->value(), 2);
    EXPECT_EQ(selectedColors->colorMap->bitmap().pixel(61, 50), qRgb(50, 61, 70));
    EXPECT_TRUE(selectedColors->isVisible());

    // Cancelled, the map is recounted as it stands.
    selectedColors->colorCountSpin->setValue(99);
    platform::ui::primeFileDialog(QString());
    selectedColors->openButton->click();
    EXPECT_EQ(selectedColors->colorCountSpin->value(), 2);

    selectedColors->copyButton->click();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              selectedColors->colorMap->bitmap());
}

TEST_F(PaintTest, TintBrowseLoadsTheBrowsersFileIntoTheClipInClipMode)
{
    QImage picture = gradient(12, 9);
    QDir(folder.path()).mkdir("pics");
    ASSERT_TRUE(platform::writeBmp(picture, folder.file("pics/one.bmp")));
    control<FolderListBox>(imageBrowser, "folderList")->setDirectory(folder.file("pics"));
    ASSERT_EQ(control<QListWidget>(imageBrowser, "fileList")->count(), 1);
    control<QListWidget>(imageBrowser, "fileList")->setCurrentRow(0);

    colorTint->show();
    colorTint->browseButton->click();
    EXPECT_TRUE(colorTint->clipModeCheck->isChecked());
    EXPECT_EQ(pageArea->clipView()->bitmap(), picture);
    EXPECT_EQ(colorTint->previewPicture->bitmap(), picture);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
    colorTint->close(); // by the frame: clip mode stays
    EXPECT_TRUE(colorTint->clipModeCheck->isChecked());
    EXPECT_EQ(colorTint->previewPicture->bitmap().size(), QSize(10, 10));
}
