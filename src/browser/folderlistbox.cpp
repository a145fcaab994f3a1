/*
 * Shows a folder as the end of an indented chain from the root, with its subfolders below. Each
 * row carries its full path as user data, which activating the row passes to setDirectory. That
 * method checks and cleans the path, stores it and rebuilds the rows before it emits
 * directoryChanged, so listeners already find the new list.
 */
#include "browser/folderlistbox.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include "platform/localfiles.h"
#include "platform/localnames.h"

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setDirectory(item->data(Qt::UserRole).toString()); });
    // refresh climbs from directory_ until it meets the root, so an absolute path has to be there
    // first.
    directory_ = QDir::rootPath();
    refresh();
}

void FolderListBox::setDirectory(const QString& folder)
{
    if (folder.isEmpty() || !platform::isLocalFolder(folder))
        return;
    const QString clean =
        QDir::cleanPath(QDir::isAbsolutePath(folder) ? folder : platform::currentLocalFolder() + '/' + folder);
    // The signal is sent only for a real change, but the rows are read again even for the same
    // folder.
    const bool changed = clean != directory_;
    directory_ = clean;
    refresh();
    if (changed)
        emit directoryChanged(directory_);
}

void FolderListBox::refresh()
{
    clear();
    // The folders above are found from the name alone: asking Qt whether they
    // are there would not find one whose name is not UTF-8.
    QStringList chain{directory_};
    while (!QDir(chain.first()).isRoot())
        chain.prepend(QDir::cleanPath(chain.first() + QStringLiteral("/..")));
    int depth = 0;
    for (const QString& path : chain) {
        // The root has no file name, so its path serves as the label.
        const QString name = depth == 0 ? path : QFileInfo(path).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, path);
        item->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        ++depth;
    }
    // Done before the subfolders are added, while the last row is still the current folder:
    // "/home/ann" fills rows 0 to 2, row 2 becomes current, and the subfolders follow with an
    // indent of 6.
    setCurrentRow(count() - 1);
    for (const QString& name : platform::localSubfolders(directory_)) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, QDir(directory_).filePath(name));
        item->setIcon(style()->standardIcon(QStyle::SP_DirClosedIcon));
    }
}
