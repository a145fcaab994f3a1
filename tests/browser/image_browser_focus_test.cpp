// The file list acts on the user's own choice of a file: a row that the list
// makes current by itself when it takes the focus back after a refresh is
// no choice.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "testwindows.h"
#include "browser/capture_box_controls.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "browserfixture.h"
#include "browserwindow.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/webview.h"
#include "savedialogs.h"
#include "webpage.h"
#include "windowcontrol.h"

namespace {

// Two pictures in a folder of their own, with the browser window active and listing them. The
// tests below turn on keyboard focus, so each step that moves focus or activation is made in full
// and waited for.
class FileListFocusTest : public BrowserTest {
protected:
    // The order matters: the pictures are on disk before the list is pointed at their folder, and
    // the window is active before a test asks about focus, since hasFocus() is true only in the
    // active window. The closing count of 2 stops a test that would otherwise click on a row that
    // is not there.
    void SetUp() override
    {
        BrowserTest::SetUp();
        QDir(folder.path()).mkdir("pics");
        QDir::setCurrent(folder.file("pics"));
        for (const char* name : {"a.bmp", "b.bmp"})
            ASSERT_TRUE(platform::writeBmp(quarteredPicture(40, 30), folder.file(QString("pics/") + name)));
        windows().imageBrowser->show();
        windows().imageBrowser->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows().imageBrowser));
        control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("pics"));
        ASSERT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->count(), 2);
    }
    // Both windows are hidden before the base class cleans up, including the capture controls that
    // only one of the tests opens.
    void TearDown() override
    {
        windows().captureBoxControls->hide();
        windows().imageBrowser->hide();
        BrowserTest::TearDown();
    }

    // Clicks with the mouse, as selecting the row in code would not be the user's choice.
    // visualItemRect() answers in viewport coordinates, so the viewport gets the click; the row
    // must exist and be scrolled into view.
    void clickFile(int row)
    {
        QListWidget* files = control<QListWidget>(windows().imageBrowser, "fileList");
        clickAt(files->viewport(), files->visualItemRect(files->item(row)).center());
    }
};

} // namespace

TEST_F(FileListFocusTest, BackFromACaptureToDiskThePictureStaysAndKeysStillChoose)
{
    // Row 1 and not row 0, so that a list that falls back to its first row after the refresh would
    // show up as a.bmp in the label.
    clickFile(1);
    ASSERT_EQ(control<QLabel>(windows().imageBrowser, "chosenFileLabel")->text(), folder.file("pics/b.bmp"));
    ASSERT_TRUE(control<QListWidget>(windows().imageBrowser, "fileList")->hasFocus());
    clickOn(control<QCheckBox>(windows().imageBrowser, "cropBox")); // "Crop ": b.bmp in the picture view
    // The click on the crop box may have moved the focus. The list must hold it when the window is
    // left, because Qt gives it back to that same widget when the window is activated again.
    control<QListWidget>(windows().imageBrowser, "fileList")->setFocus();
    ASSERT_TRUE(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->isVisible());

    clickOn(control<QToolButton>(windows().imageBrowser, "captureButton"));
    ASSERT_TRUE(windows().captureBoxControls->isVisible());
    windows().captureBoxControls->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows().captureBoxControls));
    QString proposed;
    answerNextSaveDialog(&proposed, true);
    clickOn(control<QPushButton>(windows().captureBoxControls, "diskButton")); // "Disk" refreshes the browser's file list
    // The capture makes a third file beside a.bmp and b.bmp. Waiting for it ensures that the list
    // is refilled before the focus comes back, which is the case under test.
    ASSERT_TRUE(testenv::waitUntil([&] { return control<QListWidget>(windows().imageBrowser, "fileList")->count() == 3; }));

    windows().imageBrowser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows().imageBrowser));
    // Without the focus back in the list, the expectations that follow would hold for the wrong
    // reason.
    ASSERT_TRUE(control<QListWidget>(windows().imageBrowser, "fileList")->hasFocus());
    EXPECT_TRUE(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->isVisible());
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton")->isChecked());
    EXPECT_EQ(control<QLabel>(windows().imageBrowser, "chosenFileLabel")->text(), folder.file("pics/b.bmp"));

    // An arrow key is a choice and shows the page of the file it reaches.
    QTest::keyClick(control<QListWidget>(windows().imageBrowser, "fileList"), Qt::Key_Down);
    // The row reached depends on where the refresh left the current row and how the new file
    // sorts, so the name is read from the list.
    const QString reached = folder.file("pics/" + control<QListWidget>(windows().imageBrowser, "fileList")->currentItem()->text());
    EXPECT_EQ(control<QLabel>(windows().imageBrowser, "chosenFileLabel")->text(), reached);
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    EXPECT_FALSE(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->isVisible());
}

// The focus going back to the list must not replace the thumbnail page with the page of a.bmp, the
// file clicked first.
TEST_F(FileListFocusTest, ThumbnailPagesStayOnShow)
{
    clickFile(0);
    ASSERT_TRUE(control<QListWidget>(windows().imageBrowser, "fileList")->hasFocus());
    clickOn(control<QToolButton>(windows().imageBrowser, "thumbnailsButton")); // "Create thumbnails of images"
    const QUrl thumbs = QUrl::fromLocalFile(folder.file("clpcache/thumbs1.html"));
    ASSERT_TRUE(pageLoaded(thumbs));
    control<QListWidget>(windows().imageBrowser, "fileList")->setFocus();
    // A page that wrongly replaces this one would load a little later, and an absence gives
    // nothing to wait for, so the event loop simply runs for half a second.
    QTest::qWait(500);
    EXPECT_EQ(control<platform::WebView>(windows().imageBrowser, "webView")->location(), thumbs);
}
