#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

#include "app/numbercheck.h"
#include "app/pagename.h"
#include "app/main_window.h"
#include "app/typednumber.h"
#include "appfixture.h"
#include "partcontrol.h"
#include "controls/zoomimage.h"
#include "platform/imagecontrol.h"
#include "framecontrol.h"

namespace {

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST_F(AppTest, InitpagesBeforeThePageResetChangesNothing)
{
    mainWindow->pagesready = false;
    const QImage snapshot = mainWindow->Image2->bitmap();
    mainWindow->ptbox1->setBitmap(filled({50, 40}, qRgb(255, 0, 0)));

    EXPECT_FALSE(mainWindow->initpages());
    EXPECT_EQ(mainWindow->ptbox1->size(), QSize(445, 320));
    EXPECT_EQ(mainWindow->Image2->bitmap(), snapshot);
}

TEST_F(AppTest, InitpagesRefitsThePageAndItsCompanions)
{
    partControl<QSpinBox>("zoomTab", "zoomSpin")->setValue(200);
    mainWindow->ptbox1->setBitmap(filled({50, 40}, qRgb(255, 0, 0)));

    ASSERT_TRUE(mainWindow->initpages());
    EXPECT_EQ(mainWindow->ptbox1->geometry(), QRect(10, 10, 50, 40));
    EXPECT_EQ(mainWindow->Image2->bitmap(), mainWindow->ptbox1->bitmap());
    EXPECT_EQ(mainWindow->clpmap1->bitmap().size(), QSize(1, 1));
    EXPECT_EQ(mainWindow->clpmap1->size(), QSize(50, 40));
    EXPECT_EQ(partControl<TZoomImage>("zoomTab", "zoomView")->size(), QSize(50, 40));
}

TEST_F(AppTest, MaximisedWindowStaysMaximisedAfterALoad)
{
    mainWindow->showMaximized();
    ASSERT_TRUE(testenv::waitUntil([] { return mainWindow->isMaximized(); }, 2000));
    mainWindow->ptbox1->setBitmap(filled({80, 60}, qRgb(0, 0, 255)));
    ASSERT_TRUE(mainWindow->initpages());
    EXPECT_TRUE(mainWindow->isMaximized());
}

TEST_F(AppTest, UndoTwiceLeavesPageAndRedoAtTheSnapshot)
{
    const QImage snapshot = mainWindow->Image2->bitmap();
    mainWindow->ptbox1->bitmap().fill(qRgb(0, 128, 0)); // a change after the snapshot
    const QImage changed = mainWindow->ptbox1->bitmap();

    mainWindow->undoPage();
    EXPECT_EQ(mainWindow->ptbox1->bitmap(), snapshot);
    EXPECT_EQ(mainWindow->redo->bitmap(), changed);

    mainWindow->redoPage();
    EXPECT_EQ(mainWindow->ptbox1->bitmap(), changed);
    EXPECT_FALSE(mainWindow->redoButton->isEnabled());

    mainWindow->undoPage();
    mainWindow->undoPage();
    EXPECT_EQ(mainWindow->ptbox1->bitmap(), snapshot);
    EXPECT_EQ(mainWindow->redo->bitmap(), snapshot);
    EXPECT_EQ(mainWindow->Image2->bitmap(), snapshot);
}

TEST_F(AppTest, ChecktosaveWithACancelledSaveKeepsThePage)
{
    mainWindow->pagemodified = true;
    platform::ui::primeFileDialog(QString()); // the user cancels Save As
    testenv::answerNextModal("Yes");
    EXPECT_FALSE(mainWindow->checktosave());
    EXPECT_TRUE(mainWindow->pagemodified);
    EXPECT_EQ(mainWindow->windowTitle(), "TEMP.BMP");
}

TEST_F(AppTest, ChecktosaveYesWritesTheBitmapAndNamesThePage)
{
    mainWindow->pagemodified = true;
    const QString target = folder.file("saved.bmp");
    platform::ui::primeFileDialog(target);
    testenv::answerNextModal("Yes");
    EXPECT_TRUE(mainWindow->checktosave());
    EXPECT_FALSE(mainWindow->pagemodified);
    EXPECT_EQ(mainWindow->windowTitle(), target);

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    ASSERT_EQ(header.left(2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 24); // bits per pixel
    EXPECT_EQ(QImage(target).size(), QSize(445, 320));
}

TEST_F(AppTest, ChecktosaveNoGoesOnAndAnUnmodifiedPageIsNotAsked)
{
    EXPECT_TRUE(mainWindow->checktosave()); // nothing to answer: no question shown
    mainWindow->pagemodified = true;
    testenv::answerNextModal("No");
    EXPECT_TRUE(mainWindow->checktosave());
    EXPECT_TRUE(mainWindow->pagemodified);
}

TEST_F(AppTest, CheckspinAcceptsDigitsOnly)
{
    const struct {
        const char* text;
        int value;
        const char* normalised;
    } cases[] = {{"12a", 0, "0"}, {"", 0, "0"}, {"0042", 42, "0042"}, {"-5", 0, "0"},
                 {" 7", 0, "0"}, {"99999999999", 2147483647, "99999999999"}};
    for (const auto& c : cases) {
        int value = -1;
        QString normalised;
        readTypedNumber(c.text, value, normalised);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(normalised, c.normalised) << c.text;
    }
}

TEST_F(AppTest, StatusBarShowsThePageSize)
{
    mainWindow->show();
    mainWindow->resize(620, 600);
    testenv::waitUntil([] { return false; }, 100);
    EXPECT_EQ(mainWindow->pageSizeLabel->text(), "   445x320");
    mainWindow->showPageSizeLong();
    EXPECT_EQ(mainWindow->pageSizeLabel->text(), "Width:445 Height:320");
}

// Moving over a menu item shows its status tip, and leaving it clears the
// tip: the page size stays in sight through both.
TEST_F(AppTest, StatusTipsLeaveThePageSizeInPlace)
{
    mainWindow->show();
    mainWindow->showPageSizeLong();
    QAction* open = frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QStringLiteral("OpenImageFile1"));
    ASSERT_NE(open, nullptr);
    for (const QString& tip : {QStringLiteral("Opens a picture as the page"), QString()}) {
        open->setStatusTip(tip);
        open->showStatusText(mainWindow);
        EXPECT_EQ(mainWindow->pageStatusBar->currentMessage(), tip);
        EXPECT_EQ(mainWindow->pageSizeLabel->text(), "Width:445 Height:320");
        EXPECT_TRUE(mainWindow->pageSizeLabel->isVisible());
    }
}

TEST(PageName, IsTheTextAfterTheLastSeparator)
{
    EXPECT_EQ(fileNamePart("C:\\Pictures\\cat.jpg"), "cat.jpg");
    EXPECT_EQ(fileNamePart("/home/me/pics/dog.bmp"), "dog.bmp");
    EXPECT_EQ(fileNamePart("TEMP.BMP"), "TEMP.BMP");
    EXPECT_EQ(fileNamePart("C:\\odd/mixed\\x.gif"), "x.gif");
}
