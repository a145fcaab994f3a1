/*
 * Works the scrambler window through its controls: full and single pass scrambling, the ways
 * pictures get in and out, and the clearing at the end. Most tests place pictures straight into
 * the image controls, press a button and compare the outcome with the scramble functions or with
 * the picture put in. Scrambling reads the source and key and writes the target, while the test
 * buttons unscramble the target in place. A refused or cancelled command must leave the pictures
 * already there unchanged.
 */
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

#include "testwindows.h"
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
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

class ScramblerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createWindows(windows());
        window = windows().scramblerWindow;
        window->show();
    }
    void TearDown() override
    {
        destroyWindows(windows());
        platform::ui::clearPrimedFileDialogs();
    }

    // Only the press is sent, without a release, so the picture's reaction has to hang on the
    // press. sendEvent delivers it at once, and its effects can be checked as soon as this
    // returns.
    void click(platform::ImageControl* image)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(image, &press);
    }

    // The folder is made with the fixture, before SetUp creates the windows, and is removed only
    // after TearDown has destroyed them.
    testenv::TempProgramFolder folder;
    // Borrowed from windows() and valid only between SetUp and TearDown.
    ScramblerWindow* window = nullptr;
};

} // namespace

TEST_F(ScramblerWindowTest, ScrambleThenTestUnscrambleGivesTheSourceBack)
{
    const QImage source = noisePicture(120, 90, 4);
    const QImage key = noisePicture(50, 40, 5);
    control<platform::ImageControl>(window, "sourceImage")->setBitmap(source);
    control<platform::ImageControl>(window, "keyImage")->setBitmap(key);

    // While the scramble runs, the bar moves and no command can start another.
    int highest = 0;
    // Once set this stays set, so a single moment with a live button or menu during the scramble
    // is enough to fail the test.
    bool commandsLive = false;
    auto* progressBar = control<QProgressBar>(window, "progressBar");
    ASSERT_NE(progressBar, nullptr);
    // The signal arrives while the click below is still working, which lets the lambda look at the
    // window in the middle of the scramble. The highest value is kept because the final value
    // alone wouldn't show how far the bar had come.
    QObject::connect(progressBar, &QProgressBar::valueChanged, window, [&](int value) {
        highest = std::max(highest, value);
        commandsLive = commandsLive || control<QPushButton>(window, "scrambleButton")->isEnabled() ||
                       control<QMenuBar>(window, "mainMenu")->isEnabled();
    });
    control<QPushButton>(window, "scrambleButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(window, "targetImage")->bitmap(),
              scrambler::scrambleFully(source, key));
    EXPECT_EQ(highest, 100);
    EXPECT_FALSE(commandsLive);
    EXPECT_TRUE(control<QPushButton>(window, "scrambleButton")->isEnabled());
    // The bar and the target picture are checked as a pair: once the work is done the bar is
    // hidden and the picture is not.
    EXPECT_TRUE(progressBar->isHidden());
    EXPECT_FALSE(control<platform::ImageControl>(window, "targetImage")->isHidden());

    // The test button takes the scramble from the target, so this only works after a scramble with
    // the same key still in place. The source control must come through untouched.
    control<QPushButton>(window, "testUnscrambleButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(window, "targetImage")->bitmap(), source);
    EXPECT_EQ(control<platform::ImageControl>(window, "sourceImage")->bitmap(), source);

    // The single passes lie under the full operations' buttons.
    control<QPushButton>(window, "scramblePassButton")->click();
    // The expected value is now scrambleWithKey, a single pass, where the full button was held to
    // scrambleFully. A single pass has to be undone by the single pass button, as below.
    EXPECT_EQ(control<platform::ImageControl>(window, "targetImage")->bitmap(),
              scrambler::scrambleWithKey(source, key));
    // The two buttons share one rectangle. click() works without a mouse position, so the test can
    // press either one regardless of which lies on top.
    EXPECT_EQ(control<QPushButton>(window, "scramblePassButton")->geometry(),
              control<QPushButton>(window, "scrambleButton")->geometry());
    control<QPushButton>(window, "testUnscramblePassButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(window, "targetImage")->bitmap(), source);
}

TEST_F(ScramblerWindowTest, UnscrambleOfTooSmallAPictureIsRefused)
{
    // Only the width is too small here, as the height is 300. One short side must be enough for a
    // refusal.
    const QImage small = noisePicture(2 * scrambler::kMargin + 1, 300);
    // The key is supplied so that its absence can't be the reason for the refusal.
    control<platform::ImageControl>(window, "keyImage")->setBitmap(noisePicture(5, 5));
    control<platform::ImageControl>(window, "sourceImage")->setBitmap(small);
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    control<QPushButton>(window, "unscrambleButton")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "This picture is too small to be unscrambled.");
    EXPECT_TRUE(control<platform::ImageControl>(window, "targetImage")->bitmap().isNull());

    // The test pass reads the target, so the small picture goes there this time. Its size
    // afterwards shows that the refusal neither cleared nor cropped it.
    control<platform::ImageControl>(window, "targetImage")->setBitmap(noisePicture(scrambler::kMargin, 3));
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    control<QPushButton>(window, "testUnscramblePassButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(window, "targetImage")->bitmap().size(), QSize(scrambler::kMargin, 3));
}

// A key must give the same shifts however the browser is set to decode JPEGs.
TEST_F(ScramblerWindowTest, JpegKeyIsTheSameWhateverTheBrowserDecodeOptions)
{
    const QString keyFile = folder.file(QStringLiteral("key.jpg"));
    ASSERT_TRUE(platform::writeJpeg(noisePicture(64, 48, 9), keyFile, 90, false));
    // The expected key is read back from the file, because JPEG is lossy and the noise it was made
    // from would not match.
    const QImage expected = platform::readJpeg(keyFile);
    // Each row is a set of positions in the browser's four option boxes. The first leaves all of
    // them at the first entry, and the others mix different entries to catch a key reader that
    // follows these settings.
    const struct {
        int pixelFormat, scale, colorSpace, performance;
    } options[] = {{0, 0, 0, 0}, {1, 2, 1, 1}, {0, 3, 0, 1}};
    for (const auto& o : options) {
        control<QComboBox>(windows().imageBrowser, "pixelFormatBox")->setCurrentIndex(o.pixelFormat);
        control<QComboBox>(windows().imageBrowser, "scaleBox")->setCurrentIndex(o.scale);
        control<QComboBox>(windows().imageBrowser, "colorSpaceBox")->setCurrentIndex(o.colorSpace);
        control<QComboBox>(windows().imageBrowser, "performanceBox")->setCurrentIndex(o.performance);
        platform::ui::primeFileDialog(keyFile);
        control<QToolButton>(window, "browseKeyButton")->click();
        EXPECT_EQ(control<platform::ImageControl>(window, "keyImage")->bitmap(), expected)
            << o.pixelFormat << o.scale << o.colorSpace << o.performance;
    }
    EXPECT_EQ(control<QLabel>(window, "keyFileLabel")->text(), keyFile);
    EXPECT_EQ(windows().imageBrowser->windowTitle(), "Temp.bmp");
    // The key is 64 by 48, so a 50 by 50 picture can't be that key at any even scale. Choosing a
    // key must not load it into the browser.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(50, 50));
}

TEST_F(ScramblerWindowTest, PicturesComeFromFilesTheClipboardAndThePage)
{
    const QImage picture = noisePicture(30, 20, 2);
    const QString gif = folder.file(QStringLiteral("source.gif"));
    // One flat colour fits in a GIF palette without loss, which allows an exact comparison after
    // loading.
    ASSERT_TRUE(platform::writeGif(solidPicture(30, 20, qRgb(255, 0, 0)), gif));
    platform::ui::primeFileDialog(gif);
    control<QPushButton>(window, "sourceFromDiskButton")->click();
    auto* sourceImage = control<platform::ImageControl>(window, "sourceImage");
    ASSERT_NE(sourceImage, nullptr);
    EXPECT_EQ(sourceImage->pictureKind(), platform::ImageControl::PictureKind::Bitmap);
    EXPECT_EQ(sourceImage->bitmap(), solidPicture(30, 20, qRgb(255, 0, 0)));

    // This test never writes notes.txt. Choosing it must leave the earlier 30 by 20 source in
    // place.
    platform::ui::primeFileDialog(folder.file(QStringLiteral("notes.txt")));
    control<QPushButton>(window, "sourceFromDiskButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(window, "sourceImage")->bitmap().size(), QSize(30, 20));

    windows().pageArea->pageView()->setBitmap(picture);
    control<QPushButton>(window, "sourceFromPaintButton")->click();
    // The page's picture is as large as the one from the GIF, so only a comparison of the pixels
    // can show that it was replaced.
    EXPECT_EQ(control<platform::ImageControl>(window, "sourceImage")->bitmap(), picture);

    control<QLabel>(window, "keyFileLabel")->setText(QStringLiteral("earlier.bmp"));
    // QImage equality takes the pixel format into account. Offering the picture as ARGB32
    // therefore checks that pasting brings it back to the format the window works with.
    QApplication::clipboard()->setImage(picture.convertToFormat(QImage::Format_ARGB32));
    control<QToolButton>(window, "pasteKeyButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(window, "keyImage")->bitmap(), picture);
    // The label names the last key chosen from a file, and a pasted key doesn't change it.
    EXPECT_EQ(control<QLabel>(window, "keyFileLabel")->text(), "earlier.bmp");

    control<platform::ImageControl>(window, "targetImage")->setBitmap(noisePicture(7, 7, 3));
    control<QToolButton>(window, "copyTargetButton")->click();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), noisePicture(7, 7, 3));

    // With nothing to paste, the source must keep the picture it took from the page above. The
    // answer is queued before the click because a message is expected.
    QApplication::clipboard()->clear();
    testenv::answerNextModal(QStringLiteral("OK"));
    control<QToolButton>(window, "pasteSourceButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(window, "sourceImage")->bitmap(), picture);
}

TEST_F(ScramblerWindowTest, PrepareToSendWritesALosslessFileAndShowsIt)
{
    EXPECT_TRUE(control<QRadioButton>(window, "sendAsBmpButton")->isChecked());
    // The scramble is put straight into the target, which is all that this command needs. No
    // scrambling has to run in the window first.
    const QImage scrambled = scrambler::scrambleFully(noisePicture(20, 10), noisePicture(4, 4));
    control<platform::ImageControl>(window, "targetImage")->setBitmap(scrambled);
    control<QPushButton>(window, "prepareToSendButton")->click();
    const QString bmp = folder.file(QStringLiteral("clpcache/TMPSCRAMBLE.bmp"));
    // The pixels must match exactly, since a scramble altered by a lossy format would not
    // unscramble to the same picture.
    EXPECT_EQ(platform::readBmp(bmp), scrambled);
    EXPECT_TRUE(windows().imageBrowser->isVisible());
    EXPECT_EQ(control<QLineEdit>(windows().imageBrowser, "addressBox")->text(), bmp);

    // A JPEG whose quality window is cancelled is not written, and no page shows.
    windows().imageBrowser->hide();
    testenv::answerNextModal(QStringLiteral("cancelButton"));
    // The menu entry also moves the format choice to JPEG, and that choice stays even though the
    // quality window is cancelled.
    control<QMenuBar>(window, "mainMenu")->findChild<QAction*>(QStringLiteral("PrepareJPG1"))->trigger();
    EXPECT_TRUE(control<QRadioButton>(window, "sendAsJpgButton")->isChecked());
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("clpcache/TMPSCRAMBLE.jpg"))));
    // The browser was hidden above, so it could be visible here only if the cancelled command had
    // shown it.
    EXPECT_FALSE(windows().imageBrowser->isVisible());
}

TEST_F(ScramblerWindowTest, ClickShowsAPictureLargerAndFinishedClearsAll)
{
    const QImage picture = noisePicture(140, 110);
    control<platform::ImageControl>(window, "targetImage")->setBitmap(picture);
    // The preview must take on the picture's own size, here 140 by 110, and not the size of the
    // control that was clicked.
    click(control<platform::ImageControl>(window, "targetImage"));
    EXPECT_TRUE(windows().previewWindow->isVisible());
    EXPECT_EQ(windows().previewWindow->size(), picture.size());
    EXPECT_EQ(windows().previewWindow->picture(), picture);

    // Everything that Finished should empty is filled first. Otherwise the checks below would pass
    // on controls that had been empty all along.
    control<platform::ImageControl>(window, "keyImage")->setBitmap(picture);
    control<platform::ImageControl>(window, "sourceImage")->setBitmap(picture);
    control<QLabel>(window, "keyFileLabel")->setText(QStringLiteral("key.bmp"));
    control<QPushButton>(window, "finishedButton")->click();
    for (const char* name : {"keyImage", "sourceImage", "targetImage"})
        EXPECT_TRUE(control<platform::ImageControl>(window, name)->bitmap().isNull()) << name;
    EXPECT_TRUE(control<QLabel>(window, "keyFileLabel")->text().isEmpty());
    // The preview still held the picture from the click, so clearing has to reach that window too.
    EXPECT_TRUE(windows().previewWindow->picture().isNull());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ScramblerWindowTest, MainWindowOpensTheScrambler)
{
    // SetUp has already shown the window, so it is hidden before each of the two ways of opening
    // it, the menu entry and the button.
    window->hide();
    frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QStringLiteral("ImageScrambler1"))->trigger();
    EXPECT_TRUE(window->isVisible());
    window->hide();
    auto* scramblerButton = windows().mainWindow->findChild<QToolButton*>(QStringLiteral("scramblerButton"));
    scramblerButton->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(frameControl("scramblePage")->isAncestorOf(scramblerButton));
}
