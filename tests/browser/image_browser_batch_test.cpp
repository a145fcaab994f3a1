/*
 * Runs the browser's batch list through its real buttons, both for moving the listed files into a
 * folder and for resizing them one after another. Each test writes its pictures into in/, puts
 * their paths in the list and clicks the button inside answeringModals, whose callback plays the
 * user in the modal windows the run opens. The outcome is then read from the bytes on disk, the
 * browser's current file, the picture shown and the progress bar. The list must be filled before
 * the click, since the run works from it.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "testwindows.h"
#include "app/folder_chooser.h"
#include "app/information_dialog.h"
#include "app/resize_dialog.h"
#include "browser/image_browser.h"
#include "browser/pictureresize.h"
#include "../platform/codecs/codectestimages.h"
#include "answering.h"
#include "browserfixture.h"
#include "filecontents.h"
#include "platform/codecs/filebytes.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "windowcontrol.h"

namespace {

class BatchTest : public BrowserTest {
protected:
    // Both paths end in a slash so that a bare file name can be appended directly.
    QString in() { return folder.file("in/"); }
    QString out() { return folder.file("out/"); }
    void SetUp() override
    {
        // GoogleTest runs only the overriding SetUp, so the base fixture has to be set up from
        // here, before its folder is used.
        BrowserTest::SetUp();
        QDir(folder.path()).mkpath("in");
        QDir(folder.path()).mkpath("out");
    }
    // Takes names relative to in/ and does not check that they exist, which lets a test list a
    // missing file on purpose.
    void setBatch(const QStringList& names)
    {
        // Clearing first matters to a test that calls this once per row: the count of 3 would
        // otherwise become 6 on the second row.
        control<QComboBox>(windows().imageBrowser, "batchList")->clear();
        for (const QString& name : names)
            control<QComboBox>(windows().imageBrowser, "batchList")->addItem(in() + name);
        // As the page command that fills the batch list leaves them.
        control<QToolButton>(windows().imageBrowser, "moveFilesButton")->setEnabled(true);
        // click() does nothing on a disabled button, so without this the run would never start.
        control<QToolButton>(windows().imageBrowser, "resizeAllButton")->setEnabled(true);
    }
    // Runs "Move FIles =>>" into out/ with that series; returns the first
    // line of the message shown at the end, if any.
    QString moveBatch(const QString& series)
    {
        // Stays empty when the run ends without a message, which is how the caller tells a clean
        // move from a failed one.
        QString message;
        answeringModals(
            [&](QWidget* modal) {
                if (modal == windows().folderChooser) {
                    // absolutePath() drops the trailing slash that out() carries.
                    windows().folderChooser->setDirectory(QDir(out()).absolutePath());
                    control<QLineEdit>(windows().folderChooser, "seriesNameEdit")->setText(series);
                    control<QPushButton>(windows().folderChooser, "okButton")->click();
                } else if (modal == windows().informationDialog) {
                    // The same dialog serves for the prompt to choose a folder and for the result.
                    // The prompt is only confirmed, because recording it would make a successful
                    // move look like a failure.
                    if (control<QLabel>(windows().informationDialog, "line1Label")->text().startsWith("Select a target folder"))
                        control<QToolButton>(windows().informationDialog, "okYesButton")->click();
                    else {
                        message = control<QLabel>(windows().informationDialog, "line1Label")->text();
                        control<QToolButton>(windows().informationDialog, "okYesButton")->click();
                    }
                }
            },
            [] { control<QToolButton>(windows().imageBrowser, "moveFilesButton")->click(); });
        return message;
    }
};

} // namespace

// Each source file holds its own name as content, so the bytes show which file ended up where.
// With series "S" and S002.jpg taken, a.jpg becomes S001.jpg, b.jpg stays in in/ and c.jpg still
// becomes S003.jpg: a collision uses up its number and does not stop the run.
TEST_F(BatchTest, MoveFilesNeverReplacesAndRefusesNamesLeavingTheFolder)
{
    const struct {
        const char* name;
        // An empty series keeps the files' own names.
        QString series;
        QStringList taken;         // already in out/
        QStringList expectMovedTo; // per entry, "" where it must stay
        bool failureShown;
    } rows[] = {
        {"collision in the middle", "S", {"S002.jpg"}, {"S001.jpg", "", "S003.jpg"}, true},
        {"own names", "", {}, {"a.jpg", "b.jpg", "c.jpg"}, false},
        {"series leaving the folder", "../x", {}, {"", "", ""}, true},
        {"series with a sub-folder", "a/b", {}, {"", "", ""}, true},
    };
    const QStringList names = {"a.jpg", "b.jpg", "c.jpg"};
    for (const auto& row : rows) {
        // Files moved by the row before would otherwise count as collisions. The sources need no
        // such clearing, as the same three names are written again for every row.
        for (const QString& name : QDir(out()).entryList(QDir::Files))
            QFile::remove(out() + name);
        for (const QString& name : names)
            writeBytes("in/" + name, name.toUtf8());
        // The content differs from that of every source, so an overwritten file would be noticed.
        for (const QString& name : row.taken)
            writeBytes("out/" + name, "theirs");
        setBatch(names);

        const QString message = moveBatch(row.series);

        EXPECT_EQ(!message.isEmpty(), row.failureShown) << row.name;
        for (int i = 0; i < names.size(); ++i) {
            const QString& to = row.expectMovedTo[i];
            // A source may remain only where no move is expected. This rules out a copy that
            // leaves the original behind.
            EXPECT_EQ(QFileInfo::exists(in() + names[i]), to.isEmpty()) << row.name << i;
            EXPECT_EQ(bytesAt(to.isEmpty() ? in() + names[i] : out() + to), names[i].toUtf8()) << row.name << i;
        }
        for (const QString& name : row.taken)
            EXPECT_EQ(bytesAt(out() + name), "theirs") << row.name;
        // The series "../x" with number 1 would give out/../x001.jpg, which is this path.
        EXPECT_FALSE(QFileInfo::exists(folder.file("x001.jpg"))) << row.name;
        EXPECT_TRUE(control<QProgressBar>(windows().imageBrowser, "progressBar")->isHidden()) << row.name;
        EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "batchList")->count(), 3) << row.name; // old paths stay listed
    }
}

// The first dialog belongs to a.jpg and is accepted. missing.jpg gets no dialog, the second one
// belongs to b.jpg and is cancelled, and that ends the run before c.jpg.
TEST_F(BatchTest, ResizeAllSkipsMissingFilesAndEndsAtTheFirstCancel)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        ASSERT_TRUE(platform::writeJpeg(quarteredPicture(80, 60), in() + name, 90, false));
    setBatch({"a.jpg", "missing.jpg", "b.jpg", "c.jpg"});
    windows().imageBrowser->show();

    int resizeDialogs = 0;
    answeringModals(
        [&](QWidget* modal) {
            if (modal == windows().resizeDialog) {
                // OK may still be disabled when the dialog appears, and a click on it would then
                // be lost.
                testenv::waitUntil([] { return control<QPushButton>(windows().resizeDialog, "okButton")->isEnabled(); }, 5000);
                if (++resizeDialogs == 1) {
                    control<QSpinBox>(windows().resizeDialog, "widthField")->setValue(40);
                    control<QSpinBox>(windows().resizeDialog, "heightField")->setValue(30);
                    control<platform::RadioGroup>(windows().resizeDialog, "halvingChoice")->setItemIndex(1);
                    control<QPushButton>(windows().resizeDialog, "okButton")->click();
                } else {
                    control<QPushButton>(windows().resizeDialog, "cancelButton")->click();
                }
            } else if (modal == windows().informationDialog) {
                EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Save Resized Image?");
                // Yes would lead on to a file dialog, which this callback has no answer for.
                control<QToolButton>(windows().informationDialog, "noButton")->click();
            }
        },
        [] { control<QToolButton>(windows().imageBrowser, "resizeAllButton")->click(); });

    EXPECT_EQ(resizeDialogs, 2); // a, then b cancelled; c never offered
    EXPECT_EQ(windows().imageBrowser->currentFile, in() + "b.jpg");
    // b was drawn ahead while a was resized: the very picture its own decode gives.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), platform::readJpeg(in() + "b.jpg"));
    EXPECT_TRUE(control<QProgressBar>(windows().imageBrowser, "progressBar")->isHidden());
    windows().imageBrowser->hide();
}

// Once a Speed size is known the next entries are decoded only at the scale
// Speed reduces them to and shown so; every picture resized must still be
// exactly what the one-file resize of the same entry makes, the dialog must
// still offer each file's own size, and anything but that Speed copy must
// work from the picture as loaded.
TEST_F(BatchTest, ResizeAllDecodesEachEntryOnceAndResizesItExactlyAsAloneWouldDo)
{
    const struct {
        const char* name;
        QSize size;   // of the file
        QSize wanted; // empty: Cancel
        Reduction reduction;
        // Either the whole picture or exactly half of it: 96 x 64 shows as 48 x 32, from which the
        // wanted 24 x 16 is one more halving.
        QSize shown; // the picture behind the dialog
    } rows[] = {
        {"a.jpg", {80, 60}, {40, 30}, Reduction::Speed, {80, 60}}, // the size is not known yet
        {"b.jpg", {80, 60}, {40, 30}, Reduction::Speed, {80, 60}}, // started before it was
        {"c.jpg", {80, 60}, {40, 30}, Reduction::Speed, {40, 30}},
        {"d.jpg", {96, 64}, {24, 16}, Reduction::Speed, {48, 32}}, // needs a further reduction
        {"e.jpg", {80, 60}, {70, 50}, Reduction::Speed, {40, 30}}, // needs the whole picture
        {"f.jpg", {80, 60}, {40, 30}, Reduction::BestQuality, {40, 30}},
        {"g.jpg", {80, 60}, {}, Reduction::Speed, {40, 30}},
    };
    QStringList names;
    int shift = 0;
    for (const auto& row : rows) {
        // Each entry is cut 8 columns further along, from 8 for a.jpg to 56 for g.jpg, which stays
        // within the 64 spare columns. Different cuts let the final comparison notice a result
        // that belongs to another entry.
        const QImage wide = codectest::photoLike(row.size.width() + 64, row.size.height());
        ASSERT_TRUE(platform::writeJpeg(wide.copy(shift += 8, 0, row.size.width(), row.size.height()),
                                        in() + row.name, 90, false));
        names << row.name;
    }
    setBatch(names);
    windows().imageBrowser->show();

    auto* pictureBox = control<platform::ImageControl>(windows().imageBrowser, "pictureBox");
    // Pairs dialogs with rows, which holds because the entries are offered in list order, one
    // dialog each.
    size_t entry = 0;
    QList<QImage> resized;
    answeringModals(
        [&](QWidget* modal) {
            if (modal == windows().resizeDialog) {
                // The wait has to come before the checks, since the picture and the size fields
                // are read right after it.
                testenv::waitUntil([] { return control<QPushButton>(windows().resizeDialog, "okButton")->isEnabled(); }, 5000);
                const auto& row = rows[entry++];
                EXPECT_EQ(pictureBox->bitmap().size(), row.shown) << row.name;
                // For c.jpg the fields must say 80 x 60 although the picture behind the dialog is
                // only 40 x 30.
                EXPECT_EQ(QSize(control<QSpinBox>(windows().resizeDialog, "widthField")->value(),
                                control<QSpinBox>(windows().resizeDialog, "heightField")->value()),
                          row.size)
                    << row.name;
                // A default QSize counts as empty. Returning here means that no save question
                // follows, so g.jpg adds nothing to the resized pictures.
                if (row.wanted.isEmpty()) {
                    control<QPushButton>(windows().resizeDialog, "cancelButton")->click();
                    return;
                }
                control<QSpinBox>(windows().resizeDialog, "widthField")->setValue(row.wanted.width());
                control<QSpinBox>(windows().resizeDialog, "heightField")->setValue(row.wanted.height());
                // The cast works only while the radio items stand in the same order as the
                // enumerators.
                control<platform::RadioGroup>(windows().resizeDialog, "halvingChoice")->setItemIndex(int(row.reduction));
                control<QPushButton>(windows().resizeDialog, "okButton")->click();
            } else if (modal == windows().informationDialog) {
                // The picture box holds the resized picture while the save question is open, so it
                // has to be taken before the answer.
                resized << pictureBox->bitmap();
                control<QToolButton>(windows().informationDialog, "noButton")->click();
            }
        },
        [] { control<QToolButton>(windows().imageBrowser, "resizeAllButton")->click(); });

    ASSERT_EQ(entry, std::size(rows));
    // One fewer than the rows because of the cancelled g.jpg. The loop below indexes by row and
    // relies on this count.
    ASSERT_EQ(resized.size(), qsizetype(std::size(rows) - 1));
    QTemporaryDir scratch;
    for (size_t i = 0; i + 1 < std::size(rows); ++i) {
        const auto& row = rows[i];
        QByteArray data;
        ASSERT_TRUE(platform::readWholeFile(in() + row.name, &data, nullptr));
        // The Speed reference is made from the file's bytes, the other one from the fully decoded
        // picture, so a batch result built on the half-size copy would differ for BestQuality.
        const QImage alone = row.reduction == Reduction::Speed
                                 ? speedResizedJpeg(data, row.wanted, {})
                                 : resizedPicture(platform::decodeJpeg(data), row.wanted, row.reduction,
                                                  scratch.filePath("$TEMP$.JPG"), {});
        EXPECT_EQ(resized[qsizetype(i)], alone) << row.name;
    }
    // Cancelled, the entry is left as it was loaded.
    EXPECT_EQ(pictureBox->bitmap(), platform::readJpeg(in() + "g.jpg"));
    windows().imageBrowser->hide();
}

// Two entries are needed to show that the second is not offered under the first one's name.
// Rejecting the file dialog does not end the batch, unlike Cancel in the resize dialog.
TEST_F(BatchTest, AResizedGifIsOfferedUnderItsOwnName)
{
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(80, 60), in() + "first.jpg", 90, false));
    ASSERT_TRUE(platform::writeGif(quarteredPicture(40, 30), in() + "anim.gif"));
    setBatch({"first.jpg", "anim.gif"});
    windows().imageBrowser->show();

    QStringList offered;
    answeringModals(
        [&](QWidget* modal) {
            if (modal == windows().resizeDialog) {
                testenv::waitUntil([] { return control<QPushButton>(windows().resizeDialog, "okButton")->isEnabled(); }, 5000);
                control<QPushButton>(windows().resizeDialog, "okButton")->click();
            } else if (modal == windows().informationDialog) {
                control<QToolButton>(windows().informationDialog, "okYesButton")->click(); // OK to the GIF warning, Yes to saving
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // value(0) gives an empty string when nothing is selected, so the name checks fail
                // instead of the callback crashing.
                offered << dialog->selectedFiles().value(0);
                dialog->reject();
            }
        },
        [] { control<QToolButton>(windows().imageBrowser, "resizeAllButton")->click(); });

    // Stops the test here on a wrong count, as both elements are indexed next.
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(QFileInfo(offered[0]).fileName(), "first.jpg");
    EXPECT_EQ(QFileInfo(offered[1]).fileName(), "anim.gif");
    EXPECT_EQ(windows().imageBrowser->currentFile, in() + "anim.gif");
    windows().imageBrowser->hide();
}
