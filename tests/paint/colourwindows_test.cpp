// The logo stamp and its installation, the soft focus buttons, the Color Tint
// window and the Selected Colors window, driven by clicks on the real windows.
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

#include "app/mydialog1.h"
#include "browser/folderlistbox.h"
#include "browser/picform1.h"
#include "paint/aboutform.h"
#include "paint/colormap.h"
#include "paint/colortint1.h"
#include "paint/options1.h"
#include "paint/palettecolorsfrm.h"
#include "paint/softfocus.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/ui/filedialog.h"
#include "testpictures.h"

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
    Pbook1->ptbox1->setBitmap(picture);
    Pbook1->initpages();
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
    Pbook1->InstallYourLogo1->trigger();
}

} // namespace

TEST_F(PaintTest, InstallYourLogoTakesPagesUpTo200Square)
{
    const QString logoFile = folder.file("bin/stamplogo.bmp");
    const QImage shipped = aboutform->Image1->bitmap();
    setPage(gradient(200, 200));
    for (const char* refusal : {"b2", "b3"}) {
        installLogo(refusal);
        EXPECT_EQ(aboutform->Image1->bitmap(), shipped) << refusal;
    }
    const QByteArray shippedFile = [&] {
        QFile f(logoFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    setPage(gradient(201, 200));
    QTimer::singleShot(400, [] { testenv::answerNextModal(QStringLiteral("b1")); }); // the refusal
    installLogo("b1");
    EXPECT_EQ(mydialog1->l1->text(), "Image size should be no larger than 200x200");
    EXPECT_EQ(aboutform->Image1->bitmap(), shipped);
    QFile unchanged(logoFile);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), shippedFile);
}

TEST_F(PaintTest, StampedLogoIsTheInstalledOneAndUndoTakesItBack)
{
    QImage logo = filled(200, 200, kWhite);
    logo.setPixel(199, 199, kBlack);
    setPage(logo);
    installLogo("b1");
    EXPECT_EQ(aboutform->Image1->bitmap(), logo);
    const QImage saved = platform::readBmp(folder.file("bin/stamplogo.bmp"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), logo);

    setPage(filled(300, 250, kWhite));
    Pbook1->pagemodified = false;
    answerPopup(QStringLiteral("Pasteverydark1"));
    Pbook1->SpeedButton57->click();
    EXPECT_EQ(page().pixel(300 - 22, 250 - 22), qRgb(67, 67, 67));
    EXPECT_TRUE(Pbook1->pagemodified);
    Pbook1->undoptb1->click();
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
        {Form3->Panel7, "Heavy Soft Focus Filter", true},
        {Form3->Panel7, "Soften Light", false},
        {Pbook1->paneltmore, "Blur Image", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        setPage(picture);
        Form3->toolcode = 5;
        buttonWithHintIn(c.window, c.hint)->click();
        QImage want = picture;
        if (c.heavy)
            doblend(want);
        else
            doblend2(want);
        EXPECT_EQ(page(), want);
        EXPECT_EQ(Form3->toolcode, 0);
        EXPECT_TRUE(Pbook1->bg1->isHidden());
        EXPECT_EQ(Pbook1->bg1->value(), 0);
        Pbook1->undoptb1->click();
        EXPECT_EQ(page(), picture);
    }
}

TEST_F(PaintTest, TintTestPreviewsOnlyAndOkTintsThePageWithUndo)
{
    QImage picture = filled(600, 500, qRgb(100, 50, 20));
    picture.setPixel(0, 0, kWhite);
    setPage(picture);
    buttonWithHintIn(Pbook1->paneltmore, "Clean up offwhite pixels")->click();
    ASSERT_TRUE(colortint1->isVisible());
    EXPECT_FALSE(colortint1->Check1->isChecked());
    colortint1->SpinEdit1->setValue(100);
    colortint1->SpinEdit2->setValue(-100);
    colortint1->SpinEdit3->setValue(50);
    colortint1->SpinEdit4->setValue(5);
    colortint1->BitBtn3->click(); // Test
    EXPECT_EQ(colortint1->Image1->bitmap().size(), QSize(110, 90));
    EXPECT_EQ(colortint1->Image1->bitmap().pixel(50, 50), qRgb(205, 5, 35));
    EXPECT_EQ(page(), picture);

    colortint1->BitBtn1->click(); // OK
    EXPECT_FALSE(colortint1->isVisible());
    EXPECT_EQ(page().pixel(599, 499), qRgb(205, 5, 35));
    EXPECT_EQ(page().pixel(0, 0), kWhite);
    EXPECT_EQ(colortint1->Image1->bitmap().size(), QSize(10, 10));
    Pbook1->undoptb1->click();
    EXPECT_EQ(page(), picture);
}

TEST_F(PaintTest, TintInClipModePastesTheTintedClip)
{
    setPage(filled(200, 150, kWhite));
    putOnClipboard(filled(30, 20, qRgb(100, 100, 100)));
    Pbook1->SpeedButton39->click();
    ASSERT_TRUE(colortint1->isVisible());
    EXPECT_TRUE(colortint1->Check1->isChecked());
    EXPECT_EQ(colortint1->Image1->bitmap(), filled(30, 20, qRgb(100, 100, 100)));
    colortint1->SpinEdit1->setValue(0);
    colortint1->SpinEdit2->setValue(0);
    colortint1->SpinEdit3->setValue(0);
    colortint1->SpinEdit4->setValue(-40);
    colortint1->BitBtn1->click();
    EXPECT_FALSE(colortint1->Check1->isChecked());
    EXPECT_TRUE(Form3->pasting);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              filled(30, 20, qRgb(60, 60, 60)));
    EXPECT_TRUE(Pbook1->pbpastetobut1->isEnabled());

    // The options of a special capture open the window on the clip, too.
    Pbook1->setClipBitmap(filled(5, 5, kBlack));
    options1->setItemIndex(5);
    options1->BitBtn1->click();
    EXPECT_TRUE(colortint1->Check1->isChecked());
    EXPECT_EQ(colortint1->Image1->bitmap(), filled(5, 5, kBlack));
    EXPECT_TRUE(colortint1->isVisible());
    colortint1->BitBtn2->click(); // Cancel
    EXPECT_FALSE(colortint1->Check1->isChecked());
    EXPECT_FALSE(colortint1->isVisible());
}

TEST_F(PaintTest, CleanUpWithoutALevelUsesEight)
{
    QImage picture = filled(4, 1, qRgb(254, 254, 254)); // 762: above 760
    picture.setPixel(1, 0, qRgb(253, 253, 253));         // 759: kept
    setPage(picture);
    colortint1->show();
    colortint1->SpinEdit4->setValue(0);
    colortint1->BitBtn5->click();
    EXPECT_EQ(colortint1->SpinEdit4->value(), 8);
    EXPECT_EQ(page().pixel(0, 0), kWhite);
    EXPECT_EQ(page().pixel(1, 0), qRgb(253, 253, 253));
    EXPECT_FALSE(colortint1->isVisible());
    Pbook1->undoptb1->click();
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
    Pbook1->SpeedButton9->click();
    EXPECT_EQ(Form3->toolcode, 22);
    drag(QPoint(5, 5), QPoint(30, 20));
    ASSERT_TRUE(PaletteColorsfrm->isVisible());
    EXPECT_EQ(PaletteColorsfrm->SpinEdit1->value(), 2);
    EXPECT_TRUE(PaletteColorsfrm->butpalmake->isEnabled());
    EXPECT_FALSE(Pbook1->copcolors->isChecked());
    EXPECT_EQ(Pbook1->clpmap1->bitmap().size(), QSize(2, 2));

    QTest::mouseClick(PaletteColorsfrm->Image1, Qt::RightButton, {}, QPoint(100, 200));
    EXPECT_EQ(Form3->backcolor, platform::makeTColor(200, 100, 0));
    QTest::mouseClick(PaletteColorsfrm->Image1, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(Form3->forecolor, platform::makeTColor(10, 20, 40));

    // A second capture without the button counts nothing.
    PaletteColorsfrm->BitBtn2->click();
    EXPECT_FALSE(PaletteColorsfrm->isVisible());
    EXPECT_FALSE(PaletteColorsfrm->butpalmake->isEnabled());
    drag(QPoint(5, 5), QPoint(30, 20));
    EXPECT_FALSE(PaletteColorsfrm->isVisible());
}

TEST_F(PaintTest, CreatePaletteSavesTheStripAndGivesItToTheColourBar)
{
    PaletteColorsfrm->Image1->setBitmap(filled(256, 256, kWhite));
    PaletteColorsfrm->SpinEdit1->setValue(0);
    platform::ui::clearPrimedFileDialogs();
    platform::ui::primeFileDialog(folder.file("never.bmp"));
    PaletteColorsfrm->butpalmake->setEnabled(true);
    PaletteColorsfrm->butpalmake->click();
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 1); // no dialog with nothing counted
    platform::ui::clearPrimedFileDialogs();

    QImage map = filled(256, 256, kWhite);
    map.setPixel(4, 9, qRgb(9, 4, 77));
    PaletteColorsfrm->Image1->setBitmap(map);
    PaletteColorsfrm->showCount(1);
    platform::ui::primeFileDialog(folder.file("strip.bmp"));
    PaletteColorsfrm->butpalmake->click();
    const QImage strip = Pbook1->Image6->bitmap();
    EXPECT_EQ(strip, paletteStrip(map, 1));
    EXPECT_EQ(strip.pixel(2, 12), qRgb(9, 4, 77));
    const QImage saved = platform::readBmp(folder.file("strip.bmp"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), strip);
    EXPECT_TRUE(Pbook1->bg1->isHidden());
}

TEST_F(PaintTest, ColourMapSavesAsBitmapAndOpensRecounted)
{
    QImage map = filled(256, 256, kWhite);
    map.setPixel(1, 2, qRgb(2, 1, 0));
    map.setPixel(3, 4, qRgb(4, 3, 0));
    PaletteColorsfrm->Image1->setBitmap(map);
    platform::ui::primeFileDialog(folder.file("mine.png"));
    PaletteColorsfrm->SpeedButton2->click();
    const QImage saved = platform::readBmp(folder.file("mine.png.bmp"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), map);

    // A picture of colours opens as the map of its colours.
    QImage colours = filled(3, 2, kWhite);
    colours.setPixel(0, 0, qRgb(50, 60, 70));
    colours.setPixel(1, 1, qRgb(50, 61, 70));
    ASSERT_TRUE(platform::writeBmp(colours, folder.file("colours.bmp")));
    platform::ui::primeFileDialog(folder.file("colours.bmp"));
    PaletteColorsfrm->SpeedButton3->click();
    EXPECT_EQ(PaletteColorsfrm->SpinEdit1->value(), 2);
    EXPECT_EQ(PaletteColorsfrm->Image1->bitmap().pixel(61, 50), qRgb(50, 61, 70));
    EXPECT_TRUE(PaletteColorsfrm->isVisible());

    // Cancelled, the map is recounted as it stands.
    PaletteColorsfrm->SpinEdit1->setValue(99);
    platform::ui::primeFileDialog(QString());
    PaletteColorsfrm->SpeedButton3->click();
    EXPECT_EQ(PaletteColorsfrm->SpinEdit1->value(), 2);

    PaletteColorsfrm->SpeedButton1->click();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              PaletteColorsfrm->Image1->bitmap());
}

TEST_F(PaintTest, TintBrowseLoadsTheBrowsersFileIntoTheClipInClipMode)
{
    QImage picture = gradient(12, 9);
    QDir(folder.path()).mkdir("pics");
    ASSERT_TRUE(platform::writeBmp(picture, folder.file("pics/one.bmp")));
    picform1->DirectoryListBox1->setDirectory(folder.file("pics"));
    ASSERT_EQ(picform1->FileListBox1->count(), 1);
    picform1->FileListBox1->setCurrentRow(0);

    colortint1->show();
    colortint1->BitBtn4->click();
    EXPECT_TRUE(colortint1->Check1->isChecked());
    EXPECT_EQ(Pbook1->clpmap1->bitmap(), picture);
    EXPECT_EQ(colortint1->Image1->bitmap(), picture);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
    colortint1->close(); // by the frame: clip mode stays
    EXPECT_TRUE(colortint1->Check1->isChecked());
    EXPECT_EQ(colortint1->Image1->bitmap().size(), QSize(10, 10));
}
