/*
 * Runs the in-between maker as a user would: two pictures are loaded into its sides, options are
 * set in its boxes, a run is started, and the frames found in the target folder are read back.
 * TransformTest keeps sources and results in separate temporary folders, so the target holds just
 * what a run or the test itself put there. The frame counter ties the checks together, since it
 * names the next file and moves on with each frame written. Boxes answers and records message
 * boxes, and has to exist before the click that opens them. The last test builds the windows by
 * itself, because it needs another current folder at that moment.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include "testwindows.h"
#include "modalanswers.h"
#include <QToolButton>

#include "../app/appfixture.h"
#include "animation/foldertrio.h"
#include "animation/animation_manager.h"
#include "animation/in_between_maker.h"
#include "app/folder_chooser.h"
#include "platform/startfolder.h"
#include "testenv.h"
#include "app/main_window.h"
#include "paint/segmorph_about_box.h"
#include "frames.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// Answers every message box that opens while it lives with the next of the
// given buttons (closing it once they run out), noting each box's text and
// title.
class Boxes {
public:
    explicit Boxes(QStringList answers = {})
        : answers_(std::move(answers)), watch_([this](QWidget* modal) {
              auto* box = qobject_cast<QMessageBox*>(modal);
              // Other modal windows are left alone; returning false tells the watch that this one
              // was not dealt with.
              if (!box)
                  return false;
              texts << box->text();
              titles << box->windowTitle();
              // An answer is used up by each box, even when the box has no button of that name and
              // is closed instead.
              const QString name = answers_.isEmpty() ? QString() : answers_.takeFirst();
              // findChild with an empty name matches any button, so the name is tested as well.
              // Otherwise a box with no answer left would have its first button clicked.
              if (auto* button = box->findChild<QAbstractButton*>(name); button && !name.isEmpty())
                  button->click();
              else
                  box->close();
              return true;
          })
    {
    }
    QStringList texts, titles;

private:
    QStringList answers_;
    // Declared last, so it is built after the lists its callback writes to and destroyed before
    // them.
    testenv::ModalWatch watch_;
};

// The window's folders are compared as text, and a temporary folder may be reached through a
// symbolic link, so links are resolved first.
QString canonical(const QTemporaryDir& dir)
{
    return QDir(dir.path()).canonicalPath();
}

// Left and right lists both show the source folder, while the target list has its own. The paths
// are taken once in SetUp, and the folders themselves are removed with the fixture.
class TransformTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        source = canonical(sourceDir);
        target = canonical(targetDir);
        windows().inBetweenMaker->show();
        windows().inBetweenMaker->leftFolders()->setDirectory(source);
        windows().inBetweenMaker->rightFolders()->setDirectory(source);
        windows().inBetweenMaker->targetFolders()->setDirectory(target);
    }

    // The item is scrolled into view before its rectangle is asked for, and the click goes to the
    // viewport, whose coordinates that rectangle uses. A failed assertion here ends just this
    // helper, not the calling test.
    void clickFile(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr) << row;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // Two pictures in the source folder, loaded by a click in each list.
    void loadSides(const QImage& from, const QImage& into)
    {
        // The letters in front settle the sorting: a-from.bmp lands in row 0 and b-into.bmp in row
        // 1, provided the source folder holds no name that sorts earlier. The lists are read again
        // because the files appear after the folder was set.
        platform::writeBmp(from, source + "/a-from.bmp");
        platform::writeBmp(into, source + "/b-into.bmp");
        windows().inBetweenMaker->leftFolders()->rereadFiles();
        windows().inBetweenMaker->rightFolders()->rereadFiles();
        clickFile(control<QListWidget>(windows().inBetweenMaker, "fromFileList"), 0);
        clickFile(control<QListWidget>(windows().inBetweenMaker, "intoFileList"), 1);
    }

    // Folders are left out, so a directory with a frame's name is not counted as a frame.
    QStringList targetFrames() const
    {
        return QDir(target).entryList({"*.bmp"}, QDir::Files, QDir::Name);
    }

    QImage targetFrame(const QString& name) const { return platform::readBmp(target + "/" + name); }

    QTemporaryDir sourceDir, targetDir;
    QString source, target;
};

} // namespace

// The button is known to be enabled, so the click does start the command, and the zero alone keeps
// it from writing. The counter stays where it was.
TEST_F(TransformTest, NoFramesToFitBetweenDoesNothingAndSaysNothing)
{
    loadSides(frames::frameImage(1), frames::frameImage(2));
    ASSERT_TRUE(control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->isEnabled());
    control<QSpinBox>(windows().inBetweenMaker, "framesBetweenBox")->setValue(0);
    Boxes boxes;
    control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->click();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_TRUE(targetFrames().isEmpty());
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->value(), 0);
}

TEST_F(TransformTest, AnExistingFrameInTheRunsRangeAsksAndNoWritesNothing)
{
    loadSides(frames::frameImage(1), frames::frameImage(2));
    // Four frames from 5 would be written as 005 to 008. The file placed at 009 is thus outside
    // the run, yet still brings up the question.
    control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->setValue(5);
    control<QSpinBox>(windows().inBetweenMaker, "framesBetweenBox")->setValue(4);
    // The test covers one name past the last frame written.
    platform::writeBmp(frames::frameImage(9), target + "/MyTransition009.bmp");
    Boxes boxes({"No"});
    control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->click();
    // The question names the first frame of the run, not the file that was found.
    EXPECT_EQ(boxes.texts, QStringList{"OK to overwrite ALL MyTransition005.bmp"});
    EXPECT_EQ(targetFrames(), QStringList{"MyTransition009.bmp"});
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->value(), 5);
}

// With no kind selected the run still works. Three frames from 98 are numbered 098, 099 and 100,
// and the counter ends at 101, ready for the next run.
TEST_F(TransformTest, WithoutAKindChosenTheMagicMorphNumbersFramesOnFromTheCounter)
{
    const QImage from = frames::frameImage(1), into = frames::frameImage(20);
    loadSides(from, into);
    // The target size came from the loaded pictures, which are 40 by 30.
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "targetWidthBox")->value(), 40);
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "targetHeightBox")->value(), 30);
    EXPECT_EQ(control<QComboBox>(windows().inBetweenMaker, "transitionKindBox")->currentIndex(), -1);
    control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->setValue(98);
    control<QSpinBox>(windows().inBetweenMaker, "framesBetweenBox")->setValue(3);
    Boxes boxes;
    control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->click();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(targetFrames(), QStringList({"MyTransition098.bmp", "MyTransition099.bmp", "MyTransition100.bmp"}));
    // The last frame is exactly the picture on the right side, while the first one already differs
    // from both sides.
    EXPECT_EQ(targetFrame("MyTransition100.bmp"), into);
    EXPECT_NE(targetFrame("MyTransition098.bmp"), from);
    EXPECT_NE(targetFrame("MyTransition098.bmp"), into);
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->value(), 101);
    EXPECT_EQ(control<QListWidget>(windows().inBetweenMaker, "targetFileList")->count(), 3);
}

TEST_F(TransformTest, FramesGoToTheTargetSizeInTheChosenKind)
{
    loadSides(frames::frameImage(1), frames::frameImage(2));
    control<QSpinBox>(windows().inBetweenMaker, "targetWidthBox")->setValue(20);
    control<QSpinBox>(windows().inBetweenMaker, "targetHeightBox")->setValue(15);
    // A run of one frame consists of its last frame, so this single file shows the kind's end
    // state.
    control<QSpinBox>(windows().inBetweenMaker, "framesBetweenBox")->setValue(1);
    control<QComboBox>(windows().inBetweenMaker, "transitionKindBox")->setCurrentIndex(1); // Fade Out: frame n is black
    control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->click();
    const QImage frame = targetFrame("MyTransition000.bmp");
    // An unreadable file would give an empty image, so the size is asserted before a pixel is
    // read.
    ASSERT_EQ(frame.size(), QSize(20, 15));
    EXPECT_EQ(frame.pixel(10, 10), qRgb(0, 0, 0));
}

TEST_F(TransformTest, TheStopButtonEndsTheRunAtTheNextFrame)
{
    loadSides(frames::frameImage(1), frames::frameImage(2));
    control<QSpinBox>(windows().inBetweenMaker, "framesBetweenBox")->setValue(5);
    // The counter reaches 1 once the first frame is done, and its signal arrives while the run is
    // still going on. Clicking stop from inside that signal makes the moment exact, with no timing
    // involved, and the run must notice it before frame 1.
    QObject::connect(control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox"), &QSpinBox::valueChanged, control<QToolButton>(windows().inBetweenMaker, "stopButton"), [](int counter) {
        if (counter == 1)
            control<QToolButton>(windows().inBetweenMaker, "stopButton")->click();
    });
    control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->click();
    EXPECT_EQ(targetFrames(), QStringList{"MyTransition000.bmp"});
    // The request stays set after the run, while the button itself is hidden again.
    EXPECT_TRUE(control<QCheckBox>(windows().inBetweenMaker, "stopRequest")->isChecked());
    EXPECT_FALSE(control<QToolButton>(windows().inBetweenMaker, "stopButton")->isVisible());
}

TEST_F(TransformTest, AFrameThatCannotBeWrittenEndsTheRunAndKeepsTheFramesBefore)
{
    loadSides(frames::frameImage(1), frames::frameImage(2));
    // Without this the existing name would bring up the overwrite question, and the run would not
    // get as far as the failing write.
    control<QCheckBox>(windows().inBetweenMaker, "warnBeforeOverwriteBox")->setChecked(false);
    ASSERT_TRUE(QDir(target).mkdir("MyTransition002.bmp")); // nothing can be written under this name
    Boxes boxes({"OK"});
    control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->click();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(QDir::toNativeSeparators(target + "/MyTransition002.bmp"))) << boxes.texts[0].toStdString();
    EXPECT_TRUE(QFile::exists(target + "/MyTransition000.bmp"));
    EXPECT_TRUE(QFile::exists(target + "/MyTransition001.bmp"));
    EXPECT_FALSE(QFile::exists(target + "/MyTransition003.bmp"));
    // The counter stays at the frame that failed: 000 and 001 were written, so it shows 2.
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->value(), 2);
}

// The first part calls createImages() with the left side empty and expects the message. The second
// part clicks a file that is no picture and expects the side to keep what it had.
TEST_F(TransformTest, AnEmptySideIsNotReadyAndAnUnreadableFileKeepsTheSide)
{
    control<platform::ImageControl>(windows().inBetweenMaker, "fromImage")->clear();
    control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->setEnabled(true);
    {
        // The block ends this watch before pictures are loaded, so the later Boxes alone records
        // the message about the junk file.
        Boxes boxes;
        windows().inBetweenMaker->createImages();
        EXPECT_EQ(boxes.texts, QStringList{"You need to load an image into <Transform From>"});
        EXPECT_EQ(boxes.titles, QStringList{"Not Ready"});
    }

    loadSides(frames::frameImage(1), frames::frameImage(2));
    QFile junk(source + "/c-junk.bmp");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    windows().inBetweenMaker->leftFolders()->rereadFiles();
    Boxes boxes;
    // The names sort as a-, b- and c-, which puts the junk file in row 2.
    clickFile(control<QListWidget>(windows().inBetweenMaker, "fromFileList"), 2);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains("c-junk.bmp"));
    // The side still shows frame 1, and the button stays enabled because both sides still hold
    // pictures.
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "fromImage")->bitmap(), frames::frameImage(1));
    EXPECT_TRUE(control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->isEnabled());

    platform::ui::primeFileDialog(source + "/b-into.bmp");
    control<QAction>(windows().inBetweenMaker, "loadIntoLeftSideAction")->trigger();
    // The menu action loads the file named in the dialog into the left side, so a picture can come
    // from outside the file list.
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "fromThumbnail")->bitmap(), frames::frameImage(2));
}

TEST_F(TransformTest, PasteFrameTakesTheClipboardPictureOrSaysTheClipboardIsEmpty)
{
    // The clipboard is shared by the whole process, so it is emptied first and nothing from an
    // earlier test can be pasted.
    QGuiApplication::clipboard()->clear();
    {
        Boxes boxes;
        control<QPushButton>(windows().inBetweenMaker, "pasteFromButton")->click();
        EXPECT_EQ(boxes.texts, QStringList{"Clipboard unavailable or empty"});
        EXPECT_EQ(boxes.titles, QStringList{"Problem"});
    }
    // The failed paste left the side empty, so a run is still not possible.
    EXPECT_FALSE(control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->isEnabled());

    // Different sizes for the two pictures tell the sides apart, and the target size shows that it
    // follows the second one, 60 by 25.
    QGuiApplication::clipboard()->setImage(frames::frameImage(3, 50, 20));
    control<QPushButton>(windows().inBetweenMaker, "pasteFromButton")->click();
    QGuiApplication::clipboard()->setImage(frames::frameImage(4, 60, 25));
    control<QPushButton>(windows().inBetweenMaker, "pasteIntoButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "fromThumbnail")->bitmap(), frames::frameImage(3, 50, 20));
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "intoImage")->bitmap(), frames::frameImage(4, 60, 25));
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "targetWidthBox")->value(), 60);
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "targetHeightBox")->value(), 25);
    EXPECT_TRUE(control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->isEnabled());
}

// The left side is filled by a paste, and its thumbnail is then dropped on the right one. That
// fills the second side and makes the run possible.
TEST_F(TransformTest, APictureDroppedOnAThumbnailBecomesThatSidesPicture)
{
    QGuiApplication::clipboard()->setImage(frames::frameImage(3, 50, 20));
    control<QPushButton>(windows().inBetweenMaker, "pasteFromButton")->click();
    ASSERT_FALSE(control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->isEnabled());

    QMimeData data;
    // The drag carries the name of the thumbnail it started from, not pixels; the receiving side
    // looks the picture up by that name. The data object stays alive through both events, which
    // merely point to it.
    data.setData(InBetweenMaker::pictureDragFormat(), "fromThumbnail");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    // Enter comes before drop, as in a real drag, and has to be accepted, since Qt delivers no
    // drop to a widget that refused the drag.
    QApplication::sendEvent(control<platform::ImageControl>(windows().inBetweenMaker, "intoThumbnail"), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(control<platform::ImageControl>(windows().inBetweenMaker, "intoThumbnail"), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "intoThumbnail")->bitmap(), frames::frameImage(3, 50, 20));
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "intoImage")->bitmap(), frames::frameImage(3, 50, 20));
    EXPECT_TRUE(control<QPushButton>(windows().inBetweenMaker, "createImagesButton")->isEnabled());
}

TEST_F(TransformTest, SeriesLetterArrowsAndAClickStepIt)
{
    control<QLineEdit>(windows().inBetweenMaker, "seriesLetterEdit")->setText("c");
    windows().inBetweenMaker->nextSeriesLetter();
    EXPECT_EQ(control<QLineEdit>(windows().inBetweenMaker, "seriesLetterEdit")->text(), "d");
    // A left click on the box steps the letter back, so d becomes c again.
    QTest::mouseClick(control<QLineEdit>(windows().inBetweenMaker, "seriesLetterEdit"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(windows().inBetweenMaker, "seriesLetterEdit")->text(), "c");
}

TEST_F(TransformTest, FolderMemoryRecallsTheLeftFolderIntoAllThreeLists)
{
    // The remembered folder is kept in this file. With the file gone and the window shown afresh,
    // there is nothing to recall and the button is disabled.
    QFile::remove(folder.file("dir.fle"));
    windows().inBetweenMaker->hide();
    windows().inBetweenMaker->show();
    EXPECT_FALSE(control<QToolButton>(windows().inBetweenMaker, "recallFolderButton")->isEnabled());

    // The left list stands on the source folder at this point, so that is the folder remembered.
    control<QToolButton>(windows().inBetweenMaker, "memorizeFolderButton")->click();
    EXPECT_TRUE(control<QToolButton>(windows().inBetweenMaker, "recallFolderButton")->isEnabled());
    // All three lists are moved away first; otherwise two of them would already stand on the
    // source folder and the recall would prove little.
    for (FolderTrio* trio : {windows().inBetweenMaker->leftFolders(), windows().inBetweenMaker->rightFolders(), windows().inBetweenMaker->targetFolders()})
        trio->setDirectory(target);
    control<QToolButton>(windows().inBetweenMaker, "recallFolderButton")->click();
    for (FolderTrio* trio : {windows().inBetweenMaker->leftFolders(), windows().inBetweenMaker->rightFolders(), windows().inBetweenMaker->targetFolders()})
        EXPECT_EQ(trio->directory(), source);
}

// One selected frame is not enough; the second enables the button. The preview borrows the counter
// while it runs and puts back the 7 set before it.
TEST_F(TransformTest, PreviewNeedsTwoSelectedFramesAndGivesTheCounterBack)
{
    frames::writeFrames(target, "walk", 3);
    windows().inBetweenMaker->targetFolders()->rereadFiles();
    QListWidget* list = control<QListWidget>(windows().inBetweenMaker, "targetFileList");
    ASSERT_NE(list, nullptr);
    list->item(0)->setSelected(true);
    EXPECT_FALSE(control<QPushButton>(windows().inBetweenMaker, "previewButton")->isEnabled());
    list->item(2)->setSelected(true);
    ASSERT_TRUE(control<QPushButton>(windows().inBetweenMaker, "previewButton")->isEnabled());

    control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->setValue(7);
    control<QPushButton>(windows().inBetweenMaker, "previewButton")->click();
    EXPECT_TRUE(control<QToolButton>(windows().inBetweenMaker, "stopButton")->isVisible());
    // The preview runs on a timer after the click has returned, so the test waits for the timer to
    // stop before looking at the last picture shown.
    ASSERT_TRUE(testenv::waitUntil([] { return !control<QTimer>(windows().inBetweenMaker, "previewTimer")->isActive(); }));
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "targetImage")->bitmap(), frames::frameImage(2));
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->value(), 7);
    EXPECT_FALSE(control<QToolButton>(windows().inBetweenMaker, "stopButton")->isVisible());
}

// Three rounds use the same folder. A single picture has no neighbour and gives no frames, three
// pictures with the second question cancelled give none either, and with both questions accepted
// the run writes eight.
TEST_F(TransformTest, TransformAllMorphsEveryNeighbouringPairNumberedOn)
{
    platform::writeBmp(frames::frameImage(0), source + "/p0.bmp");
    windows().inBetweenMaker->leftFolders()->rereadFiles();
    {
        Boxes boxes({"OK", "OK"});
        control<QToolButton>(windows().inBetweenMaker, "transformAllButton")->click();
        EXPECT_EQ(boxes.texts, QStringList({"Fill in frames between all the left side image files?", "OK"}));
        EXPECT_TRUE(targetFrames().isEmpty());
    }
    platform::writeBmp(frames::frameImage(1), source + "/p1.bmp");
    platform::writeBmp(frames::frameImage(2), source + "/p2.bmp");
    windows().inBetweenMaker->leftFolders()->rereadFiles();
    {
        Boxes boxes({"OK", "Cancel"});
        control<QToolButton>(windows().inBetweenMaker, "transformAllButton")->click();
        EXPECT_TRUE(targetFrames().isEmpty());
    }
    Boxes boxes({"OK", "OK"});
    control<QToolButton>(windows().inBetweenMaker, "transformAllButton")->click();
    EXPECT_EQ(boxes.texts.size(), 2);
    const QStringList written = targetFrames();
    // Three pictures make two pairs, p0 to p1 and p1 to p2, and each pair gets four frames, so the
    // numbers run from 0 to 7.
    ASSERT_EQ(written.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(written[i], control<QLineEdit>(windows().inBetweenMaker, "seriesNameEdit")->text() + windows().inBetweenMaker->numberedFileName(i));
    // A pair ends on its second picture, so frame 3 is p1 and frame 7 is p2.
    EXPECT_EQ(targetFrame(written[3]), frames::frameImage(1));
    EXPECT_EQ(targetFrame(written[7]), frames::frameImage(2));
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->value(), 8);
}

// Each pass needs a current and a next picture. Three pictures allow two passes, which gives
// frames 000 and 001 and leaves the counter at 2.
TEST_F(TransformTest, MovingModesWriteOneFramePerPassThatHasANextPicture)
{
    QTemporaryDir rightDir;
    const QString right = canonical(rightDir);
    frames::writeFrames(source, "L", 3);
    // Numbers 10 to 12 give the right side other colours and longer bands than the left side's 0
    // to 2, so a frame shows which list it was taken from.
    for (int i = 0; i < 3; ++i)
        platform::writeBmp(frames::frameImage(10 + i), right + QString("/R00%1.bmp").arg(i));
    windows().inBetweenMaker->leftFolders()->rereadFiles();
    windows().inBetweenMaker->rightFolders()->setDirectory(right);
    Boxes boxes;
    control<QPushButton>(windows().inBetweenMaker, "leftAllMovingButton")->click();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(targetFrames(), QStringList({"MyTransition000.bmp", "MyTransition001.bmp"}));
    EXPECT_EQ(targetFrame("MyTransition000.bmp"), frames::frameImage(0));
    EXPECT_EQ(control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->value(), 2);

    // The mirror takes its pictures from the right list.
    control<QSpinBox>(windows().inBetweenMaker, "frameCounterBox")->setValue(0);
    // The first run left frames under the same names, so the overwrite question is turned off
    // before the counter's restart writes over them.
    control<QCheckBox>(windows().inBetweenMaker, "warnBeforeOverwriteBox")->setChecked(false);
    control<QPushButton>(windows().inBetweenMaker, "rightAllMovingButton")->click();
    EXPECT_EQ(targetFrame("MyTransition000.bmp"), frames::frameImage(10));
}

TEST_F(TransformTest, TheMainWindowsHiddenButtonShowsTheWindow)
{
    windows().inBetweenMaker->hide();
    EXPECT_TRUE(frameControl<QPushButton>("inBetweenMakerButton")->isHidden());
    // click() works on an enabled button even while it is hidden, which a simulated mouse click
    // would not show as clearly.
    frameControl<QPushButton>("inBetweenMakerButton")->click();
    EXPECT_TRUE(windows().inBetweenMaker->isVisible());
}

TEST_F(TransformTest, AboutBoxShowsItsTextsAndClosesWithOk)
{
    windows().inBetweenMaker->show();
    windows().inBetweenMaker->findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
    ASSERT_TRUE(windows().segmorphAboutBox->isVisible());
    QStringList texts;
    for (const QLabel* label : windows().segmorphAboutBox->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    EXPECT_TRUE(texts.contains("Segmorph")) << texts.join('|').toStdString();
    EXPECT_EQ(texts.size(), 2);
    auto* ok = control(windows().segmorphAboutBox, "okButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isVisible());
    // A real mouse event is used here, so the button must be visible and reachable, not merely
    // connected.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(windows().segmorphAboutBox->isVisible());
}

// Started from the root folder, as a desktop launcher starts it, the folder
// windows open on the user's own folder, as the image browser does, not on
// the root.
TEST(FolderWindowsStart, InTheUsersFolderWhenStartedFromTheRoot)
{
    // This test has no fixture, so it creates the program folder and the windows itself and takes
    // the windows down again at the end.
    testenv::TempProgramFolder folder;
    const QString before = QDir::currentPath();
    // The windows choose their folder while they are created, so the current folder must be the
    // root before createWindows() runs.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("/")));
    createWindows(windows());
    const QString start = platform::userStartFolder();
    EXPECT_NE(start, QStringLiteral("/"));
    windows().inBetweenMaker->show();
    const QList<FolderTrio*> trees = windows().inBetweenMaker->findChildren<FolderTrio*>();
    // The count comes first, because with no lists found the loop below would pass without
    // checking anything.
    EXPECT_EQ(trees.size(), 3);
    for (const FolderTrio* trio : trees)
        EXPECT_EQ(trio->directory(), start);
    EXPECT_EQ(control<QLabel>(windows().inBetweenMaker, "targetFolderLabel")->text(), start);
    EXPECT_EQ(windows().animationManager->directory(), start);
    EXPECT_EQ(windows().folderChooser->directory(), start);
    destroyWindows(windows());
    // The current folder belongs to the process, so it is put back for the tests that follow.
    QDir::setCurrent(before);
}
