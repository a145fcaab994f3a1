#include "browser/folderlistbox.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setDirectory(item->data(Qt::UserRole).toString()); });
    directory_ = QDir::rootPath();
    refresh();
}

void FolderListBox::setDirectory(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const bool changed = clean != directory_;
    directory_ = clean;
    refresh();
    if (changed)
        emit directoryChanged(directory_);
}

void FolderListBox::refresh()
{
    clear();
    QStringList chain;
    QDir dir(directory_);
    chain.prepend(dir.absolutePath());
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());
    int depth = 0;
    for (const QString& path : chain) {
        const QString name = depth == 0 ? path : QFileInfo(path).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, path);
        item->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QStringList subfolders =
        QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, QDir(directory_).filePath(name));
        item->setIcon(style()->standardIcon(QStyle::SP_DirClosedIcon));
    }
}
