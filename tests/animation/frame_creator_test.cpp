/*
 * Drives the frame creator window through its named child controls and judges the outcome by the
 * pixels of its working picture, the texts in its boxes and the files on disk. The
 * FrameCreatorTest fixture makes the temporary program folder the current one and gives the window
 * a picture whose pixels encode their own coordinates, so a moved pixel tells where it came from.
 * Tests that load a series first write its frames into that folder. Answers to dialogs are
 * prepared before the click that opens them, since the click does not return until the dialog is
 * closed. The slide order is a plain function and is checked without a window.
 */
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

#include "testwindows.h"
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
#include "windowcontrol.h"

namespace {

// Red holds x and green holds y, so no two pixels are alike while both sides stay within 256. The
// pixel at (20, 25) is qRgb(20, 25, 7), and finding that colour at (21, 25) proves a shift of one
// to the right.
QImage numbered(int w = 80, int h = 60)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

// The event is sent straight to the widget and reports no button held, even between the press and
// the release of a drag. The drag tests therefore rely on the window remembering the press by
// itself.
void moveTo(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Press and release fall on the same point, so the click drags nothing.
void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(widget, button, Qt::NoModifier, at);
    QTest::mouseRelease(widget, button, Qt::NoModifier, at);
}

class FrameCreatorTest : public AppTest {
protected:
    // The base set-up comes first, as folder and windows() are used right after it. The old
    // current folder is noted before it is changed, because the current folder belongs to the
    // whole process and would otherwise carry over into later tests.
    void SetUp() override
    {
        AppTest::SetUp();
        oldCurrent_ = QDir::currentPath();
        QDir::setCurrent(folder.path());
        windows().frameCreator->show();
        windows().frameCreator->setPicture(before);
    }
    // The process leaves the temporary folder before the base class tears down.
    void TearDown() override
    {
        QDir::setCurrent(oldCurrent_);
        AppTest::TearDown();
    }

    QImage picture() const { return windows().frameCreator->picture(); }

    // Kept unchanged as the reference; the tests compare picture() with it pixel by pixel.
    const QImage before = numbered();
    QString oldCurrent_;
};

// A drag from (5, 5) to (15, 15) sets a brush of 10 by 10. A click at (20, 20) then takes columns
// 20 to 29 of rows 20 to 29 and puts them down one pixel to the right.
TEST_F(FrameCreatorTest, RectangleBrushIsDraggedThenStepsWhereReleased)
{
    control<QToolButton>(windows().frameCreator, "boxBrushButton")->click();
    QTest::mousePress(control<platform::ImageControl>(windows().frameCreator, "workingImage"), Qt::LeftButton, Qt::NoModifier, {5, 5});
    moveTo(control<platform::ImageControl>(windows().frameCreator, "workingImage"), {15, 15});
    QTest::mouseRelease(control<platform::ImageControl>(windows().frameCreator, "workingImage"), Qt::LeftButton, Qt::NoModifier, {15, 15});
    EXPECT_EQ(control<QSpinBox>(windows().frameCreator, "brushWidthBox")->value(), 10);
    EXPECT_EQ(control<QSpinBox>(windows().frameCreator, "brushHeightBox")->value(), 10);
    EXPECT_TRUE(control<QFrame>(windows().frameCreator, "rectangleOutline")->isHidden());

    click(control<platform::ImageControl>(windows().frameCreator, "workingImage"), {20, 20});
    for (int y = 20; y < 30; ++y) {
        // Column 20 is the one the piece moved away from. It keeps its old pixels, so the step
        // leaves no hole behind.
        EXPECT_EQ(picture().pixel(20, y), before.pixel(20, y));
        // Columns 21 to 30 each show their left neighbour: x = 21 must hold the red value 20, and
        // x = 30 the value 29. Column 31 lies beyond the piece and stays as it was.
        for (int x = 21; x <= 30; ++x)
            ASSERT_EQ(picture().pixel(x, y), before.pixel(x - 1, y)) << x << "," << y;
    }
    EXPECT_EQ(picture().pixel(31, 25), before.pixel(31, 25));

    // Undo goes back to the shape button's copy; Redo brings the step back.
    const QImage stepped = picture();
    control<QToolButton>(windows().frameCreator, "undoButton")->click();
    EXPECT_EQ(picture(), before);
    control<QToolButton>(windows().frameCreator, "redoButton")->click();
    // QImage's comparison also looks at the format, so the redone picture is brought to RGB32
    // before its pixels are compared.
    EXPECT_EQ(picture().convertToFormat(QImage::Format_RGB32), stepped);
}

// Left clicks set three corners, and a right click sets the fourth and closes the outline. The
// corners span 10 to 20 both ways, which is 11 pixels; the piece of 15 by 15 has two more on each
// side, so it starts at (8, 8).
TEST_F(FrameCreatorTest, PolygonOutlineBecomesAPieceThatMovesItsInside)
{
    control<QToolButton>(windows().frameCreator, "polyBrushButton")->click();
    for (QPoint p : {QPoint(10, 10), QPoint(20, 10), QPoint(20, 20)})
        click(control<platform::ImageControl>(windows().frameCreator, "workingImage"), p);
    EXPECT_NE(picture(), before); // the guide lines
    click(control<platform::ImageControl>(windows().frameCreator, "workingImage"), {10, 20}, Qt::RightButton);
    // Closing the outline takes the guide lines off again, so they never become part of the piece.
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(windows().frameCreator->pieceReady);
    EXPECT_EQ(windows().frameCreator->piece.size(), QSize(15, 15));

    moveTo(control<platform::ImageControl>(windows().frameCreator, "workingImage"), {5, 5}); // the piece's top-left 3 pixels on: (8, 8)
    click(control<platform::ImageControl>(windows().frameCreator, "workingImage"), {5, 5});
    // With the piece back over its own place, the click steps its inside one pixel to the right: x
    // = 15 shows what was at 14. Column 11 keeps its pixels as the first inside column, and column
    // 21 lies outside the outline.
    for (int y = 11; y < 20; ++y) {
        EXPECT_EQ(picture().pixel(11, y), before.pixel(11, y));
        EXPECT_EQ(picture().pixel(15, y), before.pixel(14, y));
        EXPECT_EQ(picture().pixel(21, y), before.pixel(21, y));
    }
    // Row 10 is the outline itself, not its inside, and does not move.
    EXPECT_EQ(picture().pixel(15, 10), before.pixel(15, 10));
}

// The first save checks the proposed name and the count: series "walk" with number 7 gives
// walk007.bmp, and the box then shows 8. The later saves check how the typed name and the chosen
// filter settle the file's type.
TEST_F(FrameCreatorTest, SaveNamesTheNextFrameByTypeAndFilter)
{
    control<QLineEdit>(windows().frameCreator, "seriesNameEdit")->setText("walk");
    control<QLineEdit>(windows().frameCreator, "frameNumberEdit")->setText("7");
    // Setting the text from code does not emit editingFinished, so the number is taken over by a
    // direct call.
    windows().frameCreator->takeFrameNumber();
    QString proposed;
    answerNextSaveDialog(&proposed, true);
    control<QToolButton>(windows().frameCreator, "saveFrameButton")->click();
    EXPECT_EQ(QFileInfo(proposed).fileName(), "walk007.bmp");
    EXPECT_EQ(control<QLineEdit>(windows().frameCreator, "frameNumberEdit")->text(), "8");

    // Here filters 2 and 3 give BMP, 6 gives GIF and 7 gives JPEG. A name ending in .jpg keeps its
    // type even under filter 2, while b.png under 2 and c.bmp under 7 get the filter's ending
    // added.
    const struct {
        const char* chosen;
        int filter;
        const char* written;
        // The first bytes of the file, which show the format really written, whatever the name
        // says.
        QByteArray start;
    } cases[] = {{"a.jpg", 2, "a.jpg", "\xFF\xD8"}, {"b.png", 2, "b.png.bmp", "BM"}, {"c.bmp", 7, "c.bmp.jpg", "\xFF\xD8"},
                 {"d", 6, "d.gif", "GIF8"},           {"e", 7, "e.jpg", "\xFF\xD8"},        {"f", 3, "f.bmp", "BM"}};
    for (const auto& c : cases) {
        platform::ui::primeFileDialog(folder.file(QString::fromLatin1(c.chosen)), c.filter);
        // A JPEG save opens one more dialog, which has to be accepted before the file is written.
        if (c.start.startsWith('\xFF'))
            testenv::answerNextModal("okButton");
        ASSERT_TRUE(clickOn(control<QToolButton>(windows().frameCreator, "saveFrameButton")));
        QFile file(folder.file(QString::fromLatin1(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.written;
        EXPECT_EQ(file.read(c.start.size()), c.start) << c.written;
    }
    // The count stood at 8 after the first save, and six more saves bring it to 14.
    EXPECT_EQ(control<QSpinBox>(windows().frameCreator, "frameNumberBox")->value(), 14);
    // The GIF filter puts its ending directly on the bare name, with no .bmp in between.
    EXPECT_FALSE(QFile::exists(folder.file("d.bmp.gif")));
}

// Opening walk012.bmp fills the folder, series and number boxes from its path. Loading then shows
// frames 12 to 16 in the five slots; 18 frames were written, so none of the slots runs past the
// end.
TEST_F(FrameCreatorTest, OpeningAFrameSetsTheSeriesAndTheStripShowsFiveFrames)
{
    // writeFrames puts its own slash after the folder, so the one ending folder.path() is cut off.
    // With two slashes the paths would not equal the label texts compared below.
    const QStringList paths = frames::writeFrames(folder.path().chopped(1), "walk", 18);
    platform::ui::primeFileDialog(paths[12]);
    ASSERT_TRUE(windows().frameCreator->openFrame());
    EXPECT_EQ(control<QLineEdit>(windows().frameCreator, "folderEdit")->text(), folder.path());
    EXPECT_EQ(control<QLineEdit>(windows().frameCreator, "seriesNameEdit")->text(), "walk");
    EXPECT_EQ(control<QSpinBox>(windows().frameCreator, "frameNumberBox")->value(), 12);
    EXPECT_EQ(control<QLineEdit>(windows().frameCreator, "frameNumberEdit")->text(), "12");

    // Another picture is put in first, so that frame 12 found below must have come from the load
    // button.
    windows().frameCreator->setPicture(before);
    control<QToolButton>(windows().frameCreator, "loadFramesButton")->click();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(control<QLabel>(windows().frameCreator, ("lbl" + std::to_string(k + 1)).c_str())->text(), paths[12 + k]);
    EXPECT_EQ(picture(), frames::frameImage(12));
    // The middle of a 40 by 30 frame is (20, 15). Below the band in row 0 a frame has one flat
    // colour, so stretching it into the slot leaves this pixel's colour exact.
    EXPECT_EQ(control<platform::ImageControl>(windows().frameCreator, "im1")->bitmap().pixel(50, 50), frames::frameImage(12).pixel(20, 15));
}

TEST_F(FrameCreatorTest, FolderBoxStartsInTheBrowsersFolderSoFramesLoadAtOnce)
{
    const QString work = folder.file("work");
    ASSERT_TRUE(QDir().mkpath(work));
    const QStringList paths = frames::writeFrames(work, "walk", 6);
    // The windows as the program creates them when started in that folder.
    QDir::setCurrent(work);
    // The fixture's windows were built before the current folder changed, so they are destroyed
    // and built again. Every later lookup goes through windows() and so reaches the new ones.
    destroyWindows(windows());
    createWindows(windows());
    EXPECT_TRUE(control<QLineEdit>(windows().frameCreator, "folderEdit")->text().endsWith('/'));
    // Compared as QDir, since the text ends in a slash that work does not have.
    EXPECT_EQ(QDir(control<QLineEdit>(windows().frameCreator, "folderEdit")->text()), QDir(work));

    windows().frameCreator->show();
    ASSERT_TRUE(clickOn(control<QLineEdit>(windows().frameCreator, "seriesNameEdit")));
    QTest::keyClicks(control<QLineEdit>(windows().frameCreator, "seriesNameEdit"), "walk");
    ASSERT_TRUE(clickOn(control<QToolButton>(windows().frameCreator, "loadFramesButton"))); // Load Numbered Sequential Frames
    // No number was entered, so the strip starts at frame 0 and shows the first five of the six
    // files.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(control<QLabel>(windows().frameCreator, ("lbl" + std::to_string(k + 1)).c_str())->text(), paths[k]);
    EXPECT_EQ(picture(), frames::frameImage(0));

    QAction* gifMaker = windows().frameCreator->findChild<QAction*>("AnimatedGifMaker1");
    // The animation manager, reached through the menu, must stand in the same folder and list all
    // six frames.
    ASSERT_TRUE(clickMenu(control<QMenuBar>(windows().frameCreator, "mainMenu"), menuTitle(control<QMenuBar>(windows().frameCreator, "mainMenu"), "Other Areas"), gifMaker));
    EXPECT_TRUE(windows().animationManager->isVisible());
    EXPECT_EQ(QDir(windows().animationManager->directory()), QDir(work));
    EXPECT_EQ(control<QListWidget>(windows().animationManager, "fileList")->findItems("walk", Qt::MatchStartsWith).size(), 6);
}

// Stepping a brush marks the loaded picture as changed, so a click on another slot first asks
// about saving. Cancel keeps the picture and No gives it up for the slot's own.
TEST_F(FrameCreatorTest, MovedPictureIsOfferedForSavingBeforeASlotReplacesIt)
{
    const QStringList paths = frames::writeFrames(folder.path().chopped(1), "walk", 3);
    control<QLineEdit>(windows().frameCreator, "folderEdit")->setText(folder.path());
    control<QLineEdit>(windows().frameCreator, "seriesNameEdit")->setText("walk");
    control<QToolButton>(windows().frameCreator, "loadFramesButton")->click();
    control<QToolButton>(windows().frameCreator, "boxBrushButton")->click();
    QTest::mousePress(control<platform::ImageControl>(windows().frameCreator, "workingImage"), Qt::LeftButton, Qt::NoModifier, {5, 5});
    moveTo(control<platform::ImageControl>(windows().frameCreator, "workingImage"), {15, 15});
    QTest::mouseRelease(control<platform::ImageControl>(windows().frameCreator, "workingImage"), Qt::LeftButton, Qt::NoModifier, {15, 15});
    click(control<platform::ImageControl>(windows().frameCreator, "workingImage"), {20, 20});
    const QImage moved = picture();

    testenv::answerNextModal("Cancel");
    click(control<platform::ImageControl>(windows().frameCreator, "im2"), {50, 50});
    EXPECT_EQ(picture(), moved);
    testenv::answerNextModal("No");
    click(control<platform::ImageControl>(windows().frameCreator, "im2"), {50, 50});
    // The strip starts at frame 0, so the second slot holds frame 1.
    EXPECT_EQ(picture(), frames::frameImage(1));
}

// nextSlide takes the slot shown last and returns the next ticked one, counted from 1. It turns
// the direction round at the ends, where the end slot is shown twice.
TEST(SlideOrderTest, PingPongsOverTheTickedSlots)
{
    const auto run = [](std::array<bool, 5> ticked, int count) {
        QList<int> shown;
        // Slot 0 stands before the first slot, so a run begins at 1.
        int slot = 0;
        bool forward = true;
        for (int i = 0; i < count; ++i)
            shown << (slot = nextSlide(slot, forward, ticked));
        return shown;
    };
    EXPECT_EQ(run({true, true, true, true, true}, 12), (QList<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2}));
    // With the third slot unticked, 2 is followed by 4 on the way up and 4 by 2 on the way down.
    EXPECT_EQ(run({true, true, false, true, true}, 10), (QList<int>{1, 2, 4, 5, 5, 4, 2, 1, 1, 2}));
}

} // namespace

TEST_F(AppTest, TheThreeTopBoxesAreLabelled)
{
    for (QWidget* box : std::initializer_list<QWidget*>{control<QLineEdit>(windows().frameCreator, "folderEdit"), control<QLineEdit>(windows().frameCreator, "seriesNameEdit"), control<QLineEdit>(windows().frameCreator, "frameNumberEdit")}) {
        // A label belongs to a box when the box is its buddy, so the labels are searched for that
        // link, not for their position.
        const QLabel* label = nullptr;
        for (const QLabel* candidate : windows().frameCreator->findChildren<QLabel*>())
            if (candidate->buddy() == box)
                label = candidate;
        // This has to stop the test, because the next line reads through the pointer.
        ASSERT_NE(label, nullptr) << box->objectName().toStdString();
        EXPECT_FALSE(label->text().isEmpty());
    }
}

TEST_F(FrameCreatorTest, TheSeriesNameBoxShowsAWholeName)
{
    windows().frameCreator->show();
    QLineEdit* series = control<QLineEdit>(windows().frameCreator, "seriesNameEdit");
    series->setText("MyAnimation");
    // The name is measured in the box's own font, so the check follows whatever font and style the
    // platform gives.
    EXPECT_GE(series->width(), series->fontMetrics().horizontalAdvance("MyAnimation"));
    EXPECT_LE(windows().frameCreator->frameGeometry().width(), 1280); // still within a 1280 x 800 screen
    windows().frameCreator->hide();
}
