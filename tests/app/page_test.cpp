/*
 * Drives the real windows of the program through the AppTest fixture and checks how the page, its
 * undo snapshot, the clip and zoom views, the caption and the status bar stay in step. A test
 * usually puts a bitmap straight into pageView, then calls refitPage, undoPage or askToSaveChanges
 * on the page area and reads the controls back. The state is shared through windows(), so the
 * order of calls within a test matters, and answers to dialogs are queued before the call that
 * shows them. The last tests check number parsing and file name splitting, which need no page.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

#include "testwindows.h"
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
    // A QImage made from a size alone holds uninitialised pixels, so the fill is what makes two
    // such pictures comparable.
    image.fill(colour);
    return image;
}

} // namespace

TEST_F(AppTest, InitpagesBeforeThePageResetChangesNothing)
{
    windows().pageArea->pageReady = false;
    // Taken before the bitmap is swapped, so the last check proves that the refused refit left the
    // snapshot alone.
    const QImage snapshot = windows().pageArea->undoCopy();
    windows().pageArea->pageView()->setBitmap(filled({50, 40}, qRgb(255, 0, 0)));

    EXPECT_FALSE(windows().pageArea->refitPage());
    // The view keeps the 445 x 320 of the starting page although it already holds a 50 x 40
    // bitmap: only a refit that goes through may size it.
    EXPECT_EQ(windows().pageArea->pageView()->size(), QSize(445, 320));
    EXPECT_EQ(windows().pageArea->undoCopy(), snapshot);
}

TEST_F(AppTest, InitpagesRefitsThePageAndItsCompanions)
{
    // The zoom is set away from 100 to show that the zoom view takes the page's plain size, 50 x
    // 40, and not 100 x 80.
    partControl<QSpinBox>("zoomTab", "zoomSpin")->setValue(200);
    windows().pageArea->pageView()->setBitmap(filled({50, 40}, qRgb(255, 0, 0)));

    ASSERT_TRUE(windows().pageArea->refitPage());
    EXPECT_EQ(windows().pageArea->pageView()->geometry(), QRect(10, 10, 50, 40));
    EXPECT_EQ(windows().pageArea->undoCopy(), windows().pageArea->pageView()->bitmap());
    // The clip view covers the page's area, but its own bitmap shrinks to a single pixel.
    EXPECT_EQ(windows().pageArea->clipView()->bitmap().size(), QSize(1, 1));
    EXPECT_EQ(windows().pageArea->clipView()->size(), QSize(50, 40));
    EXPECT_EQ(partControl<TZoomImage>("zoomTab", "zoomView")->size(), QSize(50, 40));
}

TEST_F(AppTest, MaximisedWindowStaysMaximisedAfterALoad)
{
    windows().mainWindow->showMaximized();
    // The window system may maximise the window some time after the request, so the test waits up
    // to two seconds before going on.
    ASSERT_TRUE(testenv::waitUntil([] { return windows().mainWindow->isMaximized(); }, 2000));
    windows().pageArea->pageView()->setBitmap(filled({80, 60}, qRgb(0, 0, 255)));
    ASSERT_TRUE(windows().pageArea->refitPage());
    EXPECT_TRUE(windows().mainWindow->isMaximized());
}

TEST_F(AppTest, UndoTwiceLeavesPageAndRedoAtTheSnapshot)
{
    const QImage snapshot = windows().pageArea->undoCopy();
    // The fill works on the page's own bitmap, past every page command, so the undo snapshot still
    // holds the old picture.
    windows().pageArea->pageView()->bitmap().fill(qRgb(0, 128, 0)); // a change after the snapshot
    const QImage changed = windows().pageArea->pageView()->bitmap();

    windows().pageArea->undoPage();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), snapshot);
    EXPECT_EQ(windows().pageArea->page().redoPicture(), changed);

    windows().pageArea->redoPage();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), changed);
    EXPECT_FALSE(frameControl<QToolButton>("redoButton")->isEnabled());

    // The first undo puts the snapshot on the page and the changed picture into redo. The second
    // finds the snapshot on the page already and hands that to redo, so the changed picture is
    // gone from both.
    windows().pageArea->undoPage();
    windows().pageArea->undoPage();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), snapshot);
    EXPECT_EQ(windows().pageArea->page().redoPicture(), snapshot);
    EXPECT_EQ(windows().pageArea->undoCopy(), snapshot);
}

TEST_F(AppTest, ChecktosaveWithACancelledSaveKeepsThePage)
{
    // The page has to count as modified, or askToSaveChanges returns true without a question.
    windows().pageArea->page().change(Page::Undo::Keep);
    platform::ui::primeFileDialog(QString()); // the user cancels Save As
    testenv::answerNextModal("Yes");
    EXPECT_FALSE(windows().pageArea->askToSaveChanges());
    EXPECT_TRUE(windows().pageArea->isModified());
    EXPECT_EQ(windows().mainWindow->windowTitle(), "TEMP.BMP");
}

TEST_F(AppTest, ChecktosaveYesWritesTheBitmapAndNamesThePage)
{
    windows().pageArea->page().change(Page::Undo::Keep);
    const QString target = folder.file("saved.bmp");
    // The file dialog opens inside askToSaveChanges once Yes is given, so its answer has to be
    // ready beforehand.
    platform::ui::primeFileDialog(target);
    testenv::answerNextModal("Yes");
    EXPECT_TRUE(windows().pageArea->askToSaveChanges());
    EXPECT_FALSE(windows().pageArea->isModified());
    EXPECT_EQ(windows().mainWindow->windowTitle(), target);

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Thirty bytes reach just past the bit count, a two-byte little-endian field at offset 28, so
    // its low byte alone gives 24.
    const QByteArray header = file.read(30);
    ASSERT_EQ(header.left(2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 24); // bits per pixel
    EXPECT_EQ(QImage(target).size(), QSize(445, 320));
}

TEST_F(AppTest, ChecktosaveNoGoesOnAndAnUnmodifiedPageIsNotAsked)
{
    EXPECT_TRUE(windows().pageArea->askToSaveChanges()); // nothing to answer: no question shown
    windows().pageArea->page().change(Page::Undo::Keep);
    testenv::answerNextModal("No");
    EXPECT_TRUE(windows().pageArea->askToSaveChanges());
    // No lets the caller go on but does not mark the page as saved.
    EXPECT_TRUE(windows().pageArea->isModified());
}

// One character that is not a digit, even a leading space or sign, turns the whole text into 0.
// Leading zeros stay in the text, and a number too big for an int gives the largest int while its
// text is kept.
TEST_F(AppTest, CheckspinAcceptsDigitsOnly)
{
    const struct {
        const char* text;
        int value;
        const char* normalised;
    } cases[] = {{"12a", 0, "0"}, {"", 0, "0"}, {"0042", 42, "0042"}, {"-5", 0, "0"},
                 {" 7", 0, "0"}, {"99999999999", 2147483647, "99999999999"}};
    for (const auto& c : cases) {
        // No case expects -1, so a call that leaves the value untouched fails.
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
    // A resize to the same size would send no resize event, so the width changes by one pixel.
    bar->resize(bar->width() - 1, bar->height());
}

} // namespace

TEST_F(AppTest, StatusBarShowsThePageSize)
{
    windows().mainWindow->show();
    windows().mainWindow->resize(620, 600);
    // The condition is never true, so this waits the full 100 ms for the showing and resizing to
    // settle.
    testenv::waitUntil([] { return false; }, 100);
    EXPECT_EQ(frameControl<QLabel>("pageSizeLabel")->text(), "   445x320");
    statusBarResized();
    EXPECT_EQ(frameControl<QLabel>("pageSizeLabel")->text(), "Width:445 Height:320");
}

// Moving over a menu item shows its status tip, and leaving it clears the
// tip: the page size stays in sight through both.
TEST_F(AppTest, StatusTipsLeaveThePageSizeInPlace)
{
    windows().mainWindow->show();
    statusBarResized();
    QAction* open = frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QStringLiteral("OpenImageFile1"));
    ASSERT_NE(open, nullptr);
    for (const QString& tip : {QStringLiteral("Opens a picture as the page"), QString()}) {
        open->setStatusTip(tip);
        // This sends the window the same status tip event that the menu sends when the pointer
        // moves over the item.
        open->showStatusText(windows().mainWindow);
        EXPECT_EQ(frameControl<QStatusBar>("pageStatusBar")->currentMessage(), tip);
        EXPECT_EQ(frameControl<QLabel>("pageSizeLabel")->text(), "Width:445 Height:320");
        // A QStatusBar hides its ordinary widgets while a temporary message is up, so the label's
        // text alone would not prove that it can be seen.
        EXPECT_TRUE(frameControl<QLabel>("pageSizeLabel")->isVisible());
    }
}

TEST(PageName, IsTheTextAfterTheLastSeparator)
{
    EXPECT_EQ(fileNamePart("C:\\Pictures\\cat.jpg"), "cat.jpg");
    EXPECT_EQ(fileNamePart("/home/me/pics/dog.bmp"), "dog.bmp");
    EXPECT_EQ(fileNamePart("TEMP.BMP"), "TEMP.BMP");
    // With both kinds of separator in one path, the last one of either kind decides.
    EXPECT_EQ(fileNamePart("C:\\odd/mixed\\x.gif"), "x.gif");
}
