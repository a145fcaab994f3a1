/*
 * Writes pictures as GIF and JPEG with the application's save functions and checks the result on
 * disk. The GIF test reads the bytes directly, while the JPEG tests load the files back or compare
 * them with each other. Saves that open a modal window are given their answer beforehand, because
 * the call does not return until that window closes. The quality dialog belongs to the shared
 * windows, so what one save leaves in it is there for the next.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QSlider>

#include "testwindows.h"
#include "filecontents.h"
#include "../platform/codecs/codectestimages.h"
#include "app/jpeg_quality_dialog.h"
#include "app/jpegsaving.h"
#include "app/picturesaving.h"
#include "browser/image_browser.h"
#include "browserfixture.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "windowcontrol.h"

// Finds the GIF blocks by their signatures instead of fixed offsets, as the colour table in front
// of them can vary in length.
TEST_F(BrowserTest, SavedGifLoopsForEverWithAOneHundredthDelay)
{
    const QImage picture = quarteredPicture(20, 10);
    const QString gif = folder.file("one.gif");
    ASSERT_TRUE(saveOneFrameGif(windows().imageBrowser, picture, gif));
    const QByteArray bytes = bytesAt(gif);

    const qsizetype netscape = bytes.indexOf("NETSCAPE2.0");
    // Makes sure that the three bytes before the name exist before they are read.
    ASSERT_GE(netscape, 3);
    EXPECT_EQ(bytes.mid(netscape - 3, 3), QByteArray("\x21\xFF\x0B", 3));
    // The name is 11 characters long, so its data begins 11 bytes further on.
    EXPECT_EQ(bytes.mid(netscape + 11, 5), QByteArray("\x03\x01\x00\x00\x00", 5)); // loop 0, end
    // This local hides the control<>() helper for the rest of the test, so widgets cannot be
    // looked up with it from here on.
    const qsizetype control = bytes.indexOf(QByteArray("\x21\xF9\x04", 3));
    ASSERT_GE(control, 0);
    EXPECT_EQ(bytes.at(control + 3) & 0x01, 0); // no transparency
    // The delay is stored low byte first in hundredths of a second, so 01 00 is one hundredth.
    EXPECT_EQ(bytes.mid(control + 4, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(bytes.count(QByteArray("\x21\xF9\x04", 3)), 1); // one frame

    testenv::answerNextModal("OK");
    EXPECT_FALSE(saveOneFrameGif(windows().imageBrowser, picture, folder.file("no/such/folder/x.gif")));
}

// Saves one picture by both routes, through the quality window and directly at 100, and expects
// the same bytes.
TEST_F(BrowserTest, JpegSavesAreProgressiveAndRoundTripAtFullQuality)
{
    const QImage picture = codectest::photoLike(64, 48);
    const QString viaWindow = folder.file("window.jpg"), direct = folder.file("direct.jpg");
    testenv::answerNextModal("okButton");
    ASSERT_TRUE(saveJpegAskingQuality(*windows().jpegQualityDialog, windows().imageBrowser, picture, viaWindow));
    ASSERT_TRUE(writeProgressiveJpeg(windows().imageBrowser, picture, direct, 100));
    for (const QString& file : {viaWindow, direct}) {
        EXPECT_TRUE(platform::isProgressiveJpeg(bytesAt(file)));
        ASSERT_TRUE(windows().imageBrowser->openPictureFile(file));
        // JPEG loses a little even at quality 100, so closeness is measured in decibels instead of
        // asking for equal pixels.
        EXPECT_GT(codectest::psnr(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), picture), 40.0);
    }
    EXPECT_EQ(bytesAt(viaWindow), bytesAt(direct)); // both at quality 100
}

TEST_F(BrowserTest, CancelledQualityWindowSavesNothingAndTheNextSaveAsksAgain)
{
    const QImage picture = quarteredPicture(16, 16);
    const QString jpg = folder.file("q.jpg");
    testenv::answerNextModal("cancelButton");
    EXPECT_FALSE(saveJpegAskingQuality(*windows().jpegQualityDialog, windows().imageBrowser, picture, jpg));
    EXPECT_FALSE(QFile::exists(jpg));
    // The mark of the cancelled save is still set here; the next save must ask afresh and not take
    // it for its own answer.
    EXPECT_TRUE(control<QCheckBox>(windows().jpegQualityDialog, "cancelledCheck")->isChecked());

    testenv::answerNextModal("okButton");
    EXPECT_TRUE(saveJpegAskingQuality(*windows().jpegQualityDialog, windows().imageBrowser, picture, jpg));
    EXPECT_TRUE(QFile::exists(jpg));

    // The close box saves as OK does, at the quality chosen.
    const QString small = folder.file("small.jpg");
    // Set before the window opens, so the smaller file also shows that opening keeps the slider
    // where it was.
    control<QSlider>(windows().jpegQualityDialog, "qualitySlider")->setValue(10);
    testenv::answerNextModal(QString());
    EXPECT_TRUE(saveJpegAskingQuality(*windows().jpegQualityDialog, windows().imageBrowser, picture, small));
    EXPECT_LT(bytesAt(small).size(), bytesAt(jpg).size());
}

TEST_F(BrowserTest, JpegSaveToAnUnwritablePlaceShowsTheError)
{
    testenv::answerNextModal("OK");
    EXPECT_FALSE(writeProgressiveJpeg(windows().imageBrowser, quarteredPicture(16, 16), folder.file("no/such/folder/x.jpg"), 100));
    // The error box has been closed and no other is left open to block the tests that follow.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
