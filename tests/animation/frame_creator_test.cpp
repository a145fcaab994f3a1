#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "../app/appfixture.h"
#include "animation/slideorder.h"
#include "animation/animation_manager.h"
#include "animation/frame_creator.h"
#include "frames.h"
#include "pointclick.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "savedialogs.h"

namespace {

QImage numbered(int w = 80, int h = 60)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

void moveTo(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(widget, button, Qt::NoModifier, at);
    QTest::mouseRelease(widget, button, Qt::NoModifier, at);
}

class ToolfrmTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        oldCurrent_ = QDir::currentPath();
        QDir::setCurrent(folder.path());
        frameCreator->show();
        frameCreator->setPicture(before);
    }
    void TearDown() override
    {
        QDir::setCurrent(oldCurrent_);
        AppTest::TearDown();
    }

    QImage picture() const { return frameCreator->Image1->bitmap(); }

    const QImage before = numbered();
    QString oldCurrent_;
};

TEST_F(ToolfrmTest, RectangleBrushIsDraggedThenStepsWhereReleased)
{
    frameCreator->BitBtn1->click();
    QTest::mousePress(frameCreator->Image1, Qt::LeftButton, Qt::NoModifier, {5, 5});
    moveTo(frameCreator->Image1, {15, 15});
    QTest::mouseRelease(frameCreator->Image1, Qt::LeftButton, Qt::NoModifier, {15, 15});
    EXPECT_EQ(frameCreator->SpinEdit1->value(), 10);
    EXPECT_EQ(frameCreator->SpinEdit2->value(), 10);
    EXPECT_TRUE(frameCreator->Shape1->isHidden());

    click(frameCreator->Image1, {20, 20});
    for (int y = 20; y < 30; ++y) {
        EXPECT_EQ(picture().pixel(20, y), before.pixel(20, y));
        for (int x = 21; x <= 30; ++x)
            ASSERT_EQ(picture().pixel(x, y), before.pixel(x - 1, y)) << x << "," << y;
    }
    EXPECT_EQ(picture().pixel(31, 25), before.pixel(31, 25));

    // Undo goes back to the shape button's copy; Redo brings the step back.
    const QImage stepped = picture();
    frameCreator->undopaste1->click();
    EXPECT_EQ(picture(), before);
    frameCreator->SpeedButton1->click();
    EXPECT_EQ(picture().convertToFormat(QImage::Format_RGB32), stepped);
}

TEST_F(ToolfrmTest, PolygonOutlineBecomesAPieceThatMovesItsInside)
{
    frameCreator->BitBtn2->click();
    for (QPoint p : {QPoint(10, 10), QPoint(20, 10), QPoint(20, 20)})
        click(frameCreator->Image1, p);
    EXPECT_NE(picture(), before); // the guide lines
    click(frameCreator->Image1, {10, 20}, Qt::RightButton);
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(frameCreator->brushready);
    EXPECT_EQ(frameCreator->piece.size(), QSize(15, 15));

    moveTo(frameCreator->Image1, {5, 5}); // the piece's top-left 3 pixels on: (8, 8)
    click(frameCreator->Image1, {5, 5});
    for (int y = 11; y < 20; ++y) {
        EXPECT_EQ(picture().pixel(11, y), before.pixel(11, y));
        EXPECT_EQ(picture().pixel(15, y), before.pixel(14, y));
        EXPECT_EQ(picture().pixel(21, y), before.pixel(21, y));
    }
    EXPECT_EQ(picture().pixel(15, 10), before.pixel(15, 10));
}

TEST_F(ToolfrmTest, SaveNamesTheNextFrameByTypeAndFilter)
{
    frameCreator->Edit3->setText("walk");
    frameCreator->Edit4->setText("7");
    frameCreator->Edit4Exit();
    QString proposed;
    answerNextSaveDialog(&proposed, true);
    frameCreator->savbut->click();
    EXPECT_EQ(QFileInfo(proposed).fileName(), "walk007.bmp");
    EXPECT_EQ(frameCreator->Edit4->text(), "8");

    const struct {
        const char* chosen;
        int filter;
        const char* written;
        QByteArray start;
    } cases[] = {{"a.jpg", 2, "a.jpg", "\xFF\xD8"}, {"b.png", 2, "b.png.bmp", "BM"}, {"c.bmp", 7, "c.bmp.jpg", "\xFF\xD8"},
                 {"d", 6, "d.gif", "GIF8"},           {"e", 7, "e.jpg", "\xFF\xD8"},        {"f", 3, "f.bmp", "BM"}};
    for (const auto& c : cases) {
        platform::ui::primeFileDialog(folder.file(QString::fromLatin1(c.chosen)), c.filter);
        if (c.start.startsWith('\xFF'))
            testenv::answerNextModal("BitBtn1");
        ASSERT_TRUE(clickOn(frameCreator->savbut));
        QFile file(folder.file(QString::fromLatin1(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.written;
        EXPECT_EQ(file.read(c.start.size()), c.start) << c.written;
    }
    EXPECT_EQ(frameCreator->SpinEdit7->value(), 14);
    EXPECT_FALSE(QFile::exists(folder.file("d.bmp.gif")));
}

TEST_F(ToolfrmTest, OpeningAFrameSetsTheSeriesAndTheStripShowsFiveFrames)
{
    const QStringList paths = frames::writeFrames(folder.path().chopped(1), "walk", 18);
    platform::ui::primeFileDialog(paths[12]);
    ASSERT_TRUE(frameCreator->openFrame());
    EXPECT_EQ(frameCreator->targetdir->text(), folder.path());
    EXPECT_EQ(frameCreator->Edit3->text(), "walk");
    EXPECT_EQ(frameCreator->SpinEdit7->value(), 12);
    EXPECT_EQ(frameCreator->Edit4->text(), "12");

    frameCreator->setPicture(before);
    frameCreator->BitBtn6->click();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(frameCreator->lbls[k]->text(), paths[12 + k]);
    EXPECT_EQ(picture(), frames::frameImage(12));
    EXPECT_EQ(frameCreator->ims[0]->bitmap().pixel(50, 50), frames::frameImage(12).pixel(20, 15));
}

TEST_F(ToolfrmTest, FolderBoxStartsInTheBrowsersFolderSoFramesLoadAtOnce)
{
    const QString work = folder.file("work");
    ASSERT_TRUE(QDir().mkpath(work));
    const QStringList paths = frames::writeFrames(work, "walk", 6);
    // The windows as the program creates them when started in that folder.
    QDir::setCurrent(work);
    destroyWindows();
    createWindows();
    EXPECT_TRUE(frameCreator->targetdir->text().endsWith('/'));
    EXPECT_EQ(QDir(frameCreator->targetdir->text()), QDir(work));

    frameCreator->show();
    ASSERT_TRUE(clickOn(frameCreator->Edit3));
    QTest::keyClicks(frameCreator->Edit3, "walk");
    ASSERT_TRUE(clickOn(frameCreator->BitBtn6)); // Load Numbered Sequential Frames
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(frameCreator->lbls[k]->text(), paths[k]);
    EXPECT_EQ(picture(), frames::frameImage(0));

    QAction* gifMaker = frameCreator->findChild<QAction*>("AnimatedGifMaker1");
    ASSERT_TRUE(clickMenu(frameCreator->MainMenu1, menuTitle(frameCreator->MainMenu1, "Other Areas"), gifMaker));
    EXPECT_TRUE(animationManager->isVisible());
    EXPECT_EQ(QDir(animationManager->directory()), QDir(work));
    EXPECT_EQ(animationManager->fileList->findItems("walk", Qt::MatchStartsWith).size(), 6);
}

TEST_F(ToolfrmTest, MovedPictureIsOfferedForSavingBeforeASlotReplacesIt)
{
    const QStringList paths = frames::writeFrames(folder.path().chopped(1), "walk", 3);
    frameCreator->targetdir->setText(folder.path());
    frameCreator->Edit3->setText("walk");
    frameCreator->BitBtn6->click();
    frameCreator->BitBtn1->click();
    QTest::mousePress(frameCreator->Image1, Qt::LeftButton, Qt::NoModifier, {5, 5});
    moveTo(frameCreator->Image1, {15, 15});
    QTest::mouseRelease(frameCreator->Image1, Qt::LeftButton, Qt::NoModifier, {15, 15});
    click(frameCreator->Image1, {20, 20});
    const QImage moved = picture();

    testenv::answerNextModal("Cancel");
    click(frameCreator->ims[1], {50, 50});
    EXPECT_EQ(picture(), moved);
    testenv::answerNextModal("No");
    click(frameCreator->ims[1], {50, 50});
    EXPECT_EQ(picture(), frames::frameImage(1));
}

TEST(SlideOrderTest, PingPongsOverTheTickedSlots)
{
    const auto run = [](std::array<bool, 5> ticked, int count) {
        QList<int> shown;
        int slot = 0;
        bool forward = true;
        for (int i = 0; i < count; ++i)
            shown << (slot = nextSlide(slot, forward, ticked));
        return shown;
    };
    EXPECT_EQ(run({true, true, true, true, true}, 12), (QList<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2}));
    EXPECT_EQ(run({true, true, false, true, true}, 10), (QList<int>{1, 2, 4, 5, 5, 4, 2, 1, 1, 2}));
}

} // namespace

TEST_F(AppTest, TheThreeTopBoxesAreLabelled)
{
    for (QWidget* box : std::initializer_list<QWidget*>{frameCreator->targetdir, frameCreator->Edit3, frameCreator->Edit4}) {
        const QLabel* label = nullptr;
        for (const QLabel* candidate : frameCreator->findChildren<QLabel*>())
            if (candidate->buddy() == box)
                label = candidate;
        ASSERT_NE(label, nullptr) << box->objectName().toStdString();
        EXPECT_FALSE(label->text().isEmpty());
    }
}
