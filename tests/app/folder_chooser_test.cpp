/*
 * Exercises picking a folder and a bitmap series name, first through two plain functions in
 * folderchoice and then through the dialog itself. The dialog tests create temporary folders,
 * point the dialog at them with setDirectory, and read its controls by name. Where exec is used it
 * blocks until the dialog closes, so the answer or the user's steps have to be arranged before the
 * call.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "testwindows.h"
#include "modalanswers.h"
#include <QTreeView>

#include "app/folderchoice.h"
#include "app/folder_chooser.h"
#include "appfixture.h"
#include "platform/ui/foldermodel.h"
#include "windowcontrol.h"

namespace {

// Creates an empty file, closed again when it goes out of scope. A failed ASSERT_TRUE returns from
// this helper only, so the calling test carries on.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Keeps the row order, so a comparison with the result checks the sorting as well as the names.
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
    EXPECT_EQ(folderchoice::seriesName("/a/walk001.bmp"), "walk001");
    // A dot in a folder does not count, and the name ends at its first dot: b.c is skipped and
    // run.v2.bmp gives run. A name that starts with a dot therefore gives an empty series.
    EXPECT_EQ(folderchoice::seriesName("/a/b.c/run.v2.bmp"), "run");
    EXPECT_EQ(folderchoice::seriesName("plain"), "plain");
    EXPECT_EQ(folderchoice::seriesName(".hidden.bmp"), "");

    // The longest root that holds the path wins, and only at a whole folder name: /homework begins
    // with the letters of /home but belongs to /. With no matching root the result is empty.
    const QStringList roots = {"/", "/home", "/media/usb"};
    EXPECT_EQ(folderchoice::volumeRootOf("/home/me", roots), "/home");
    EXPECT_EQ(folderchoice::volumeRootOf("/homework", roots), "/");
    EXPECT_EQ(folderchoice::volumeRootOf("/media/usb", roots), "/media/usb");
    EXPECT_EQ(folderchoice::volumeRootOf("/x", {"/home"}), "");
}

TEST_F(AppTest, FolderChooserGivesTheTreeFolderAfterOkAndNothingAfterCancel)
{
    auto* seriesNameEdit = control<QLineEdit>(windows().folderChooser, "seriesNameEdit");
    ASSERT_NE(seriesNameEdit, nullptr);
    auto* driveChoice = control<QComboBox>(windows().folderChooser, "driveChoice");
    ASSERT_NE(driveChoice, nullptr);
    auto* chosenFolderLabel = control<QLabel>(windows().folderChooser, "chosenFolderLabel");
    ASSERT_NE(chosenFolderLabel, nullptr);
    auto* bitmapFiles = control<QListWidget>(windows().folderChooser, "bitmapFiles");
    ASSERT_NE(bitmapFiles, nullptr);
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    touch(root + "/walk001.bmp");
    touch(root + "/run.v2.BMP");
    touch(root + "/notes.txt");

    EXPECT_EQ(seriesNameEdit->text(), "*.bmp");
    EXPECT_GT(driveChoice->count(), 0);
    windows().folderChooser->setDirectory(root);
    EXPECT_EQ(windows().folderChooser->directory(), root);

    for (const char* press : {"cancelButton", ""}) { // "" is the close box
        testenv::answerNextModal(press);
        EXPECT_EQ(windows().folderChooser->exec(), QDialog::Rejected) << press;
        // Both ways out leave the label empty, although it shows the folder while the dialog is
        // open, as labelShown proves further down.
        EXPECT_TRUE(chosenFolderLabel->text().isEmpty()) << press;
    }

    QStringList filesShown;
    // Taken while the dialog is open, because the steps below move on to sub before OK and the
    // controls then show that folder.
    QString labelShown, seriesTaken;
    testenv::whenWindowWaits(windows().folderChooser, [&] {
        labelShown = control<QLabel>(windows().folderChooser, "chosenFolderLabel")->text();
        filesShown = listed(control<QListWidget>(windows().folderChooser, "bitmapFiles"));
        QListWidget* files = control<QListWidget>(windows().folderChooser, "bitmapFiles");
        const QPoint onRun = files->visualItemRect(files->item(filesShown.indexOf("run.v2.BMP"))).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, onRun);
        seriesTaken = control<QLineEdit>(windows().folderChooser, "seriesNameEdit")->text();
        auto* model = qobject_cast<platform::ui::FolderModel*>(control<QTreeView>(windows().folderChooser, "folderTree")->model());
        control<QTreeView>(windows().folderChooser, "folderTree")->setCurrentIndex(model->index(root + "/sub"));
        control<QPushButton>(windows().folderChooser, "okButton")->click();
    });
    EXPECT_EQ(windows().folderChooser->exec(), QDialog::Accepted);
    EXPECT_EQ(labelShown, root);
    // notes.txt is filtered out, while the upper-case BMP ending still counts.
    EXPECT_EQ(filesShown, QStringList({"run.v2.BMP", "walk001.bmp"}));
    EXPECT_EQ(seriesTaken, "run");
    EXPECT_EQ(chosenFolderLabel->text(), root + "/sub");
    EXPECT_TRUE(bitmapFiles->count() == 0);
}

TEST_F(AppTest, FolderChooserCreateNewKeepsTheTreeOnItsFolder)
{
    auto* createNewButton = control<QPushButton>(windows().folderChooser, "createNewButton");
    ASSERT_NE(createNewButton, nullptr);
    auto* chosenFolderLabel = control<QLabel>(windows().folderChooser, "chosenFolderLabel");
    ASSERT_NE(chosenFolderLabel, nullptr);
    auto* folderTree = control<QTreeView>(windows().folderChooser, "folderTree");
    ASSERT_NE(folderTree, nullptr);
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    windows().folderChooser->setDirectory(root + "/sub");

    // The empty path has to be primed before the click, and the count of 0 afterwards shows that
    // the button really used it.
    platform::ui::primeFileDialog(QString()); // the user made a folder, then cancelled
    createNewButton->click();
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 0);
    EXPECT_EQ(windows().folderChooser->directory(), root + "/sub");
    EXPECT_EQ(chosenFolderLabel->text(), root + "/sub");
    auto* model = qobject_cast<platform::ui::FolderModel*>(folderTree->model());
    EXPECT_EQ(model->filePath(folderTree->currentIndex()), root + "/sub");
}

TEST_F(AppTest, FolderChooserTakesTheSeriesOnlyFromAFileTheUserChooses)
{
    auto* seriesNameEdit = control<QLineEdit>(windows().folderChooser, "seriesNameEdit");
    ASSERT_NE(seriesNameEdit, nullptr);
    auto* bitmapFiles = control<QListWidget>(windows().folderChooser, "bitmapFiles");
    ASSERT_NE(bitmapFiles, nullptr);
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    touch(root + "/run.v2.BMP");
    touch(root + "/walk001.bmp");
    windows().folderChooser->setDirectory(root);
    windows().folderChooser->show();
    windows().folderChooser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows().folderChooser));

    seriesNameEdit->setFocus();
    seriesNameEdit->selectAll();
    QTest::keyClicks(seriesNameEdit, "jump");
    // The freshly filled list takes the focus and makes its first row current
    // by itself: that is no choice of a file.
    bitmapFiles->setFocus();
    // If no row were current, the unchanged text would prove nothing, so this is a precondition
    // and stops the test.
    ASSERT_EQ(bitmapFiles->currentRow(), 0);
    EXPECT_EQ(seriesNameEdit->text(), "jump");

    // From row 0, run.v2.BMP, the key moves to walk001.bmp, and the series follows as walk001.
    QTest::keyClick(bitmapFiles, Qt::Key_Down);
    EXPECT_EQ(seriesNameEdit->text(), "walk001");
    windows().folderChooser->hide();
}
