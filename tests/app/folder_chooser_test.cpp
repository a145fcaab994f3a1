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
#include "app/folder_chooser.h"
#include "appfixture.h"
#include "windowcontrol.h"

namespace {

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
    EXPECT_EQ(folderchoice::seriesName("/a/walk001.bmp"), "walk001");
    EXPECT_EQ(folderchoice::seriesName("/a/b.c/run.v2.bmp"), "run");
    EXPECT_EQ(folderchoice::seriesName("plain"), "plain");
    EXPECT_EQ(folderchoice::seriesName(".hidden.bmp"), "");

    const QStringList roots = {"/", "/home", "/media/usb"};
    EXPECT_EQ(folderchoice::volumeRootOf("/home/me", roots), "/home");
    EXPECT_EQ(folderchoice::volumeRootOf("/homework", roots), "/");
    EXPECT_EQ(folderchoice::volumeRootOf("/media/usb", roots), "/media/usb");
    EXPECT_EQ(folderchoice::volumeRootOf("/x", {"/home"}), "");
}

TEST_F(AppTest, FolderChooserGivesTheTreeFolderAfterOkAndNothingAfterCancel)
{
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    touch(root + "/walk001.bmp");
    touch(root + "/run.v2.BMP");
    touch(root + "/notes.txt");

    EXPECT_EQ(control<QLineEdit>(folderChooser, "seriesNameEdit")->text(), "*.bmp");
    EXPECT_GT(control<QComboBox>(folderChooser, "driveChoice")->count(), 0);
    folderChooser->setDirectory(root);
    EXPECT_EQ(folderChooser->directory(), root);

    for (const char* press : {"cancelButton", ""}) { // "" is the close box
        testenv::answerNextModal(press);
        EXPECT_EQ(folderChooser->exec(), QDialog::Rejected) << press;
        EXPECT_TRUE(control<QLabel>(folderChooser, "chosenFolderLabel")->text().isEmpty()) << press;
    }

    QStringList filesShown;
    QString labelShown, seriesTaken;
    QTimer::singleShot(100, [&] {
        labelShown = control<QLabel>(folderChooser, "chosenFolderLabel")->text();
        filesShown = listed(control<QListWidget>(folderChooser, "bitmapFiles"));
        QListWidget* files = control<QListWidget>(folderChooser, "bitmapFiles");
        const QPoint onRun = files->visualItemRect(files->item(filesShown.indexOf("run.v2.BMP"))).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, onRun);
        seriesTaken = control<QLineEdit>(folderChooser, "seriesNameEdit")->text();
        auto* model = qobject_cast<QFileSystemModel*>(control<QTreeView>(folderChooser, "folderTree")->model());
        control<QTreeView>(folderChooser, "folderTree")->setCurrentIndex(model->index(root + "/sub"));
        control<QPushButton>(folderChooser, "okButton")->click();
    });
    EXPECT_EQ(folderChooser->exec(), QDialog::Accepted);
    EXPECT_EQ(labelShown, root);
    EXPECT_EQ(filesShown, QStringList({"run.v2.BMP", "walk001.bmp"}));
    EXPECT_EQ(seriesTaken, "run");
    EXPECT_EQ(control<QLabel>(folderChooser, "chosenFolderLabel")->text(), root + "/sub");
    EXPECT_TRUE(control<QListWidget>(folderChooser, "bitmapFiles")->count() == 0);
}

TEST_F(AppTest, FolderChooserCreateNewKeepsTheTreeOnItsFolder)
{
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    folderChooser->setDirectory(root + "/sub");

    platform::ui::primeFileDialog(QString()); // the user made a folder, then cancelled
    control<QPushButton>(folderChooser, "createNewButton")->click();
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 0);
    EXPECT_EQ(folderChooser->directory(), root + "/sub");
    EXPECT_EQ(control<QLabel>(folderChooser, "chosenFolderLabel")->text(), root + "/sub");
    auto* model = qobject_cast<QFileSystemModel*>(control<QTreeView>(folderChooser, "folderTree")->model());
    EXPECT_EQ(model->filePath(control<QTreeView>(folderChooser, "folderTree")->currentIndex()), root + "/sub");
}

TEST_F(AppTest, FolderChooserTakesTheSeriesOnlyFromAFileTheUserChooses)
{
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    touch(root + "/run.v2.BMP");
    touch(root + "/walk001.bmp");
    folderChooser->setDirectory(root);
    folderChooser->show();
    folderChooser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(folderChooser));

    control<QLineEdit>(folderChooser, "seriesNameEdit")->setFocus();
    control<QLineEdit>(folderChooser, "seriesNameEdit")->selectAll();
    QTest::keyClicks(control<QLineEdit>(folderChooser, "seriesNameEdit"), "jump");
    // The freshly filled list takes the focus and makes its first row current
    // by itself: that is no choice of a file.
    control<QListWidget>(folderChooser, "bitmapFiles")->setFocus();
    ASSERT_EQ(control<QListWidget>(folderChooser, "bitmapFiles")->currentRow(), 0);
    EXPECT_EQ(control<QLineEdit>(folderChooser, "seriesNameEdit")->text(), "jump");

    QTest::keyClick(control<QListWidget>(folderChooser, "bitmapFiles"), Qt::Key_Down);
    EXPECT_EQ(control<QLineEdit>(folderChooser, "seriesNameEdit")->text(), "walk001");
    folderChooser->hide();
}
