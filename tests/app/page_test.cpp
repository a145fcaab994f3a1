#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

#include "app/numbercheck.h"
#include "app/pagename.h"
#include "app/pbook1.h"
#include "appfixture.h"
#include "controls/zoomimage.h"
#include "platform/imagecontrol.h"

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
    Pbook1->pagesready = false;
    const QImage snapshot = Pbook1->Image2->bitmap();
    Pbook1->ptbox1->setBitmap(filled({50, 40}, qRgb(255, 0, 0)));

    EXPECT_FALSE(Pbook1->initpages());
    EXPECT_EQ(Pbook1->ptbox1->size(), QSize(445, 320));
    EXPECT_EQ(Pbook1->Image2->bitmap(), snapshot);
}

TEST_F(AppTest, InitpagesRefitsThePageAndItsCompanions)
{
    Pbook1->zm1spin->setValue(200);
    Pbook1->ptbox1->setBitmap(filled({50, 40}, qRgb(255, 0, 0)));

    ASSERT_TRUE(Pbook1->initpages());
    EXPECT_EQ(Pbook1->ptbox1->geometry(), QRect(10, 10, 50, 40));
    EXPECT_EQ(Pbook1->Image2->bitmap(), Pbook1->ptbox1->bitmap());
    EXPECT_EQ(Pbook1->clpmap1->bitmap().size(), QSize(1, 1));
    EXPECT_EQ(Pbook1->clpmap1->size(), QSize(50, 40));
    EXPECT_EQ(Pbook1->zm1->size(), QSize(50, 40));
}

TEST_F(AppTest, MaximisedWindowStaysMaximisedAfterALoad)
{
    Pbook1->showMaximized();
    ASSERT_TRUE(testenv::waitUntil([] { return Pbook1->isMaximized(); }, 2000));
    Pbook1->ptbox1->setBitmap(filled({80, 60}, qRgb(0, 0, 255)));
    ASSERT_TRUE(Pbook1->initpages());
    EXPECT_TRUE(Pbook1->isMaximized());
}

TEST_F(AppTest, UndoTwiceLeavesPageAndRedoAtTheSnapshot)
{
    const QImage snapshot = Pbook1->Image2->bitmap();
    Pbook1->ptbox1->bitmap().fill(qRgb(0, 128, 0)); // a change after the snapshot
    const QImage changed = Pbook1->ptbox1->bitmap();

    Pbook1->undoptb1Click();
    EXPECT_EQ(Pbook1->ptbox1->bitmap(), snapshot);
    EXPECT_EQ(Pbook1->redo->bitmap(), changed);

    Pbook1->redoptb1Click();
    EXPECT_EQ(Pbook1->ptbox1->bitmap(), changed);
    EXPECT_FALSE(Pbook1->redoptb1->isEnabled());

    Pbook1->undoptb1Click();
    Pbook1->undoptb1Click();
    EXPECT_EQ(Pbook1->ptbox1->bitmap(), snapshot);
    EXPECT_EQ(Pbook1->redo->bitmap(), snapshot);
    EXPECT_EQ(Pbook1->Image2->bitmap(), snapshot);
}

TEST_F(AppTest, ChecktosaveWithACancelledSaveKeepsThePage)
{
    Pbook1->pagemodified = true;
    platform::ui::primeFileDialog(QString()); // the user cancels Save As
    testenv::answerNextModal("Yes");
    EXPECT_FALSE(Pbook1->checktosave());
    EXPECT_TRUE(Pbook1->pagemodified);
    EXPECT_EQ(Pbook1->windowTitle(), "TEMP.BMP");
}

TEST_F(AppTest, ChecktosaveYesWritesTheBitmapAndNamesThePage)
{
    Pbook1->pagemodified = true;
    const QString target = folder.file("saved.bmp");
    platform::ui::primeFileDialog(target);
    testenv::answerNextModal("Yes");
    EXPECT_TRUE(Pbook1->checktosave());
    EXPECT_FALSE(Pbook1->pagemodified);
    EXPECT_EQ(Pbook1->windowTitle(), target);

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    ASSERT_EQ(header.left(2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 24); // bits per pixel
    EXPECT_EQ(QImage(target).size(), QSize(445, 320));
}

TEST_F(AppTest, ChecktosaveNoGoesOnAndAnUnmodifiedPageIsNotAsked)
{
    EXPECT_TRUE(Pbook1->checktosave()); // nothing to answer: no question shown
    Pbook1->pagemodified = true;
    testenv::answerNextModal("No");
    EXPECT_TRUE(Pbook1->checktosave());
    EXPECT_TRUE(Pbook1->pagemodified);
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
        Pbook1->checkspin(c.text, value, normalised);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(normalised, c.normalised) << c.text;
    }
}

TEST_F(AppTest, StatusBarShowsThePageSize)
{
    Pbook1->show();
    Pbook1->resize(620, 600);
    testenv::waitUntil([] { return false; }, 100);
    EXPECT_EQ(Pbook1->pagesizepanel->text(), "   445x320");
    Pbook1->showPageSize();
    EXPECT_EQ(Pbook1->pagesizepanel->text(), "Width:445 Height:320");
}

// Moving over a menu item shows its status tip, and leaving it clears the
// tip: the page size stays in sight through both.
TEST_F(AppTest, StatusTipsLeaveThePageSizeInPlace)
{
    Pbook1->show();
    Pbook1->showPageSize();
    QAction* open = Pbook1->MainMenu1->findChild<QAction*>(QStringLiteral("OpenImageFile1"));
    ASSERT_NE(open, nullptr);
    for (const QString& tip : {QStringLiteral("Opens a picture as the page"), QString()}) {
        open->setStatusTip(tip);
        open->showStatusText(Pbook1);
        EXPECT_EQ(Pbook1->StatusBar1->currentMessage(), tip);
        EXPECT_EQ(Pbook1->pagesizepanel->text(), "Width:445 Height:320");
        EXPECT_TRUE(Pbook1->pagesizepanel->isVisible());
    }
}

TEST(PageName, IsTheTextAfterTheLastSeparator)
{
    EXPECT_EQ(fileNamePart("C:\\Pictures\\cat.jpg"), "cat.jpg");
    EXPECT_EQ(fileNamePart("/home/me/pics/dog.bmp"), "dog.bmp");
    EXPECT_EQ(fileNamePart("TEMP.BMP"), "TEMP.BMP");
    EXPECT_EQ(fileNamePart("C:\\odd/mixed\\x.gif"), "x.gif");
}
