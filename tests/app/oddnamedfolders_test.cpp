// Every list of folders and files the user picks from shows a folder whose
// name is not UTF-8 and the picture in it, and reaches that very file: the
// user enters the folder, clicks the picture, and the window shows what that
// file holds.
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "testwindows.h"
#include "animation/animation_manager.h"
#include "animation/foldertrio.h"
#include "animation/in_between_maker.h"
#include "app/folder_chooser.h"
#include "appfixture.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "modalanswers.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/localnames.h"
#include "windowcontrol.h"

namespace {

constexpr QRgb kMark = 0xFF2A6B3C; // a colour only the awkward file holds

// The row under parent showing text (indent left aside); invalid when none.
QModelIndex rowShowing(const QAbstractItemView* view, const QModelIndex& parent, const QString& text)
{
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString().trimmed() == text)
            return index;
    }
    return {};
}

void clickRow(QAbstractItemView* view, const QModelIndex& index, bool twice)
{
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    // A double click comes as a click and then the second press.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

QRgb middle(const QImage& picture)
{
    return picture.isNull() ? 0 : picture.pixel(picture.width() / 2, picture.height() / 2);
}

struct Lister {
    const char* name;
    std::function<QWidget*()> window;
    const char* folders; // a tree of folders, or the browser's list of them
    const char* files;
    std::function<void(const QString&)> goTo; // the folder the lister starts in
    // The picture the window shows (or the lister's file read) once the file is clicked.
    std::function<QImage()> opened;
};

} // namespace

TEST_F(AppTest, EveryFolderAndFileListerReachesNamesThatAreNotUtf8)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(QDir(dir.path()).canonicalPath());
    const QByteArray folderBytes = base + "/caf\xe9";
    const QByteArray fileBytes = folderBytes + "/pic\xff.bmp";
    ASSERT_EQ(::mkdir(folderBytes.constData(), 0755), 0);
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(kMark);
    ASSERT_TRUE(platform::writeBmp(picture, platform::decodeLocalName(fileBytes)));
    const QString folderName = platform::decodeLocalName("caf\xe9");
    const QString fileName = platform::decodeLocalName("pic\xff.bmp");

    const auto thumbnail = [](const char* name) {
        return [name] { return control<platform::ImageControl>(windows().inBetweenMaker, name)->bitmap(); };
    };
    const Lister listers[] = {
        {"image browser", [] { return windows().imageBrowser; }, "folderList", "fileList",
         [](const QString& folder) { control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder); },
         [] { return windows().imageBrowser->picture(); }},
        {"Animation Manager", [] { return windows().animationManager; }, "folderTree", "fileList",
         [](const QString& folder) { windows().animationManager->setDirectory(folder); },
         [] { return control<platform::ImageControl>(windows().animationManager, "smallView")->bitmap(); }},
        {"in-between from", [] { return windows().inBetweenMaker; }, "fromFolderTree", "fromFileList",
         [](const QString& folder) { windows().inBetweenMaker->leftFolders()->setDirectory(folder); }, thumbnail("fromThumbnail")},
        {"in-between into", [] { return windows().inBetweenMaker; }, "intoFolderTree", "intoFileList",
         [](const QString& folder) { windows().inBetweenMaker->rightFolders()->setDirectory(folder); },
         thumbnail("intoThumbnail")},
        {"in-between target", [] { return windows().inBetweenMaker; }, "targetFolderTree", "targetFileList",
         [](const QString& folder) { windows().inBetweenMaker->targetFolders()->setDirectory(folder); },
         [] { return platform::readBmp(windows().inBetweenMaker->targetFolders()->filePath(0)); }},
        {"folder chooser", [] { return windows().folderChooser; }, "folderTree", "bitmapFiles",
         [](const QString& folder) { windows().folderChooser->setDirectory(folder); },
         [&fileName] { return platform::readBmp(windows().folderChooser->directory() + '/' + fileName); }},
    };

    for (const Lister& lister : listers) {
        QWidget* window = lister.window();
        auto* folders = control<QAbstractItemView>(window, lister.folders);
        auto* files = control<QListWidget>(window, lister.files);
        ASSERT_TRUE(folders && files) << lister.name;
        const bool tree = qobject_cast<QTreeView*>(folders);
        const auto walk = [&] {
            // Opened at the folder above, the awkward folder is listed under it.
            QModelIndex above;
            if (tree) {
                above = folders->currentIndex();
                qobject_cast<QTreeView*>(folders)->expand(above);
            }
            // The tree reads a folder when it lays the opened folder out.
            ASSERT_TRUE(testenv::waitUntil([&] { return rowShowing(folders, above, folderName).isValid(); }))
                << lister.name;
            const QModelIndex odd = rowShowing(folders, above, folderName);
            clickRow(folders, odd, !tree); // the browser's list enters a folder on a double click
            const QList<QListWidgetItem*> shown = files->findItems(fileName, Qt::MatchExactly);
            ASSERT_EQ(shown.size(), 1) << lister.name;
            clickRow(files, files->indexFromItem(shown.first()), false);
            EXPECT_EQ(middle(lister.opened()), kMark) << lister.name;
        };
        if (window == windows().folderChooser) {
            lister.goTo(platform::decodeLocalName(base));
            testenv::whenWindowWaits(windows().folderChooser, [&] {
                walk();
                control<QPushButton>(windows().folderChooser, "okButton")->click();
            });
            EXPECT_EQ(windows().folderChooser->exec(), QDialog::Accepted);
            EXPECT_EQ(platform::encodeLocalName(windows().folderChooser->directory()), folderBytes);
        } else {
            window->show(); // a window may go back to the folder it remembers
            lister.goTo(platform::decodeLocalName(base));
            walk();
            window->close();
        }
    }
    // The temporary folder cannot see them.
    std::remove(fileBytes.constData());
    ::rmdir(folderBytes.constData());
}
