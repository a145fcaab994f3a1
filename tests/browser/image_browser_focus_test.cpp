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

namespace {

class FileListFocusTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        QDir(folder.path()).mkdir("pics");
        QDir::setCurrent(folder.file("pics"));
        for (const char* name : {"a.bmp", "b.bmp"})
            ASSERT_TRUE(platform::writeBmp(quarteredPicture(40, 30), folder.file(QString("pics/") + name)));
        imageBrowser->show();
        imageBrowser->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(imageBrowser));
        imageBrowser->DirectoryListBox1->setDirectory(folder.file("pics"));
        ASSERT_EQ(imageBrowser->FileListBox1->count(), 2);
    }
    void TearDown() override
    {
        captureBoxControls->hide();
        imageBrowser->hide();
        BrowserTest::TearDown();
    }

    void clickFile(int row)
    {
        QListWidget* files = imageBrowser->FileListBox1;
        clickAt(files->viewport(), files->visualItemRect(files->item(row)).center());
    }
};

} // namespace

TEST_F(FileListFocusTest, BackFromACaptureToDiskThePictureStaysAndKeysStillChoose)
{
    clickFile(1);
    ASSERT_EQ(imageBrowser->Label1->text(), folder.file("pics/b.bmp"));
    ASSERT_TRUE(imageBrowser->FileListBox1->hasFocus());
    clickOn(imageBrowser->zmchk1); // "Crop ": b.bmp in the picture view
    imageBrowser->FileListBox1->setFocus();
    ASSERT_TRUE(imageBrowser->Image1->isVisible());

    clickOn(imageBrowser->SpeedButton7);
    ASSERT_TRUE(captureBoxControls->isVisible());
    captureBoxControls->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(captureBoxControls));
    QString proposed;
    answerNextSaveDialog(&proposed, true);
    clickOn(captureBoxControls->diskButton); // "Disk" refreshes the browser's file list
    ASSERT_TRUE(testenv::waitUntil([&] { return imageBrowser->FileListBox1->count() == 3; }));

    imageBrowser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(imageBrowser));
    ASSERT_TRUE(imageBrowser->FileListBox1->hasFocus());
    EXPECT_TRUE(imageBrowser->Image1->isVisible());
    EXPECT_TRUE(imageBrowser->RadioButton2->isChecked());
    EXPECT_EQ(imageBrowser->Label1->text(), folder.file("pics/b.bmp"));

    // An arrow key is a choice and shows the page of the file it reaches.
    QTest::keyClick(imageBrowser->FileListBox1, Qt::Key_Down);
    const QString reached = folder.file("pics/" + imageBrowser->FileListBox1->currentItem()->text());
    EXPECT_EQ(imageBrowser->Label1->text(), reached);
    EXPECT_TRUE(imageBrowser->RadioButton1->isChecked());
    EXPECT_FALSE(imageBrowser->Image1->isVisible());
}

TEST_F(FileListFocusTest, ThumbnailPagesStayOnShow)
{
    clickFile(0);
    ASSERT_TRUE(imageBrowser->FileListBox1->hasFocus());
    clickOn(imageBrowser->SpeedButton6); // "Create thumbnails of images"
    const QUrl thumbs = QUrl::fromLocalFile(folder.file("clpcache/thumbs1.html"));
    ASSERT_TRUE(pageLoaded(thumbs));
    imageBrowser->FileListBox1->setFocus();
    QTest::qWait(500);
    EXPECT_EQ(imageBrowser->WebBrowser1->location(), thumbs);
}
