#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "animation/preview_window.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "pictures.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "scrambler/scramble.h"
#include "scrambler/scrambler_window.h"
#include "testenv.h"

namespace {

class ScramblerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createWindows();
        window = scramblerWindow;
        window->show();
    }
    void TearDown() override
    {
        destroyWindows();
        platform::ui::clearPrimedFileDialogs();
    }

    void click(platform::ImageControl* image)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(image, &press);
    }

    testenv::TempProgramFolder folder;
    ScramblerWindow* window = nullptr;
};

} // namespace

TEST_F(ScramblerWindowTest, ScrambleThenTestUnscrambleGivesTheSourceBack)
{
    const QImage source = noisePicture(120, 90, 4);
    const QImage key = noisePicture(50, 40, 5);
    window->Image5->setBitmap(source);
    window->Image10->setBitmap(key);

    // While the scramble runs, the bar moves and no command can start another.
    int highest = 0;
    bool commandsLive = false;
    QObject::connect(window->bg1, &QProgressBar::valueChanged, window, [&](int value) {
        highest = std::max(highest, value);
        commandsLive = commandsLive || window->Button4->isEnabled() || window->MainMenu1->isEnabled();
    });
    window->Button4->click();
    EXPECT_EQ(window->Image8->bitmap(), scrambler::Tessaloomdoitbaby(source, key));
    EXPECT_EQ(highest, 100);
    EXPECT_FALSE(commandsLive);
    EXPECT_TRUE(window->Button4->isEnabled());
    EXPECT_TRUE(window->bg1->isHidden());
    EXPECT_FALSE(window->Image8->isHidden());

    window->Button5->click();
    EXPECT_EQ(window->Image8->bitmap(), source);
    EXPECT_EQ(window->Image5->bitmap(), source);

    // The single passes lie under the full operations' buttons.
    window->BitBtn55->click();
    EXPECT_EQ(window->Image8->bitmap(), scrambler::doitbaby(source, key));
    EXPECT_EQ(window->BitBtn55->geometry(), window->Button4->geometry());
    window->BitBtn59->click();
    EXPECT_EQ(window->Image8->bitmap(), source);
}

TEST_F(ScramblerWindowTest, UnscrambleOfTooSmallAPictureIsRefused)
{
    const QImage small = noisePicture(2 * scrambler::kMargin + 1, 300);
    window->Image10->setBitmap(noisePicture(5, 5));
    window->Image5->setBitmap(small);
    testenv::answerNextModal(QStringLiteral("b1"));
    window->Button6->click();
    EXPECT_EQ(informationDialog->l1->text(), "This picture is too small to be unscrambled.");
    EXPECT_TRUE(window->Image8->bitmap().isNull());

    window->Image8->setBitmap(noisePicture(scrambler::kMargin, 3));
    testenv::answerNextModal(QStringLiteral("b1"));
    window->BitBtn59->click();
    EXPECT_EQ(window->Image8->bitmap().size(), QSize(scrambler::kMargin, 3));
}

// A key must give the same shifts however the browser is set to decode JPEGs.
TEST_F(ScramblerWindowTest, JpegKeyIsTheSameWhateverTheBrowserDecodeOptions)
{
    const QString keyFile = folder.file(QStringLiteral("key.jpg"));
    ASSERT_TRUE(platform::writeJpeg(noisePicture(64, 48, 9), keyFile, 90, false));
    const QImage expected = platform::readJpeg(keyFile);
    const struct {
        int pixelFormat, scale, colorSpace, performance;
    } options[] = {{0, 0, 0, 0}, {1, 2, 1, 1}, {0, 3, 0, 1}};
    for (const auto& o : options) {
        imageBrowser->pixelFormatBox->setCurrentIndex(o.pixelFormat);
        imageBrowser->scaleBox->setCurrentIndex(o.scale);
        imageBrowser->colorSpaceBox->setCurrentIndex(o.colorSpace);
        imageBrowser->performanceBox->setCurrentIndex(o.performance);
        platform::ui::primeFileDialog(keyFile);
        window->SpeedButton67->click();
        EXPECT_EQ(window->Image10->bitmap(), expected) << o.pixelFormat << o.scale << o.colorSpace << o.performance;
    }
    EXPECT_EQ(window->Label22->text(), keyFile);
    EXPECT_EQ(imageBrowser->windowTitle(), "Temp.bmp");
    EXPECT_EQ(imageBrowser->pictureBox->bitmap().size(), QSize(50, 50));
}

TEST_F(ScramblerWindowTest, PicturesComeFromFilesTheClipboardAndThePage)
{
    const QImage picture = noisePicture(30, 20, 2);
    const QString gif = folder.file(QStringLiteral("source.gif"));
    ASSERT_TRUE(platform::writeGif(solidPicture(30, 20, qRgb(255, 0, 0)), gif));
    platform::ui::primeFileDialog(gif);
    window->BitBtn61->click();
    EXPECT_EQ(window->Image5->pictureKind(), platform::ImageControl::PictureKind::Bitmap);
    EXPECT_EQ(window->Image5->bitmap(), solidPicture(30, 20, qRgb(255, 0, 0)));

    platform::ui::primeFileDialog(folder.file(QStringLiteral("notes.txt")));
    window->BitBtn61->click();
    EXPECT_EQ(window->Image5->bitmap().size(), QSize(30, 20));

    mainWindow->ptbox1->setBitmap(picture);
    window->BitBtn54->click();
    EXPECT_EQ(window->Image5->bitmap(), picture);

    window->Label22->setText(QStringLiteral("earlier.bmp"));
    QApplication::clipboard()->setImage(picture.convertToFormat(QImage::Format_ARGB32));
    window->SpeedButton2->click();
    EXPECT_EQ(window->Image10->bitmap(), picture);
    EXPECT_EQ(window->Label22->text(), "earlier.bmp");

    window->Image8->setBitmap(noisePicture(7, 7, 3));
    window->SpeedButton1->click();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), noisePicture(7, 7, 3));

    QApplication::clipboard()->clear();
    testenv::answerNextModal(QStringLiteral("OK"));
    window->SpeedButton3->click();
    EXPECT_EQ(window->Image5->bitmap(), picture);
}

TEST_F(ScramblerWindowTest, PrepareToSendWritesALosslessFileAndShowsIt)
{
    EXPECT_TRUE(window->RadioButton2->isChecked());
    const QImage scrambled = scrambler::Tessaloomdoitbaby(noisePicture(20, 10), noisePicture(4, 4));
    window->Image8->setBitmap(scrambled);
    window->BitBtn58->click();
    const QString bmp = folder.file(QStringLiteral("clpcache/TMPSCRAMBLE.bmp"));
    EXPECT_EQ(platform::readBmp(bmp), scrambled);
    EXPECT_TRUE(imageBrowser->isVisible());
    EXPECT_EQ(imageBrowser->addressBox->text(), bmp);

    // A JPEG whose quality window is cancelled is not written, and no page shows.
    imageBrowser->hide();
    testenv::answerNextModal(QStringLiteral("BitBtn2"));
    window->MainMenu1->findChild<QAction*>(QStringLiteral("PrepareJPG1"))->trigger();
    EXPECT_TRUE(window->RadioButton3->isChecked());
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("clpcache/TMPSCRAMBLE.jpg"))));
    EXPECT_FALSE(imageBrowser->isVisible());
}

TEST_F(ScramblerWindowTest, ClickShowsAPictureLargerAndFinishedClearsAll)
{
    const QImage picture = noisePicture(140, 110);
    window->Image8->setBitmap(picture);
    click(window->Image8);
    EXPECT_TRUE(previewWindow->isVisible());
    EXPECT_EQ(previewWindow->size(), picture.size());
    EXPECT_EQ(previewWindow->Image1->bitmap(), picture);

    window->Image10->setBitmap(picture);
    window->Image5->setBitmap(picture);
    window->Label22->setText(QStringLiteral("key.bmp"));
    window->BitBtn60->click();
    for (platform::ImageControl* image : {window->Image10, window->Image5, window->Image8})
        EXPECT_TRUE(image->bitmap().isNull());
    EXPECT_TRUE(window->Label22->text().isEmpty());
    EXPECT_TRUE(previewWindow->Image1->bitmap().isNull());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ScramblerWindowTest, MainWindowOpensTheScrambler)
{
    window->hide();
    mainWindow->MainMenu1->findChild<QAction*>(QStringLiteral("ImageScrambler1"))->trigger();
    EXPECT_TRUE(window->isVisible());
    window->hide();
    mainWindow->BitBtn54->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(mainWindow->BitBtn54->parentWidget(), mainWindow->TabSheet6);
}
