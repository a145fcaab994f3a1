// What the windows share: the busy guard, progress stepping, the file-dialog
// seam with its current-folder rule, and the message box driven by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProgressBar>
#include <QTemporaryDir>
#include "modalanswers.h"

#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/progressstepper.h"
#include "platform/ui/rowprogress.h"
#include "scopedhome.h"
#include "testenv.h"

namespace ui = platform::ui;

namespace {

// Asks about each row once, in rising order, and returns the rows at which a step is due. Each
// call starts with a fresh RowProgress.
std::vector<int> steppingRows(int rows)
{
    ui::RowProgress progress(rows);
    std::vector<int> stepped;
    for (int y = 0; y < rows; ++y)
        if (progress.passes(y))
            stepped.push_back(y);
    return stepped;
}

// Restores the current folder and drops unused primed answers after a test.
struct SeamTest : ::testing::Test {
    // Taken before the test body runs. The destructor runs after the body's locals are gone, so it
    // also brings the process out of a temporary folder that has just been deleted.
    QString oldCurrent = QDir::currentPath();
    ~SeamTest() override
    {
        QDir::setCurrent(oldCurrent);
        // An answer left over from a test that stopped early would otherwise be given to the next
        // test's dialog.
        ui::clearPrimedFileDialogs();
    }
};

} // namespace

TEST(BusyGuard, NestsAndEndsWithTheOutermost)
{
    // isBusy() asks about no particular guard, so this also needs every earlier guard to have
    // ended.
    EXPECT_FALSE(ui::isBusy());
    {
        ui::BusyGuard outer;
        EXPECT_TRUE(ui::isBusy());
        {
            ui::BusyGuard inner;
            EXPECT_TRUE(ui::isBusy());
        }
        // The end of the inner guard must not clear the state while the outer one still lives.
        EXPECT_TRUE(ui::isBusy());
    }
    EXPECT_FALSE(ui::isBusy());
}

TEST(RowProgress, OneStepPerHundredthOfTheRows)
{
    const std::vector<int> big = steppingRows(1000);
    // A hundredth is 10 rows, and a step comes at the first row beyond each multiple of it: 11, 21
    // and so on to 991, which is 99 steps. Row 10 itself does not step.
    ASSERT_EQ(big.size(), 99u);
    EXPECT_EQ(big.front(), 11);
    EXPECT_EQ(big[1], 21);
    EXPECT_EQ(big.back(), 991);

    const std::vector<int> hundred = steppingRows(100);
    // Here a hundredth is one row, so rows 2 to 99 step.
    ASSERT_EQ(hundred.size(), 98u);
    EXPECT_EQ(hundred.front(), 2);
    EXPECT_EQ(hundred.back(), 99);

    EXPECT_EQ(steppingRows(50).size(), 49u) << "small pictures step at every row after the first";
    EXPECT_TRUE(steppingRows(1).empty());
    EXPECT_TRUE(steppingRows(0).empty());
}

TEST(ProgressStepper, ShowsStepsAndHidesAtTheEnd)
{
    QWidget window;
    // The window owns the bar and deletes it.
    auto* bar = new QProgressBar(&window);
    bar->setRange(0, 100);
    bar->hide();
    // A child counts as visible only when its window is shown, so without this the isVisible()
    // check below would fail.
    window.show();
    {
        ui::ProgressStepper stepper(bar, 1000);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->value(), 1);
        for (int y = 0; y < 500; ++y)
            stepper.row(y);
        // The bar starts at 1, and of rows 0 to 499 the rows 11, 21 and so on to 491 step, which
        // is 49 times.
        EXPECT_EQ(bar->value(), 1 + 49);
    }
    EXPECT_FALSE(bar->isVisible()) << "hidden when the work ends, even early";
}

TEST_F(SeamTest, PrimedAnswersComeInOrderAndMoveTheCurrentFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("frames");
    const QString chosen = dir.filePath("frames/run001.bmp");

    // The 2 is the filter the answer pretends to choose, counted from 1: "B|*.bmp" in the call
    // below. The empty name primed next stands for Cancel.
    ui::primeFileDialog(chosen, 2);
    ui::primeFileDialog(QString());
    EXPECT_EQ(ui::primedFileDialogCount(), 2);

    int index = 1;
    EXPECT_EQ(ui::getOpenFileName(nullptr, "Open", dir.path(), "A|*.a|B|*.bmp", &index), chosen);
    EXPECT_EQ(index, 2);
    // The temporary folder's path may run through a symbolic link, while the current folder is
    // reported resolved, so the canonical path is compared.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.filePath("frames")).canonicalPath());

    // Moves away from "frames", where the first answer led, to give Cancel a known folder to keep.
    QDir::setCurrent(dir.path());
    index = 1;
    EXPECT_TRUE(ui::getSaveFileName(nullptr, "Save", "x.bmp", "A|*.a", &index).isEmpty());
    EXPECT_EQ(index, 1) << "a cancelled dialog leaves the filter index alone";
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath()) << "Cancel keeps the folder";
    EXPECT_EQ(ui::primedFileDialogCount(), 0);
}

TEST_F(SeamTest, SaveOptionsApplyToPrimedAnswers)
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QDir(dir.path()).mkpath("lists");

    ui::primeFileDialog(dir.filePath("lists/play"));
    ui::primeFileDialog(dir.filePath("lists/play.txt"));
    ui::primeFileDialog(dir.filePath("lists/page.html"));
    // The suffix is added as written, capitals included, and only to a name without one: "play"
    // becomes "play.LST", "play.txt" stays.
    const ui::FileDialogOptions lst{".LST"};
    EXPECT_EQ(ui::getSaveFileName(nullptr, "Save", "*.lst", "*.LST|*.lst", nullptr, lst),
              dir.filePath("lists/play.LST"));
    EXPECT_EQ(ui::getSaveFileName(nullptr, "Save", "*.lst", "*.LST|*.lst", nullptr, lst),
              dir.filePath("lists/play.txt"));

    // The two saves above moved the current folder to "lists". Back here, a third move would show.
    QDir::setCurrent(dir.path());
    ui::FileDialogOptions stay;
    stay.changeCurrentFolder = false;
    EXPECT_EQ(ui::getSaveFileName(nullptr, "Save", "", "Web|*.html", nullptr, stay),
              dir.filePath("lists/page.html"));
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
}

TEST_F(SeamTest, ANameWithoutExtensionCanTakeTheChosenTypes)
{
    QTemporaryDir dir;
    const QString types = "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIf (*.gif)|*.gif";
    ui::FileDialogOptions options{".BMP"};
    options.suffixOfChosenType = true;
    // The type in force at the end gives the suffix: start 1 and answer 2 give .jpg, start 3 left
    // alone gives .gif. A typed .png stays although type 2 is JPEG. The general ".BMP" is not used
    // in any of these.
    const struct {
        const char* typed;
        int start, chosen; // chosen 0: the type the dialog started on
        const char* name;
    } cases[] = {{"pic", 1, 2, "pic.jpg"}, {"pic", 3, 0, "pic.gif"}, {"pic.png", 2, 2, "pic.png"}};
    for (const auto& c : cases) {
        ui::primeFileDialog(dir.filePath(c.typed), c.chosen);
        int index = c.start;
        EXPECT_EQ(ui::getSaveFileName(nullptr, "Save", "", types, &index, options), dir.filePath(c.name))
            << c.typed << " " << c.start;
    }

    // The real dialog follows the user's change of type.
    QString suffixAtStart, suffixAfterChange;
    // Set up before the call because the dialog blocks until it is closed. The handler returns
    // false for any other window, and it must reject the dialog or the call below would not
    // return.
    testenv::whenModalWaits([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        suffixAtStart = dialog->defaultSuffix();
        // Selecting a filter from code does not emit filterSelected, which Qt sends for a user's
        // choice, so the signal is emitted by hand.
        dialog->selectNameFilter("GIf (*.gif)");
        emit dialog->filterSelected("GIf (*.gif)");
        suffixAfterChange = dialog->defaultSuffix();
        dialog->reject();
        return true;
    });
    // Type 2 is JPEG, hence "jpg" before the change.
    int index = 2;
    EXPECT_TRUE(ui::getSaveFileName(nullptr, "Save", dir.path(), types, &index, options).isEmpty());
    EXPECT_EQ(suffixAtStart, "jpg");
    EXPECT_EQ(suffixAfterChange, "gif");
}

TEST_F(SeamTest, UnprimedShowsARealDialogWithTheFilters)
{
    QTemporaryDir dir;
    QStringList seenFilters;
    QString seenSelected;
    testenv::whenModalWaits([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        seenFilters = dialog->nameFilters();
        seenSelected = dialog->selectedNameFilter();
        dialog->reject();
        return true;
    });
    // Counted from 1, so the dialog must open on "All Files". Cancel leaves the number as it is.
    int index = 2;
    const QString got = ui::getOpenFileName(nullptr, "Open", dir.path(),
                                            "Bitmaps (*.bmp)|*.bmp|All Files|*.*", &index);
    EXPECT_TRUE(got.isEmpty());
    EXPECT_EQ(index, 2);
    // A label that already shows its pattern is kept, and "All Files" gets "(*.*)" added.
    EXPECT_EQ(seenFilters, (QStringList{"Bitmaps (*.bmp)", "All Files (*.*)"}));
    EXPECT_EQ(seenSelected, "All Files (*.*)");
}

// A dialog given no folder, or a bare name, starts where the user works; from
// the root, the program's folder or a folder removed since, that is their
// Pictures folder, else home.
TEST_F(SeamTest, DialogsStartInAFolderTheUserChose)
{
    QTemporaryDir dir;
    // Canonical from the start, because the folder seen in the dialog is compared in canonical
    // form.
    const QString root = QDir(dir.path()).canonicalPath();
    const testenv::TempProgramFolder program;
    // Puts home inside the temporary folder, so the test neither reads nor changes the user's own
    // Pictures.
    const ScopedHome home(root + "/home");
    QDir(root).mkpath("chosen");
    // "TEMP.BMP" is a bare name and an empty proposal names nothing, so in both the current folder
    // decides. In the last case the proposal names a folder, which wins even with the root as
    // current folder.
    const struct {
        const char* name;
        QString current;
        bool hasPictures;
        QString proposed; // what the caller gives
        QString startsIn;
    } cases[] = {
        {"root", QDir::rootPath(), true, QString(), root + "/home/Pictures"},
        {"program folder", QDir(program.path()).canonicalPath(), true, "TEMP.BMP", root + "/home/Pictures"},
        {"no Pictures", QDir::rootPath(), false, QString(), root + "/home"},
        {"chosen folder", root + "/chosen", true, "TEMP.BMP", root + "/chosen"},
        {"removed folder", root + "/gone", true, "TEMP.BMP", root + "/home/Pictures"},
        {"removed folder, no Pictures", root + "/gone", false, QString(), root + "/home"},
        {"named folder", QDir::rootPath(), true, root + "/chosen/a.bmp", root + "/chosen"},
    };
    for (const auto& c : cases) {
        // Cleared for every case, since one before it may have made the folder.
        QDir(root + "/home/Pictures").removeRecursively();
        if (c.hasPictures)
            QDir(root).mkpath("home/Pictures");
        // Makes "gone" again for its second case. The path is absolute, so this works even while
        // the working folder no longer exists.
        QDir().mkpath(c.current);
        QDir::setCurrent(c.current);
        if (c.current == root + "/gone")
            ASSERT_TRUE(QDir(c.current).removeRecursively()); // removed while it was the working folder
        // Stays empty if no file dialog appears, and then the comparison fails.
        QString seen;
        testenv::whenModalWaits([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return false;
            seen = QDir(dialog->directory()).canonicalPath();
            dialog->reject();
            return true;
        });
        ui::getSaveFileName(nullptr, "Save", c.proposed, "Bitmaps (*.bmp)|*.bmp");
        EXPECT_EQ(seen, c.startsIn) << c.name;
    }
}

TEST(MessageBox, ButtonsAreFoundByName)
{
    // An empty press gets the most cautious answer the buttons offer: Cancel where there is one,
    // else No, and Ok when that is the only button.
    const struct {
        ui::Buttons buttons;
        const char* press;
        ui::Answer answer;
    } cases[] = {
        {ui::Buttons::YesNoCancel, "Yes", ui::Answer::Yes},
        {ui::Buttons::YesNoCancel, "No", ui::Answer::No},
        {ui::Buttons::YesNoCancel, "Cancel", ui::Answer::Cancel},
        {ui::Buttons::YesNoCancel, "", ui::Answer::Cancel},
        {ui::Buttons::YesNo, "", ui::Answer::No},
        {ui::Buttons::OkCancel, "OK", ui::Answer::Ok},
        {ui::Buttons::Ok, "", ui::Answer::Ok},
    };
    for (const auto& c : cases) {
        // Arranged first, because messageBox does not return until it is answered.
        testenv::answerNextModal(c.press);
        EXPECT_EQ(ui::messageBox(nullptr, "Save changes to TEMP.BMP?", "Confirmation", c.buttons,
                                 ui::Icon::Question),
                  c.answer)
            << c.press;
    }
}
