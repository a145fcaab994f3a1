/*
 * Drives the animation manager window through its named controls, much as a user would, and checks
 * what happens to the play list, the marks, the preview window and the files on disk. The fixture
 * gives each test a fresh temporary folder, can fill it with numbered frames and can put entries
 * straight into the play list. A command that raises a question or a file dialog does not return
 * until it is answered, so a test queues the answers first and triggers the command afterwards.
 * Where the number of preview ticks matters, the timer is stopped and the ticks are called by
 * hand.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "testwindows.h"
#include "modalanswers.h"
#include <QToolButton>
#include <cstdio>
#include <functional>

#include "answering.h"
#include "answeronshow.h"
#include "../app/appfixture.h"
#include "../app/questions.h"
#include "openedfiles.h"
#include "pointclick.h"
#include "animation/animation_manager.h"
#include "animation/preview_window.h"
#include "app/folder_chooser.h"
#include "app/information_dialog.h"
#include "app/resize_dialog.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "frames.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/localnames.h"
#include "platform/ui/filedialog.h"
#include "windowcontrol.h"

namespace {

QStringList unnoted; // questions a test does not look at

// Each coming modal window in turn is handed to the next step, which answers it.
void driveModals(const QList<std::function<void(QWidget*)>>& steps)
{
    // Steps are queued here and run later, when the command under test opens its windows. Each is
    // captured by value because the list passed in is usually a temporary that is gone by then.
    for (const auto& step : steps)
        testenv::whenModalWaits([step](QWidget* modal) {
            step(modal);
            return true;
        });
}

// Makes a step that clicks the button of that object name. A window without such a button is
// closed instead, so that the test goes on to its checks rather than waiting in the modal loop.
// The pointer is kept until the step runs, so the name must live that long, as a string literal
// does.
std::function<void(QWidget*)> press(const char* name)
{
    return [name](QWidget* modal) {
        if (auto* b = modal->findChild<QAbstractButton*>(QLatin1String(name)))
            b->click();
        else
            modal->close();
    };
}

class AnimCapTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The canonical path has symbolic links resolved. The tests compare it as plain text with
        // the paths and the folder the manager reports, and a temporary folder reached through a
        // link would otherwise differ in spelling.
        frameFolder = QDir(dir.path()).canonicalPath();
        // Every control the tests press or read is there.
        for (const char* name : {"addLoopButton", "addMarkedButton", "closeButton", "copyBottomUpButton",
                                 "copyTopDownButton", "fileList", "frameDelaySpin", "gifProgress", "gifRepeatEdit",
                                 "halveListButton", "insertButton", "listSaved", "loadPlayListButton",
                                 "makeGifButton", "memorizeFolderButton", "menuBar", "playList", "playPositionSpin",
                                 "previewButton", "previewDelayEdit", "previewStopped", "previewTimer",
                                 "recallFolderButton", "removeButton", "repeatGifCheck", "resizeAllButton",
                                 "resizeProgress", "reverseOrderButton", "selectAllButton", "statusBar",
                                 "stopButton"})
            ASSERT_NE(control<QObject>(windows().animationManager, name), nullptr);
        ASSERT_NE(control<platform::ImageControl>(windows().previewWindow, "pictureView"), nullptr);
    }

    // Frames walk000.bmp ... in the frame folder, shown in the file list.
    QStringList showFrames(int count)
    {
        // The frames are written before setDirectory so that the file list finds them. The paths
        // come back in the order of the list's rows, and the tests rely on that: f[2] is the file
        // in row 2.
        const QStringList paths = frames::writeFrames(frameFolder, "walk", count);
        windows().animationManager->setDirectory(frameFolder);
        windows().animationManager->show();
        return paths;
    }

    // Replaces the selection in the file list. Each row must exist, since item() gives null for
    // one out of range and the result is used at once; showFrames therefore comes first.
    void selectFiles(const QList<int>& rows)
    {
        control<QListWidget>(windows().animationManager, "fileList")->clearSelection();
        for (int row : rows)
            control<QListWidget>(windows().animationManager, "fileList")->item(row)->setSelected(true);
    }

    // Fills the list widget directly instead of going through the manager's add commands. The
    // entries come in unselected, and tests that need an unsaved list clear the listSaved box
    // themselves.
    void setList(const QStringList& entries)
    {
        control<QListWidget>(windows().animationManager, "playList")->clear();
        control<QListWidget>(windows().animationManager, "playList")->addItems(entries);
    }

    // Marks an entry with the mouse, as a user does before Preview.
    bool markWithMouse(int row)
    {
        // visualItemRect is in viewport coordinates, so the click has to go to the viewport and
        // not to the list widget itself.
        QListWidget* list = control<QListWidget>(windows().animationManager, "playList");
        return clickOn(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(row)).center());
    }

    // Removed with its contents when the fixture is destroyed. The test framework builds a new
    // fixture for each test, so no frames carry over from one to the next.
    QTemporaryDir dir;
    QString frameFolder;
};

} // namespace

TEST_F(AnimCapTest, MarkedAndLoopAppendTheSelectedFilesMarked)
{
    const QStringList f = showFrames(4);
    ASSERT_EQ(control<QListWidget>(windows().animationManager, "fileList")->count(), 4);
    // With an empty play list there is nothing to write; the button comes alive below once entries
    // have been added.
    EXPECT_FALSE(control<QPushButton>(windows().animationManager, "makeGifButton")->isEnabled());

    selectFiles({0, 1, 2, 3});
    control<QPushButton>(windows().animationManager, "addLoopButton")->click();
    // Loop appends the selection forwards and then backwards without its first file: four files
    // give 0 1 2 3 and then 3 2 1, seven entries in all. Leaving out the first on the way back
    // means it is not shown twice when the list starts over.
    EXPECT_EQ(windows().animationManager->entries(), QStringList({f[0], f[1], f[2], f[3], f[3], f[2], f[1]}));
    EXPECT_EQ(windows().animationManager->marks(), std::vector<bool>(7, true));
    EXPECT_FALSE(control<QCheckBox>(windows().animationManager, "listSaved")->isChecked());
    EXPECT_TRUE(control<QPushButton>(windows().animationManager, "makeGifButton")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(windows().animationManager, "previewButton")->isEnabled());

    setList({"X"});
    selectFiles({0, 1});
    control<QPushButton>(windows().animationManager, "addMarkedButton")->click();
    EXPECT_EQ(windows().animationManager->entries(), QStringList({"X", f[0], f[1]}));
    // setList put X in unselected, yet it counts as marked here: the command marks the whole list
    // and not just the two names it appended.
    EXPECT_EQ(windows().animationManager->marks(), std::vector<bool>({true, true, true}));

    setList({"X", "Y", "Z"});
    // NoUpdate moves the current row without selecting it. Insert goes by the current row, so the
    // two files land in front of Y and the entries from Y on move down.
    control<QListWidget>(windows().animationManager, "playList")->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    selectFiles({2, 3});
    control<QPushButton>(windows().animationManager, "insertButton")->click();
    EXPECT_EQ(windows().animationManager->entries(), QStringList({"X", f[2], f[3], "Y", "Z"}));
}

TEST_F(AnimCapTest, ListCommandsRemoveReverseAndDropKeepTheirOrder)
{
    setList({"A", "B", "C", "D"});
    // The two rows have one between them. Taking out row 1 first moves D from row 3 to row 2, so a
    // removal that ignored the shift would miss it.
    control<QListWidget>(windows().animationManager, "playList")->item(1)->setSelected(true);
    control<QListWidget>(windows().animationManager, "playList")->item(3)->setSelected(true);
    control<QPushButton>(windows().animationManager, "removeButton")->click();
    EXPECT_EQ(windows().animationManager->entries(), QStringList({"A", "C"}));

    control<QPushButton>(windows().animationManager, "reverseOrderButton")->click();
    EXPECT_EQ(windows().animationManager->entries(), QStringList({"C", "A"}));

    // Ticked beforehand so that the cleared box at the end can only come from the drop.
    control<QCheckBox>(windows().animationManager, "listSaved")->setChecked(true);
    QListWidget source;
    source.setSelectionMode(QAbstractItemView::MultiSelection);
    source.addItems({"p", "q", "r"});
    // Selected from the bottom up on purpose: the drop has to follow the order of the rows, p
    // before r, and not the order in which they were selected.
    source.item(2)->setSelected(true);
    source.item(0)->setSelected(true);
    windows().animationManager->dropEntries(&source);
    EXPECT_EQ(windows().animationManager->entries(), QStringList({"C", "A", "p", "r"}));
    EXPECT_FALSE(control<QCheckBox>(windows().animationManager, "listSaved")->isChecked());
}

TEST_F(AnimCapTest, HalfAsksFirstAndKeepsEvenPositions)
{
    // Two names are too few to halve. The window then explains the button instead of asking, and
    // even the Yes answer leaves the list as it was.
    setList({"0", "1"});
    answerQuestions({"okYesButton"}, &unnoted);
    control<QToolButton>(windows().animationManager, "halveListButton")->click();
    // The information dialog is a lasting window, so its label can still be read after it has been
    // answered and closed.
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "This button will reduce the names");
    EXPECT_EQ(windows().animationManager->entries(), QStringList({"0", "1"}));

    setList({"0", "1", "2", "3", "4"});
    answerQuestions({"noButton"}, &unnoted);
    control<QToolButton>(windows().animationManager, "halveListButton")->click();
    EXPECT_EQ(windows().animationManager->entries().size(), 5);
    answerQuestions({"okYesButton"}, &unnoted);
    control<QToolButton>(windows().animationManager, "halveListButton")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Remove every other name from the list?");
    // Positions count from 0, so of five names those at 0, 2 and 4 stay and those at 1 and 3 go.
    EXPECT_EQ(windows().animationManager->entries(), QStringList({"0", "2", "4"}));
}

TEST_F(AnimCapTest, CloseAsksAboutAnUnsavedListAndOnlyYesOrNoLetItGo)
{
    showFrames(2);
    selectFiles({0, 1});
    // Adding files clears the saved box, which is what makes the close below ask its question.
    control<QPushButton>(windows().animationManager, "addMarkedButton")->click();
    const QStringList list = windows().animationManager->entries();

    answerQuestions({"cancelButton"}, &unnoted); // Cancel
    windows().animationManager->close();
    EXPECT_TRUE(windows().animationManager->isVisible());
    EXPECT_EQ(windows().animationManager->entries(), list);
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Save the list of bitmap filenames?");

    // An empty name stands for a file dialog that was cancelled. A Yes without a finished save
    // must not lose the list, so the window has to stay open with its entries.
    platform::ui::primeFileDialog(QString()); // Yes, then the save is cancelled
    answerQuestions({"okYesButton"}, &unnoted);
    windows().animationManager->close();
    EXPECT_TRUE(windows().animationManager->isVisible());
    EXPECT_EQ(windows().animationManager->entries(), list);

    // Given without an extension; the manager adds ".LST" itself, and the test looks for the file
    // under that name further down.
    const QString saved = frameFolder + "/kept";
    platform::ui::primeFileDialog(saved); // Yes and saved
    answerQuestions({"okYesButton"}, &unnoted);
    windows().animationManager->close();
    EXPECT_FALSE(windows().animationManager->isVisible());
    // Closing empties the play list, so the window comes up blank when it is shown again.
    EXPECT_EQ(control<QListWidget>(windows().animationManager, "playList")->count(), 0);
    EXPECT_TRUE(QFile::exists(saved + ".LST"));

    windows().animationManager->show();
    setList({"A"});
    // The list was filled behind the manager's back, so the box is cleared by hand to make the
    // close ask.
    control<QCheckBox>(windows().animationManager, "listSaved")->setChecked(false);
    answerQuestions({"noButton"}, &unnoted); // No
    windows().animationManager->close();
    EXPECT_FALSE(windows().animationManager->isVisible());
    EXPECT_EQ(control<QListWidget>(windows().animationManager, "playList")->count(), 0);
}

TEST_F(AnimCapTest, LoadingAListOverAnUnsavedOneAsksAndCancelKeepsIt)
{
    const QString listFile = frameFolder + "/other.lst";
    QFile file(listFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The blank line in the middle is deliberate: it has to come back as an empty entry and not be
    // dropped, so that three lines give three entries. The CR LF ends must leave nothing behind in
    // the names.
    file.write("/a.bmp\r\n\r\n/b.bmp\r\n");
    file.close();

    setList({"mine"});
    control<QCheckBox>(windows().animationManager, "listSaved")->setChecked(false);
    platform::ui::primeFileDialog(listFile);
    QStringList asked;
    // This question is answered by the button names Cancel and No, not by the information dialog's
    // cancelButton and noButton that the close question uses.
    answerQuestions({"Cancel"}, &asked);
    control<QPushButton>(windows().animationManager, "loadPlayListButton")->click();
    EXPECT_EQ(asked, QStringList({"Save Filename List?"}));
    EXPECT_EQ(windows().animationManager->entries(), QStringList({"mine"}));
    // The primed file name is still waiting, which shows that the question comes before the file
    // dialog and that Cancel ends the command there. The second load below uses up that same name,
    // so it is not primed again.
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 1);

    answerQuestions({"No"}, &unnoted);
    control<QPushButton>(windows().animationManager, "loadPlayListButton")->click();
    EXPECT_EQ(windows().animationManager->entries(), QStringList({"/a.bmp", "", "/b.bmp"}));
    // Loaded entries come in unmarked, unlike those added from the file list.
    EXPECT_EQ(windows().animationManager->marks(), std::vector<bool>(3, false));
}

TEST_F(AnimCapTest, AnimatedGifHoldsEveryReadableEntryWithTheDelayAndRepeat)
{
    QStringList f = showFrames(3);
    // The play list now has four entries, of which the one at position 2 has no file. The GIF must
    // pass over it and still be written with the other three.
    f.insert(2, frameFolder + "/missing.bmp");
    setList(f);
    control<QLineEdit>(windows().animationManager, "previewDelayEdit")->setText("5000"); // the delay box sets the frame delay: 1000 ms
    EXPECT_EQ(control<QSpinBox>(windows().animationManager, "frameDelaySpin")->value(), 1000);

    platform::ui::primeFileDialog(frameFolder + "/walk");
    control<QPushButton>(windows().animationManager, "makeGifButton")->click();
    frames::GifFacts facts = frames::readGifFacts(frameFolder + "/walk.gif");
    ASSERT_TRUE(facts.read);
    EXPECT_EQ(facts.images, 3);
    // GIF delays are stored in hundredths of a second, so 1000 ms is read back as 100.
    EXPECT_EQ(facts.delays, QList<int>({100, 100, 100}));
    EXPECT_EQ(facts.loopCount, 1);
    EXPECT_TRUE(windows().previewWindow->isVisible());
    EXPECT_EQ(windows().previewWindow->windowTitle(), frameFolder + "/walk.gif");
    EXPECT_FALSE(control<QProgressBar>(windows().animationManager, "gifProgress")->isVisible());
    // A wait cursor that was set and not restored would stay over the whole application, so each
    // long command is checked for leaving none behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // With the box ticked the repeat count no longer applies, so its field is disabled and the
    // file holds a loop count of 0, which means endless in a GIF. A second click hands control
    // back to the field.
    control<QCheckBox>(windows().animationManager, "repeatGifCheck")->click();
    EXPECT_FALSE(control<QLineEdit>(windows().animationManager, "gifRepeatEdit")->isEnabled());
    // This name already has its extension and must be kept as typed, while "walk" above was given
    // ".gif".
    platform::ui::primeFileDialog(frameFolder + "/again.GIF");
    control<QPushButton>(windows().animationManager, "makeGifButton")->click();
    facts = frames::readGifFacts(frameFolder + "/again.GIF");
    EXPECT_EQ(facts.loopCount, 0);
    control<QCheckBox>(windows().animationManager, "repeatGifCheck")->click();
    EXPECT_TRUE(control<QLineEdit>(windows().animationManager, "gifRepeatEdit")->isEnabled());
}

TEST_F(AnimCapTest, DelayBoxClampsAndSetsTheTimerAndTheFrameDelay)
{
    // The delay is held between 20 and 1000 ms, but the box goes on showing the number typed: 5000
    // stays on show and gives 1000, 5 stays and gives 20. Text that is no number is replaced by 2,
    // which in turn gives 20. The last row checks that a value within the range passes unchanged
    // after the clamped ones.
    const struct {
        const char* typed;
        const char* shown;
        int delay;
    } cases[] = {{"5000", "5000", 1000}, {"5", "5", 20}, {"abc", "2", 20}, {"300", "300", 300}};
    for (const auto& c : cases) {
        // setText raises no editingFinished, so the delay has to follow the text as it changes,
        // without Enter or a loss of focus.
        control<QLineEdit>(windows().animationManager, "previewDelayEdit")->setText(c.typed);
        EXPECT_EQ(control<QLineEdit>(windows().animationManager, "previewDelayEdit")->text(), c.shown) << c.typed;
        EXPECT_EQ(control<QSpinBox>(windows().animationManager, "frameDelaySpin")->value(), c.delay) << c.typed;
        EXPECT_EQ(control<QTimer>(windows().animationManager, "previewTimer")->interval(), c.delay) << c.typed;
    }
}

TEST_F(AnimCapTest, PreviewShowsTheMarkedEntryUntilTheTickLimit)
{
    const QStringList f = showFrames(3);
    setList(f);
    EXPECT_FALSE(control<QPushButton>(windows().animationManager, "previewButton")->isEnabled());
    // Marked with a real click, after which Preview can be pressed although it was disabled a
    // moment ago. The button's click() does nothing while it is disabled, so the checks after it
    // also prove that it was enabled.
    const QRect second1 = control<QListWidget>(windows().animationManager, "playList")->visualItemRect(control<QListWidget>(windows().animationManager, "playList")->item(1));
    QTest::mouseClick(control<QListWidget>(windows().animationManager, "playList")->viewport(), Qt::LeftButton, {}, second1.center());
    ASSERT_EQ(windows().animationManager->marks(), std::vector<bool>({false, true, false}));
    control<QPushButton>(windows().animationManager, "previewButton")->click();
    EXPECT_TRUE(control<QTimer>(windows().animationManager, "previewTimer")->isActive());
    EXPECT_TRUE(windows().previewWindow->isVisible());
    EXPECT_FALSE(control<QPushButton>(windows().animationManager, "previewButton")->isEnabled());
    control<QTimer>(windows().animationManager, "previewTimer")->stop(); // the ticks are given by hand below

    const QRgb second = frames::frameImage(1).pixel(20, 20);
    // The limit is tested on both sides: after 601 ticks the preview is still running, and one
    // more ends it. Entry 1 is the sole marked one, so its picture must be on show however many
    // times the list has been gone through.
    for (int tick = 1; tick <= 601; ++tick)
        windows().animationManager->previewTick();
    EXPECT_EQ(windows().previewWindow->picture().pixel(20, 20), second);
    EXPECT_FALSE(control<QCheckBox>(windows().animationManager, "previewStopped")->isChecked());
    EXPECT_FALSE(control<QPushButton>(windows().animationManager, "previewButton")->isEnabled());
    windows().animationManager->previewTick(); // the 602nd
    EXPECT_TRUE(control<QCheckBox>(windows().animationManager, "previewStopped")->isChecked());
    EXPECT_TRUE(control<QPushButton>(windows().animationManager, "previewButton")->isEnabled());
}

TEST_F(AnimCapTest, ClickingThePreviewStopsItAndAMissingFrameIsPassedOver)
{
    QStringList f = showFrames(2);
    // Put between the two real frames, so the list is frame 0, missing, frame 1, and f[1] is now
    // the missing path.
    f.insert(1, frameFolder + "/gone.bmp");
    setList(f);
    control<QPushButton>(windows().animationManager, "selectAllButton")->click();
    control<QPushButton>(windows().animationManager, "stopButton")->click(); // Stop lets Preview start
    control<QPushButton>(windows().animationManager, "previewButton")->click();
    // The real timer is halted so that no tick of its own slips in between the three counted ones
    // below.
    control<QTimer>(windows().animationManager, "previewTimer")->stop();
    windows().animationManager->previewTick(); // entry 0
    windows().animationManager->previewTick(); // the missing entry
    EXPECT_EQ(control<QStatusBar>(windows().animationManager, "statusBar")->currentMessage(), "File Not Found -" + f[1]);
    windows().animationManager->previewTick();
    // The third tick reaches list entry 2, whose picture is frame number 1 because the missing
    // name sits in front of it.
    EXPECT_EQ(windows().previewWindow->picture().pixel(20, 20), frames::frameImage(1).pixel(20, 20));

    // Running again, so that the click on the picture has a live preview to stop. That click does
    // the work of Stop and also hides the window.
    control<QTimer>(windows().animationManager, "previewTimer")->start();
    QTest::mouseClick(control<platform::ImageControl>(windows().previewWindow, "pictureView"), Qt::LeftButton);
    EXPECT_FALSE(control<QTimer>(windows().animationManager, "previewTimer")->isActive());
    EXPECT_TRUE(control<QCheckBox>(windows().animationManager, "previewStopped")->isChecked());
    EXPECT_TRUE(control<QPushButton>(windows().animationManager, "previewButton")->isEnabled());
    EXPECT_FALSE(windows().previewWindow->isVisible());
}

TEST_F(AnimCapTest, ResizeAllWritesTheSeriesIntoItsOwnFolder)
{
    QStringList f = showFrames(12);
    // The new files are numbered by position in the play list, so turning the list round makes
    // walk000.bmp hold frame 11. They also go into the folder the sources are in and under the
    // same names. Entry 6, for instance, is walk005.bmp, a name already taken by the sixth picture
    // written, so the command must not overwrite a source before it has been read.
    std::reverse(f.begin(), f.end());
    setList(f);
    control<QPushButton>(windows().animationManager, "selectAllButton")->click();
    // The size window settles on the picture buffer's size for its first
    // ticks after start-up; a tick landing inside this run would reset the
    // size typed below.
    ASSERT_TRUE(testenv::waitUntil([] { return !control<QTimer>(windows().resizeDialog, "settleTimer")->isActive(); }));

    // The four windows come in this order during one click on Resize All, so all the steps have to
    // be queued before it. An ASSERT that fails within a step leaves that step alone and not the
    // test.
    driveModals({
        press("OK"),
        [this](QWidget* modal) {
            ASSERT_EQ(modal, windows().folderChooser);
            windows().folderChooser->setDirectory(frameFolder);
            control<QLineEdit>(windows().folderChooser, "seriesNameEdit")->setText("walk");
            control<QPushButton>(windows().folderChooser, "okButton")->click();
        },
        [](QWidget* modal) {
            ASSERT_EQ(modal, windows().resizeDialog);
            control<QSpinBox>(windows().resizeDialog, "widthField")->setValue(4); // raised to 10
            control<QSpinBox>(windows().resizeDialog, "heightField")->setValue(24);
            control<QPushButton>(windows().resizeDialog, "okButton")->click();
        },
        press("Yes"),
    });
    control<QPushButton>(windows().animationManager, "resizeAllButton")->click();

    for (int i = 0; i < 12; ++i) {
        // The number is padded with zeros to three digits, so 7 gives walk007.bmp.
        const QImage written = platform::readBmp(QStringLiteral("%1/walk%2.bmp").arg(frameFolder).arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_EQ(written.size(), QSize(10, 24)) << i;
        // Picture i must come from frame 11 - i: the first from frame 11 and the last from frame
        // 0. A source overwritten too early would show up here as the wrong colour in the second
        // half.
        EXPECT_EQ(written.pixel(9, 23), frames::frameImage(11 - i).pixel(39, 29)) << i;
    }
    EXPECT_EQ(windows().animationManager->marks(), std::vector<bool>(12, false));
    EXPECT_EQ(windows().animationManager->directory(), frameFolder);
    // Still twelve, since the results took over the old names and no temporary files were left in
    // the folder.
    EXPECT_EQ(control<QListWidget>(windows().animationManager, "fileList")->count(), 12);
    EXPECT_FALSE(control<QProgressBar>(windows().animationManager, "resizeProgress")->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(AnimCapTest, FolderMemoryTakesTheWindowBackToTheFolder)
{
    showFrames(1);
    control<QToolButton>(windows().animationManager, "memorizeFolderButton")->click();
    EXPECT_TRUE(control<QToolButton>(windows().animationManager, "recallFolderButton")->isEnabled());
    // The line buffer is shared, so memorizing must leave it empty and not with the folder in it.
    EXPECT_EQ(windows().animationManager->sharedLineBuffer()->count(), 0);
    QFile memory(folder.file("dir.fle"));
    ASSERT_TRUE(memory.open(QIODevice::ReadOnly));
    // The check looks at the end of the file alone, so whatever may come before the folder's line
    // is left open.
    EXPECT_TRUE(memory.readAll().endsWith((frameFolder + "\r\n").toUtf8()));
    memory.close();

    // Moved elsewhere first, otherwise the recall could do nothing and still pass.
    windows().animationManager->setDirectory(QDir::rootPath());
    control<QToolButton>(windows().animationManager, "recallFolderButton")->click();
    EXPECT_EQ(windows().animationManager->directory(), frameFolder);

    // An empty memory file says what is wrong and leaves the folder.
    ASSERT_TRUE(memory.open(QIODevice::WriteOnly | QIODevice::Truncate));
    memory.close();
    windows().animationManager->setDirectory(QDir::rootPath());
    const QString shown = messageShownBy([&] { control<QToolButton>(windows().animationManager, "recallFolderButton")->click(); });
    EXPECT_TRUE(shown.contains("No folder is memorized")) << shown.toStdString();
    EXPECT_EQ(windows().animationManager->directory(), QDir::rootPath());

    // With the file gone altogether, the recall disables its own button, as there is nothing left
    // to go back to.
    QFile::remove(folder.file("dir.fle"));
    control<QToolButton>(windows().animationManager, "recallFolderButton")->click();
    EXPECT_FALSE(control<QToolButton>(windows().animationManager, "recallFolderButton")->isEnabled());
}

TEST_F(AnimCapTest, TopDownAndBottomUpCopyTheOuterMarkedFramesAndUnmarkThem)
{
    const QStringList f = showFrames(3);
    setList(f);
    // The outer two are marked and the middle one is not. Top Down takes the first marked entry
    // and Bottom Up the last, each removing the mark of the one it copied, so pressing a button
    // repeatedly would work through the marks from its end.
    control<QListWidget>(windows().animationManager, "playList")->item(0)->setSelected(true);
    control<QListWidget>(windows().animationManager, "playList")->item(2)->setSelected(true);

    control<QPushButton>(windows().animationManager, "copyTopDownButton")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(20, 20), frames::frameImage(0).pixel(20, 20));
    EXPECT_EQ(windows().animationManager->marks(), std::vector<bool>({false, false, true}));
    control<QPushButton>(windows().animationManager, "copyBottomUpButton")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(20, 20), frames::frameImage(2).pixel(20, 20));
    EXPECT_EQ(windows().animationManager->marks(), std::vector<bool>(3, false));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(AnimCapTest, ClosingThePreviewWindowStopsEvenWhenNothingPlays)
{
    EXPECT_FALSE(control<QPushButton>(windows().animationManager, "previewButton")->isEnabled());
    windows().previewWindow->show();
    windows().previewWindow->close();
    // Closing the window has the effect of Stop even with an empty list: Preview is enabled,
    // though it was disabled at the start, and the stopped box is ticked.
    EXPECT_TRUE(control<QPushButton>(windows().animationManager, "previewButton")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(windows().animationManager, "previewStopped")->isChecked());
    EXPECT_FALSE(windows().previewWindow->isVisible());
}

TEST_F(AnimCapTest, CloseAndDoneTakeThePlayingPreviewAlong)
{
    const QStringList f = showFrames(2);
    QAction* file = menuTitle(control<QMenuBar>(windows().animationManager, "menuBar"), "&File");
    QAction* done = windows().animationManager->findChild<QAction*>("doneAction");
    // Each way of closing hides the manager and empties its list, so every round has to show it
    // and fill the list again. The mark is made with the mouse because the click is also what
    // makes Preview available.
    const auto startPreview = [&f, this] {
        windows().animationManager->show();
        setList(f);
        ASSERT_TRUE(markWithMouse(1));
        ASSERT_TRUE(clickOn(control<QPushButton>(windows().animationManager, "previewButton")));
        ASSERT_TRUE(windows().previewWindow->isVisible());
        ASSERT_TRUE(control<QTimer>(windows().animationManager, "previewTimer")->isActive());
    };
    // Both ways have to end the same: manager and preview hidden and the timer at rest, since a
    // timer left running would go on ticking for a closed window.
    const struct {
        const char* way;
        std::function<bool()> close;
    } ways[] = {{"Close", [] { return clickOn(control<QPushButton>(windows().animationManager, "closeButton")); }},
                {"File > Done", [&] { return clickMenu(control<QMenuBar>(windows().animationManager, "menuBar"), file, done); }}};
    for (const auto& w : ways) {
        startPreview();
        ASSERT_TRUE(w.close()) << w.way;
        EXPECT_FALSE(windows().animationManager->isVisible()) << w.way;
        EXPECT_FALSE(windows().previewWindow->isVisible()) << w.way;
        EXPECT_FALSE(control<QTimer>(windows().animationManager, "previewTimer")->isActive()) << w.way;
    }

    // Kept open by the close question, the Manager keeps its frame on show.
    startPreview();
    // Both closings above went through without a question; clearing the box brings it up, and
    // Cancel then has to leave both windows as they are.
    control<QCheckBox>(windows().animationManager, "listSaved")->setChecked(false);
    answerQuestions({"cancelButton"}, &unnoted); // Cancel
    ASSERT_TRUE(clickOn(control<QPushButton>(windows().animationManager, "closeButton")));
    EXPECT_TRUE(windows().animationManager->isVisible());
    EXPECT_TRUE(windows().previewWindow->isVisible());
}

TEST_F(AnimCapTest, ExplorerOpensTheBrowsersFolderAndShowsNoWindow)
{
    showFrames(1);
    QTemporaryDir browsed;
    // A second folder, different from the manager's own, so that the opened path tells which of
    // the two was used.
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(browsed.path());
    // Has to be in place before the menu is clicked, as it records what the click asks the desktop
    // to open.
    DesktopOpener opened;
    QAction* explorer = menuTitle(control<QMenuBar>(windows().animationManager, "menuBar"), "File Manager");
    ASSERT_NE(explorer, nullptr);
    EXPECT_EQ(explorer->menu(), nullptr) << "a title that acts at once";
    ASSERT_TRUE(clickMenu(control<QMenuBar>(windows().animationManager, "menuBar"), explorer));
    const QStringList paths = opened.paths(1);
    ASSERT_EQ(paths.size(), 1);
    // Compared as QDir objects and not as text, so that two spellings of the same folder count as
    // equal.
    EXPECT_EQ(QDir(paths[0]), QDir(browsed.path()));
    EXPECT_NE(QDir(paths[0]), QDir(windows().animationManager->directory()));
    EXPECT_FALSE(windows().imageBrowser->isVisible());
    EXPECT_TRUE(windows().animationManager->isVisible());
}

TEST_F(AnimCapTest, SkippedFrameNoteStaysWhileThePreviewPlaysOn)
{
    QStringList f = showFrames(2);
    const QString gone = frameFolder + "/gone.bmp";
    f.insert(1, gone);
    setList(f);
    ASSERT_TRUE(clickOn(control<QPushButton>(windows().animationManager, "selectAllButton"))); // Select All
    ASSERT_TRUE(clickOn(control<QPushButton>(windows().animationManager, "stopButton"))); // Stop lets Preview start
    QLineEdit* delay = control<QLineEdit>(windows().animationManager, "previewDelayEdit");
    ASSERT_TRUE(clickOn(delay));
    // The old text is selected first so that typing replaces it. The short delay of 20 ms lets
    // several rounds go by quickly.
    QTest::keyClick(delay, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(delay, "20");
    ASSERT_EQ(control<QTimer>(windows().animationManager, "previewTimer")->interval(), 20);

    // Each round passes over the missing frame between two shown ones; two
    // rounds after the note it is still there to read.
    const QString note = "File Not Found -" + gone;
    int rounds = 0;
    QStringList seen;
    QSpinBox* position = control<QSpinBox>(windows().animationManager, "playPositionSpin");
    // valueChanged comes only when the number differs, so a 0 means that the position has wrapped
    // round to the start and the missing entry at 1 has been passed. The status text is taken at
    // that moment, once per round.
    const auto connection = QObject::connect(position, &QSpinBox::valueChanged, [&](int value) {
        if (value != 0)
            return;
        ++rounds;
        seen << control<QStatusBar>(windows().animationManager, "statusBar")->currentMessage();
    });
    ASSERT_TRUE(clickOn(control<QPushButton>(windows().animationManager, "previewButton")));
    EXPECT_TRUE(testenv::waitUntil([&] { return rounds >= 3; }));
    // Disconnected before the results are read, so no further round can add a fourth text. The
    // handler also refers to local variables and must not outlive them.
    QObject::disconnect(connection);
    // Passing over a missing frame must not end the preview, so the timer is still running here.
    EXPECT_TRUE(control<QTimer>(windows().animationManager, "previewTimer")->isActive());
    EXPECT_EQ(seen, QStringList(3, note));
    ASSERT_TRUE(clickOn(control<QPushButton>(windows().animationManager, "stopButton"))); // Stop
    EXPECT_EQ(control<QStatusBar>(windows().animationManager, "statusBar")->currentMessage(), note);
}

// Names that are not UTF-8 are listed, kept in the play list, saved as their
// bytes and loaded back so each entry opens; a name with a line break is
// refused with a message when it would be added.
TEST_F(AnimCapTest, APlayListKeepsNamesAsTheyAreOnDiskAndRefusesALineBreak)
{
    const QByteArray folderBytes = QFile::encodeName(frameFolder);
    // The bytes 0xE9 and 0xFF do not form valid UTF-8 here, and an ordinary decoding would replace
    // them so that the file could not be found again. The third name has a line break, which a
    // list with one name per line would split in two.
    const QList<QByteArray> names = {"caf\xe9.bmp", "pic\xff.bmp", "two\nlines.bmp"};
    QList<QImage> pictures;
    for (int i = 0; i < names.size(); ++i) {
        pictures << frames::frameImage(i);
        // The path is put together in bytes and only then decoded, so that the awkward bytes reach
        // the disk as they are written above.
        ASSERT_TRUE(platform::writeBmp(pictures.last(), platform::decodeLocalName(folderBytes + '/' + names[i])));
    }
    windows().animationManager->setDirectory(frameFolder);
    windows().animationManager->show();
    // All three are listed, including the one with the line break; it is turned away only when it
    // is to be added.
    ASSERT_EQ(control<QListWidget>(windows().animationManager, "fileList")->count(), 3);
    selectFiles({0, 1, 2});
    {
        // Kept in its own block so that it has stopped answering before the save and load below.
        AnswerOnShow answers({"OK"});
        control<QPushButton>(windows().animationManager, "addMarkedButton")->click();
        ASSERT_EQ(answers.asked().size(), 1);
        EXPECT_TRUE(answers.asked().first().contains("line break")) << answers.asked().first().toStdString();
    }
    const QStringList kept = windows().animationManager->entries();
    // The refused name is left out and the other two are added all the same, in their order.
    ASSERT_EQ(kept.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(platform::encodeLocalName(kept[i]), folderBytes + '/' + names[i]);

    const QString listFile = frameFolder + "/awkward.lst";
    platform::ui::primeFileDialog(listFile);
    control<QPushButton>(windows().animationManager, "savePlayListButton")->click();
    QFile saved(listFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Compared as raw bytes, since reading the file as text could hide a changed byte. Each name
    // ends in CR LF, the last one too.
    EXPECT_EQ(saved.readAll(), folderBytes + '/' + names[0] + "\r\n" + folderBytes + '/' + names[1] + "\r\n");

    // Emptied so that the entries compared below can only have come from the file. They must equal
    // the earlier ones and also open the right pictures, which proves that the bytes survived the
    // round trip.
    setList({});
    platform::ui::primeFileDialog(listFile);
    control<QPushButton>(windows().animationManager, "loadPlayListButton")->click();
    ASSERT_EQ(windows().animationManager->entries(), kept);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(platform::readBmp(kept[i]), pictures[i]) << i;
    for (const QByteArray& name : names)
        std::remove((folderBytes + '/' + name).constData()); // the temporary folder cannot see them
}
