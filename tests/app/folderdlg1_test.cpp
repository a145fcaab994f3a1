/*
 * Walks through folderdlg1 as a user would: clicking a bitmap to take its series name, choosing a
 * folder in the tree and closing with OK or a cancel. The tests reach its controls directly as
 * members and compare them with a temporary folder whose contents they create themselves. The
 * naming and root rules are checked apart from any window.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "app/folderchoice.h"
#include "app/folderdlg1.h"
#include "appfixture.h"

namespace {

// It has to return void, since a failing ASSERT_TRUE leaves by a plain return.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

QStringList listed(QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

TEST(FolderChoice, SeriesNameAndVolumeRoot)
{
    // The folder and everything from the first dot on are cut off, but the number stays:
    // walk001.bmp gives walk001.
    EXPECT_EQ(folderchoice::seriesName("/a/walk001.bmp"), "walk001");
    EXPECT_EQ(folderchoice::seriesName("/a/b.c/run.v2.bmp"), "run");
    EXPECT_EQ(folderchoice::seriesName("plain"), "plain");
    EXPECT_EQ(folderchoice::seriesName(".hidden.bmp"), "");

    // Listed from short to long, so taking the first match would give / for /home/me; the deepest
    // matching root is wanted.
    const QStringList roots = {"/", "/home", "/media/usb"};
    EXPECT_EQ(folderchoice::volumeRootOf("/home/me", roots), "/home");
    EXPECT_EQ(folderchoice::volumeRootOf("/homework", roots), "/");
    EXPECT_EQ(folderchoice::volumeRootOf("/media/usb", roots), "/media/usb");
    EXPECT_EQ(folderchoice::volumeRootOf("/x", {"/home"}), "");
}

TEST_F(AppTest, FolderChooserGivesTheTreeFolderAfterOkAndNothingAfterCancel)
{
    QTemporaryDir dir;
    // The temporary path may run through a symbolic link; the string comparisons below rely on the
    // resolved form.
    const QString root = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    touch(root + "/walk001.bmp");
    touch(root + "/run.v2.BMP");
    touch(root + "/notes.txt");

    EXPECT_EQ(folderdlg1->Edit1->text(), "*.bmp");
    EXPECT_GT(folderdlg1->DriveComboBox1->count(), 0);
    folderdlg1->setDirectory(root);
    EXPECT_EQ(folderdlg1->directory(), root);

    for (const char* press : {"cancelButton", ""}) { // "" is the close box
        testenv::answerNextModal(press);
        EXPECT_EQ(folderdlg1->exec(), QDialog::Rejected) << press;
        EXPECT_TRUE(folderdlg1->Label1->text().isEmpty()) << press;
    }

    QStringList filesShown;
    QString labelShown, seriesTaken;
    // Started before exec, which blocks; the timer then fires inside the dialog's own event loop,
    // 100 ms later, and the final click on OK lets exec return.
    QTimer::singleShot(100, [&] {
        labelShown = folderdlg1->Label1->text();
        filesShown = listed(folderdlg1->FileListBox1);
        QListWidget* files = folderdlg1->FileListBox1;
        const QPoint onRun = files->visualItemRect(files->item(filesShown.indexOf("run.v2.BMP"))).center();
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, onRun);
        seriesTaken = folderdlg1->Edit1->text();
        auto* model = qobject_cast<QFileSystemModel*>(folderdlg1->DirectoryListBox1->model());
        folderdlg1->DirectoryListBox1->setCurrentIndex(model->index(root + "/sub"));
        folderdlg1->okButton->click();
    });
    EXPECT_EQ(folderdlg1->exec(), QDialog::Accepted);
    EXPECT_EQ(labelShown, root);
    EXPECT_EQ(filesShown, QStringList({"run.v2.BMP", "walk001.bmp"}));
    EXPECT_EQ(seriesTaken, "run");
    EXPECT_EQ(folderdlg1->Label1->text(), root + "/sub");
    // sub has no files, so the two bitmaps of root must be gone from the list.
    EXPECT_TRUE(folderdlg1->FileListBox1->count() == 0);
}

TEST_F(AppTest, FolderChooserCreateNewKeepsTheTreeOnItsFolder)
{
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    folderdlg1->setDirectory(root + "/sub");

    platform::ui::primeFileDialog(QString()); // the user made a folder, then cancelled
    folderdlg1->createNewButton->click();
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 0);
    EXPECT_EQ(folderdlg1->directory(), root + "/sub");
    EXPECT_EQ(folderdlg1->Label1->text(), root + "/sub");
    auto* model = qobject_cast<QFileSystemModel*>(folderdlg1->DirectoryListBox1->model());
    EXPECT_EQ(model->filePath(folderdlg1->DirectoryListBox1->currentIndex()), root + "/sub");
}

TEST_F(AppTest, FolderChooserTakesTheSeriesOnlyFromAFileTheUserChooses)
{
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    touch(root + "/run.v2.BMP");
    touch(root + "/walk001.bmp");
    folderdlg1->setDirectory(root);
    folderdlg1->show();
    folderdlg1->activateWindow();
    // The focus and key events below depend on the window being active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(folderdlg1));

    folderdlg1->Edit1->setFocus();
    // Selected so that typing replaces *.bmp instead of adding to it.
    folderdlg1->Edit1->selectAll();
    QTest::keyClicks(folderdlg1->Edit1, "jump");
    // The freshly filled list takes the focus and makes its first row current
    // by itself: that is no choice of a file.
    folderdlg1->FileListBox1->setFocus();
    ASSERT_EQ(folderdlg1->FileListBox1->currentRow(), 0);
    EXPECT_EQ(folderdlg1->Edit1->text(), "jump");

    // Moves from row 0 to row 1, this time by the user's key, so walk001 now replaces jump.
    QTest::keyClick(folderdlg1->FileListBox1, Qt::Key_Down);
    EXPECT_EQ(folderdlg1->Edit1->text(), "walk001");
    folderdlg1->hide();
}
