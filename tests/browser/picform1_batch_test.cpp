/*
 * Drives the browser form's batch move and batch resize through the dialogs they open, then checks
 * the files on disk and the form's state. The fixture creates in/ and out/ in the test's folder,
 * and setBatch fills Listbox4, which has to happen before a batch button is clicked. That click is
 * handed to answeringModals together with a handler, which tells the dialogs apart by comparing
 * pointers and answers each one. What the handlers saw is kept in captured locals and asserted
 * once the command has ended.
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
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/folderdlg1.h"
#include "app/mydialog1.h"
#include "app/resizeform.h"
#include "browser/picform1.h"
#include "answering.h"
#include "browserfixture.h"
#include "filecontents.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"

namespace {

class BatchTest : public BrowserTest {
protected:
    // This path and out() end in a slash, because callers append a bare file name to them.
    QString in() { return folder.file("in/"); }
    QString out() { return folder.file("out/"); }
    void SetUp() override
    {
        BrowserTest::SetUp();
        QDir(folder.path()).mkpath("in");
        QDir(folder.path()).mkpath("out");
    }
    void setBatch(const QStringList& names)
    {
        // Paths stay listed after a move, so without this a second call in the same test would add
        // to the earlier batch.
        picform1->Listbox4->clear();
        for (const QString& name : names)
            picform1->Listbox4->addItem(in() + name);
        // As the page command that fills the batch list leaves them.
        picform1->BitBtn3->setEnabled(true);
        picform1->BitBtn4->setEnabled(true);
    }
    // Runs "Move FIles =>>" into out/ with that series; returns the first
    // line of the message shown at the end, if any.
    QString moveBatch(const QString& series)
    {
        QString message;
        answeringModals(
            [&](QWidget* modal) {
                if (modal == folderdlg1) {
                    // absolutePath() drops the trailing slash that out() carries, so the dialog
                    // gets a plain directory path.
                    folderdlg1->setDirectory(QDir(out()).absolutePath());
                    folderdlg1->Edit1->setText(series);
                    folderdlg1->okButton->click();
                } else if (modal == mydialog1) {
                    // The prompt for a target folder is only clicked away. Any other text is kept
                    // as the result, and a later message overwrites an earlier one. An empty
                    // return value therefore means that nothing but the prompt was shown.
                    if (mydialog1->l1->text().startsWith("Select a target folder"))
                        mydialog1->b1->click();
                    else {
                        message = mydialog1->l1->text();
                        mydialog1->b1->click();
                    }
                }
            },
            [] { picform1->BitBtn3->click(); });
        return message;
    }
};

} // namespace

TEST_F(BatchTest, MoveFilesNeverReplacesAndRefusesNamesLeavingTheFolder)
{
    // In the first row b.jpg would become S002.jpg, which is taken, so it stays in in/. Its number
    // is not reused: c.jpg still becomes S003.jpg. The two rows with a separator in the series
    // must move nothing at all.
    const struct {
        const char* name;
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
        // Files moved by the previous row would otherwise count as taken names in this one.
        for (const QString& name : QDir(out()).entryList(QDir::Files))
            QFile::remove(out() + name);
        // Each file holds its own name as content, so the bytes found later prove which source
        // arrived, not merely that some file did. They are written again for every row because a
        // row may have moved them away.
        for (const QString& name : names)
            writeBytes("in/" + name, name.toUtf8());
        for (const QString& name : row.taken)
            writeBytes("out/" + name, "theirs");
        setBatch(names);

        const QString message = moveBatch(row.series);

        EXPECT_EQ(!message.isEmpty(), row.failureShown) << row.name;
        for (int i = 0; i < names.size(); ++i) {
            const QString& to = row.expectMovedTo[i];
            EXPECT_EQ(QFileInfo::exists(in() + names[i]), to.isEmpty()) << row.name << i;
            // A file that moved is read at its target, one that stayed at its source. Its content
            // must be intact in both cases.
            EXPECT_EQ(bytesAt(to.isEmpty() ? in() + names[i] : out() + to), names[i].toUtf8()) << row.name << i;
        }
        for (const QString& name : row.taken)
            EXPECT_EQ(bytesAt(out() + name), "theirs") << row.name;
        // With the series "../x" the first target would be out/../x001.jpg, which is this path
        // beside out/.
        EXPECT_FALSE(QFileInfo::exists(folder.file("x001.jpg"))) << row.name;
        EXPECT_TRUE(picform1->ProgressBar1->isHidden()) << row.name;
        EXPECT_EQ(picform1->Listbox4->count(), 3) << row.name; // old paths stay listed
    }
}

TEST_F(BatchTest, ResizeAllSkipsMissingFilesAndEndsAtTheFirstCancel)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        ASSERT_TRUE(platform::writeJpeg(quarteredPicture(80, 60), in() + name, 90, false));
    // The missing entry stands between two good ones, so reaching b.jpg shows that the gap was
    // passed over without ending the run.
    setBatch({"a.jpg", "missing.jpg", "b.jpg", "c.jpg"});
    picform1->show();

    int resizeDialogs = 0;
    answeringModals(
        [&](QWidget* modal) {
            if (modal == ResizeForm) {
                // The dialog can be up before its button is usable, and a click on a disabled
                // button does nothing, so the handler waits up to five seconds.
                testenv::waitUntil([] { return ResizeForm->BitBtn1->isEnabled(); }, 5000);
                // Only the first dialog is accepted, with half of the 80 x 60 picture asked for.
                // The second is cancelled, which has to end the batch with c.jpg still to come.
                if (++resizeDialogs == 1) {
                    ResizeForm->SpinEdit1->setValue(40);
                    ResizeForm->SpinEdit2->setValue(30);
                    ResizeForm->RadioGroup2->setItemIndex(1);
                    ResizeForm->BitBtn1->click();
                } else {
                    ResizeForm->BitBtn2->click();
                }
            } else if (modal == mydialog1) {
                EXPECT_EQ(mydialog1->l1->text(), "Save Resized Image?");
                // Declining here keeps the resized picture from being saved, so in/ still holds
                // the files as written above.
                mydialog1->b2->click();
            }
        },
        [] { picform1->BitBtn4->click(); });

    EXPECT_EQ(resizeDialogs, 2); // a, then b cancelled; c never offered
    EXPECT_EQ(picform1->curfile, in() + "b.jpg");
    // b was drawn ahead while a was resized: the very picture its own decode gives.
    EXPECT_EQ(picform1->Image1->bitmap(), platform::readJpeg(in() + "b.jpg"));
    EXPECT_TRUE(picform1->ProgressBar1->isHidden());
    picform1->hide();
}

TEST_F(BatchTest, AResizedGifIsOfferedUnderItsOwnName)
{
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(80, 60), in() + "first.jpg", 90, false));
    ASSERT_TRUE(platform::writeGif(quarteredPicture(40, 30), in() + "anim.gif"));
    setBatch({"first.jpg", "anim.gif"});
    picform1->show();

    QStringList offered;
    answeringModals(
        [&](QWidget* modal) {
            if (modal == ResizeForm) {
                // The sizes are left as the dialog proposes them, since this test is about the
                // name offered for saving.
                testenv::waitUntil([] { return ResizeForm->BitBtn1->isEnabled(); }, 5000);
                ResizeForm->BitBtn1->click();
            } else if (modal == mydialog1) {
                mydialog1->b1->click(); // OK to the GIF warning, Yes to saving
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // value(0) yields an empty string when nothing is selected, so a dialog without a
                // proposal still adds an entry and fails in the name checks below.
                offered << dialog->selectedFiles().value(0);
                dialog->reject();
            }
        },
        [] { picform1->BitBtn4->click(); });

    // This must stop the test on a mismatch, because the next lines index both entries.
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(QFileInfo(offered[0]).fileName(), "first.jpg");
    EXPECT_EQ(QFileInfo(offered[1]).fileName(), "anim.gif");
    EXPECT_EQ(picform1->curfile, in() + "anim.gif");
    picform1->hide();
}
