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
#include "paint/page_area.h"
#include "pictures.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "scrambler/scramble.h"
#include "scrambler/scrambler_window.h"
#include "testenv.h"
#include "windowcontrol.h"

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
    window->sourceImage->setBitmap(source);
    window->keyImage->setBitmap(key);

    // While the scramble runs, the bar moves and no command can start another.
    int highest = 0;
    bool commandsLive = false;
    QObject::connect(window->progressBar, &QProgressBar::valueChanged, window, [&](int value) {
        highest = std::max(highest, value);
        commandsLive = commandsLive || window->scrambleButton->isEnabled() || window->mainMenu->isEnabled();
    });
    window->scrambleButton->click();
    EXPECT_EQ(window->targetImage->bitmap(), scrambler::scrambleFully(source, key));
    EXPECT_EQ(highest, 100);
    EXPECT_FALSE(commandsLive);
    EXPECT_TRUE(window->scrambleButton->isEnabled());
    EXPECT_TRUE(window->progressBar->isHidden());
    EXPECT_FALSE(window->targetImage->isHidden());

    window->testUnscrambleButton->click();
    EXPECT_EQ(window->targetImage->bitmap(), source);
    EXPECT_EQ(window->sourceImage->bitmap(), source);

    // The single passes lie under the full operations' buttons.
    window->scramblePassButton->click();
    EXPECT_EQ(window->targetImage->bitmap(), scrambler::scrambleWithKey(source, key));
    EXPECT_EQ(window->scramblePassButton->geometry(), window->scrambleButton->geometry());
    window->testUnscramblePassButton->click();
    EXPECT_EQ(window->targetImage->bitmap(), source);
}

TEST_F(ScramblerWindowTest, UnscrambleOfTooSmallAPictureIsRefused)
{
    const QImage small = noisePicture(2 * scrambler::kMargin + 1, 300);
    window->keyImage->setBitmap(noisePicture(5, 5));
    window->sourceImage->setBitmap(small);
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    window->unscrambleButton->click();
    EXPECT_EQ(informationDialog->line1Label->text(), "This picture is too small to be unscrambled.");
    EXPECT_TRUE(window->targetImage->bitmap().isNull());

    window->targetImage->setBitmap(noisePicture(scrambler::kMargin, 3));
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    window->testUnscramblePassButton->click();
    EXPECT_EQ(window->targetImage->bitmap().size(), QSize(scrambler::kMargin, 3));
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
        control<QComboBox>(imageBrowser, "pixelFormatBox")->setCurrentIndex(o.pixelFormat);
        control<QComboBox>(imageBrowser, "scaleBox")->setCurrentIndex(o.scale);
        control<QComboBox>(imageBrowser, "colorSpaceBox")->setCurrentIndex(o.colorSpace);
        control<QComboBox>(imageBrowser, "performanceBox")->setCurrentIndex(o.performance);
        platform::ui::primeFileDialog(keyFile);
        window->browseKeyButton->click();
        EXPECT_EQ(window->keyImage->bitmap(), expected) << o.pixelFormat << o.scale << o.colorSpace << o.performance;
    }
    EXPECT_EQ(window->keyFileLabel->text(), keyFile);
    EXPECT_EQ(imageBrowser->windowTitle(), "Temp.bmp");
    EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap().size(), QSize(50, 50));
}

TEST_F(ScramblerWindowTest, PicturesComeFromFilesTheClipboardAndThePage)
{
    const QImage picture = noisePicture(30, 20, 2);
    const QString gif = folder.file(QStringLiteral("source.gif"));
    ASSERT_TRUE(platform::writeGif(solidPicture(30, 20, qRgb(255, 0, 0)), gif));
    platform::ui::primeFileDialog(gif);
    window->sourceFromDiskButton->click();
    EXPECT_EQ(window->sourceImage->pictureKind(), platform::ImageControl::PictureKind::Bitmap);
    EXPECT_EQ(window->sourceImage->bitmap(), solidPicture(30, 20, qRgb(255, 0, 0)));

    platform::ui::primeFileDialog(folder.file(QStringLiteral("notes.txt")));
    window->sourceFromDiskButton->click();
    EXPECT_EQ(window->sourceImage->bitmap().size(), QSize(30, 20));

    pageArea->pageView()->setBitmap(picture);
    window->sourceFromPaintButton->click();
    EXPECT_EQ(window->sourceImage->bitmap(), picture);

    window->keyFileLabel->setText(QStringLiteral("earlier.bmp"));
    QApplication::clipboard()->setImage(picture.convertToFormat(QImage::Format_ARGB32));
    window->pasteKeyButton->click();
    EXPECT_EQ(window->keyImage->bitmap(), picture);
    EXPECT_EQ(window->keyFileLabel->text(), "earlier.bmp");

    window->targetImage->setBitmap(noisePicture(7, 7, 3));
    window->copyTargetButton->click();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), noisePicture(7, 7, 3));

    QApplication::clipboard()->clear();
    testenv::answerNextModal(QStringLiteral("OK"));
    window->pasteSourceButton->click();
    EXPECT_EQ(window->sourceImage->bitmap(), picture);
}

TEST_F(ScramblerWindowTest, PrepareToSendWritesALosslessFileAndShowsIt)
{
    EXPECT_TRUE(window->sendAsBmpButton->isChecked());
    const QImage scrambled = scrambler::scrambleFully(noisePicture(20, 10), noisePicture(4, 4));
    window->targetImage->setBitmap(scrambled);
    window->prepareToSendButton->click();
    const QString bmp = folder.file(QStringLiteral("clpcache/TMPSCRAMBLE.bmp"));
    EXPECT_EQ(platform::readBmp(bmp), scrambled);
    EXPECT_TRUE(imageBrowser->isVisible());
    EXPECT_EQ(control<QLineEdit>(imageBrowser, "addressBox")->text(), bmp);

    // A JPEG whose quality window is cancelled is not written, and no page shows.
    imageBrowser->hide();
    testenv::answerNextModal(QStringLiteral("cancelButton"));
    window->mainMenu->findChild<QAction*>(QStringLiteral("PrepareJPG1"))->trigger();
    EXPECT_TRUE(window->sendAsJpgButton->isChecked());
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("clpcache/TMPSCRAMBLE.jpg"))));
    EXPECT_FALSE(imageBrowser->isVisible());
}

TEST_F(ScramblerWindowTest, ClickShowsAPictureLargerAndFinishedClearsAll)
{
    const QImage picture = noisePicture(140, 110);
    window->targetImage->setBitmap(picture);
    click(window->targetImage);
    EXPECT_TRUE(previewWindow->isVisible());
    EXPECT_EQ(previewWindow->size(), picture.size());
    EXPECT_EQ(previewWindow->pictureView->bitmap(), picture);

    window->keyImage->setBitmap(picture);
    window->sourceImage->setBitmap(picture);
    window->keyFileLabel->setText(QStringLiteral("key.bmp"));
    window->finishedButton->click();
    for (platform::ImageControl* image : {window->keyImage, window->sourceImage, window->targetImage})
        EXPECT_TRUE(image->bitmap().isNull());
    EXPECT_TRUE(window->keyFileLabel->text().isEmpty());
    EXPECT_TRUE(previewWindow->pictureView->bitmap().isNull());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ScramblerWindowTest, MainWindowOpensTheScrambler)
{
    window->hide();
    mainWindow->mainMenu->findChild<QAction*>(QStringLiteral("ImageScrambler1"))->trigger();
    EXPECT_TRUE(window->isVisible());
    window->hide();
    auto* scramblerButton = mainWindow->findChild<QToolButton*>(QStringLiteral("scramblerButton"));
    scramblerButton->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(mainWindow->scramblePage->isAncestorOf(scramblerButton));
}
