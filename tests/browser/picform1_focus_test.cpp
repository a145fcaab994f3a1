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

#include "browser/cappos2.h"
#include "browser/folderlistbox.h"
#include "browser/picform1.h"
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
        picform1->show();
        picform1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(picform1));
        picform1->DirectoryListBox1->setDirectory(folder.file("pics"));
        ASSERT_EQ(picform1->FileListBox1->count(), 2);
    }
    void TearDown() override
    {
        cappos2->hide();
        picform1->hide();
        BrowserTest::TearDown();
    }

    void clickFile(int row)
    {
        QListWidget* files = picform1->FileListBox1;
        clickAt(files->viewport(), files->visualItemRect(files->item(row)).center());
    }
};

} // namespace

TEST_F(FileListFocusTest, BackFromACaptureToDiskThePictureStaysAndKeysStillChoose)
{
    clickFile(1);
    ASSERT_EQ(picform1->Label1->text(), folder.file("pics/b.bmp"));
    ASSERT_TRUE(picform1->FileListBox1->hasFocus());
    clickOn(picform1->zmchk1); // "Crop ": b.bmp in the picture view
    picform1->FileListBox1->setFocus();
    ASSERT_TRUE(picform1->Image1->isVisible());

    clickOn(picform1->SpeedButton7);
    ASSERT_TRUE(cappos2->isVisible());
    cappos2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cappos2));
    QString proposed;
    answerNextSaveDialog(&proposed, true);
    clickOn(cappos2->BitBtn2); // "Disk" refreshes the browser's file list
    ASSERT_TRUE(testenv::waitUntil([&] { return picform1->FileListBox1->count() == 3; }));

    picform1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(picform1));
    ASSERT_TRUE(picform1->FileListBox1->hasFocus());
    EXPECT_TRUE(picform1->Image1->isVisible());
    EXPECT_TRUE(picform1->RadioButton2->isChecked());
    EXPECT_EQ(picform1->Label1->text(), folder.file("pics/b.bmp"));

    // An arrow key is a choice and shows the page of the file it reaches.
    QTest::keyClick(picform1->FileListBox1, Qt::Key_Down);
    const QString reached = folder.file("pics/" + picform1->FileListBox1->currentItem()->text());
    EXPECT_EQ(picform1->Label1->text(), reached);
    EXPECT_TRUE(picform1->RadioButton1->isChecked());
    EXPECT_FALSE(picform1->Image1->isVisible());
}

TEST_F(FileListFocusTest, ThumbnailPagesStayOnShow)
{
    clickFile(0);
    ASSERT_TRUE(picform1->FileListBox1->hasFocus());
    clickOn(picform1->SpeedButton6); // "Create thumbnails of images"
    const QUrl thumbs = QUrl::fromLocalFile(folder.file("clpcache/thumbs1.html"));
    ASSERT_TRUE(pageLoaded(thumbs));
    picform1->FileListBox1->setFocus();
    QTest::qWait(500);
    EXPECT_EQ(picform1->WebBrowser1->location(), thumbs);
}
