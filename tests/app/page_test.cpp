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
#include "model/page.h"
#include "paint/page_area.h"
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
    pageArea->pageReady = false;
    const QImage snapshot = pageArea->undoCopy();
    pageArea->pageView()->setBitmap(filled({50, 40}, qRgb(255, 0, 0)));

    EXPECT_FALSE(pageArea->refitPage());
    EXPECT_EQ(pageArea->pageView()->size(), QSize(445, 320));
    EXPECT_EQ(pageArea->undoCopy(), snapshot);
}

TEST_F(AppTest, InitpagesRefitsThePageAndItsCompanions)
{
    partControl<QSpinBox>("zoomTab", "zoomSpin")->setValue(200);
    pageArea->pageView()->setBitmap(filled({50, 40}, qRgb(255, 0, 0)));

    ASSERT_TRUE(pageArea->refitPage());
    EXPECT_EQ(pageArea->pageView()->geometry(), QRect(10, 10, 50, 40));
    EXPECT_EQ(pageArea->undoCopy(), pageArea->pageView()->bitmap());
    EXPECT_EQ(pageArea->clipView()->bitmap().size(), QSize(1, 1));
    EXPECT_EQ(pageArea->clipView()->size(), QSize(50, 40));
    EXPECT_EQ(partControl<TZoomImage>("zoomTab", "zoomView")->size(), QSize(50, 40));
}

TEST_F(AppTest, MaximisedWindowStaysMaximisedAfterALoad)
{
    mainWindow->showMaximized();
    ASSERT_TRUE(testenv::waitUntil([] { return mainWindow->isMaximized(); }, 2000));
    pageArea->pageView()->setBitmap(filled({80, 60}, qRgb(0, 0, 255)));
    ASSERT_TRUE(pageArea->refitPage());
    EXPECT_TRUE(mainWindow->isMaximized());
}

TEST_F(AppTest, UndoTwiceLeavesPageAndRedoAtTheSnapshot)
{
    const QImage snapshot = pageArea->undoCopy();
    pageArea->pageView()->bitmap().fill(qRgb(0, 128, 0)); // a change after the snapshot
    const QImage changed = pageArea->pageView()->bitmap();

    pageArea->undoPage();
    EXPECT_EQ(pageArea->pageView()->bitmap(), snapshot);
    EXPECT_EQ(pageArea->page().redoPicture(), changed);

    pageArea->redoPage();
    EXPECT_EQ(pageArea->pageView()->bitmap(), changed);
    EXPECT_FALSE(frameControl<QToolButton>("redoButton")->isEnabled());

    pageArea->undoPage();
    pageArea->undoPage();
    EXPECT_EQ(pageArea->pageView()->bitmap(), snapshot);
    EXPECT_EQ(pageArea->page().redoPicture(), snapshot);
    EXPECT_EQ(pageArea->undoCopy(), snapshot);
}

TEST_F(AppTest, ChecktosaveWithACancelledSaveKeepsThePage)
{
    pageArea->page().change(Page::Undo::Keep);
    platform::ui::primeFileDialog(QString()); // the user cancels Save As
    testenv::answerNextModal("Yes");
    EXPECT_FALSE(pageArea->askToSaveChanges());
    EXPECT_TRUE(pageArea->isModified());
    EXPECT_EQ(mainWindow->windowTitle(), "TEMP.BMP");
}

TEST_F(AppTest, ChecktosaveYesWritesTheBitmapAndNamesThePage)
{
    pageArea->page().change(Page::Undo::Keep);
    const QString target = folder.file("saved.bmp");
    platform::ui::primeFileDialog(target);
    testenv::answerNextModal("Yes");
    EXPECT_TRUE(pageArea->askToSaveChanges());
    EXPECT_FALSE(pageArea->isModified());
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
    EXPECT_TRUE(pageArea->askToSaveChanges()); // nothing to answer: no question shown
    pageArea->page().change(Page::Undo::Keep);
    testenv::answerNextModal("No");
    EXPECT_TRUE(pageArea->askToSaveChanges());
    EXPECT_TRUE(pageArea->isModified());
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

namespace {

// The status bar writes the page's size in its long form when it changes size.
void statusBarResized()
{
    auto* bar = frameControl<QStatusBar>("pageStatusBar");
    bar->resize(bar->width() - 1, bar->height());
}

} // namespace

TEST_F(AppTest, StatusBarShowsThePageSize)
{
    mainWindow->show();
    mainWindow->resize(620, 600);
    testenv::waitUntil([] { return false; }, 100);
    EXPECT_EQ(frameControl<QLabel>("pageSizeLabel")->text(), "   445x320");
    statusBarResized();
    EXPECT_EQ(frameControl<QLabel>("pageSizeLabel")->text(), "Width:445 Height:320");
}

// Moving over a menu item shows its status tip, and leaving it clears the
// tip: the page size stays in sight through both.
TEST_F(AppTest, StatusTipsLeaveThePageSizeInPlace)
{
    mainWindow->show();
    statusBarResized();
    QAction* open = frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QStringLiteral("OpenImageFile1"));
    ASSERT_NE(open, nullptr);
    for (const QString& tip : {QStringLiteral("Opens a picture as the page"), QString()}) {
        open->setStatusTip(tip);
        open->showStatusText(mainWindow);
        EXPECT_EQ(frameControl<QStatusBar>("pageStatusBar")->currentMessage(), tip);
        EXPECT_EQ(frameControl<QLabel>("pageSizeLabel")->text(), "Width:445 Height:320");
        EXPECT_TRUE(frameControl<QLabel>("pageSizeLabel")->isVisible());
    }
}

TEST(PageName, IsTheTextAfterTheLastSeparator)
{
    EXPECT_EQ(fileNamePart("C:\\Pictures\\cat.jpg"), "cat.jpg");
    EXPECT_EQ(fileNamePart("/home/me/pics/dog.bmp"), "dog.bmp");
    EXPECT_EQ(fileNamePart("TEMP.BMP"), "TEMP.BMP");
    EXPECT_EQ(fileNamePart("C:\\odd/mixed\\x.gif"), "x.gif");
}
