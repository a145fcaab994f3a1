/*
 * Keeps a drive box, a folder tree and a file list on one current folder. A choice in the box or
 * the tree and a call to setDirectory() both end in folderChosen(), which stores the folder,
 * refills the file list and then signals a change. The constructor merely notes the start folder;
 * settle() reads it at the first show or first use.
 */
#include "animation/foldertrio.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeView>

#include "app/folderchoice.h"
#include "browser/filemask.h"
#include "platform/startfolder.h"
#include "platform/ui/foldermodel.h"
#include "platform/ui/foldertree.h"
#include "platform/localfiles.h"

namespace {

QString cleanFolder(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QStringList driveRoots(const QComboBox* drives)
{
    QStringList roots;
    for (int i = 0; i < drives->count(); ++i)
        roots << drives->itemText(i);
    return roots;
}

} // namespace

FolderTrio::FolderTrio(QComboBox* drives, QTreeView* folders, QListWidget* files, QObject* parent)
    : QObject(parent), drives_(drives), folders_(folders), files_(files)
{
    folders_->setHeaderHidden(true);
    platform::ui::fillDrives(drives_);
    // Connected after the box is filled, so filling it does not yet read a folder.
    connect(drives_, &QComboBox::currentIndexChanged, this, [this] {
        rereadFolders();
        folderChosen(drives_->currentText());
    });
    // The folder the user works in, read when the trio is first shown or used:
    // its window may stay closed all session.
    const QString start = cleanFolder(platform::userStartFolder());
    // A start folder on none of the listed drives leaves directory_ empty, and settle() then has
    // nothing to read.
    if (!folderchoice::volumeRootOf(start, driveRoots(drives_)).isEmpty())
        directory_ = start;
    folders_->installEventFilter(this);
}

bool FolderTrio::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        settle();
    return QObject::eventFilter(watched, event);
}

void FolderTrio::settle()
{
    if (settled_)
        return;
    // Set before the call below, which comes back here through rereadFiles() and would otherwise
    // recurse.
    settled_ = true;
    if (!directory_.isEmpty())
        setDirectory(directory_);
}

void FolderTrio::setDirectory(const QString& folder)
{
    settled_ = true;
    const QString clean = cleanFolder(folder);
    const QString root = folderchoice::volumeRootOf(clean, driveRoots(drives_));
    if (root.isEmpty())
        return;
    // Without a model the tree has not been read yet, so it is read even when the box already
    // shows the right drive.
    if (root != drives_->currentText() || !model_) {
        {
            // Unblocked, the box would first move the trio to the drive's root and signal that
            // folder too.
            const QSignalBlocker quiet(drives_);
            drives_->setCurrentText(root);
        }
        rereadFolders();
    }
    platform::ui::selectFolder(folders_, model_, clean);
    folderChosen(clean); // also when the tree had it current already
}

void FolderTrio::pointAtDrive()
{
    settle();
    if (folderchoice::volumeRootOf(directory_, {drives_->currentText()}).isEmpty())
        setDirectory(drives_->currentText());
    else
        rereadFiles();
}

void FolderTrio::setMask(const QString& mask)
{
    mask_ = mask;
}

void FolderTrio::rereadFiles()
{
    settle();
    files_->clear();
    files_->addItems(maskedFiles(directory_, mask_));
}

QString FolderTrio::filePath(int row) const
{
    // Even a const query can be the first use, and the start folder has to be read before rows
    // exist.
    const_cast<FolderTrio*>(this)->settle();
    const QListWidgetItem* item = files_->item(row);
    return item ? QDir(directory_).filePath(item->text()) : QString();
}

QStringList FolderTrio::filePaths() const
{
    const_cast<FolderTrio*>(this)->settle();
    QStringList paths;
    for (int row = 0; row < files_->count(); ++row)
        paths << filePath(row);
    return paths;
}

void FolderTrio::rereadFolders()
{
    model_ = platform::ui::rereadFolders(folders_, drives_->currentText(), model_,
                                         [this](const QString& folder) { folderChosen(folder); });
}

void FolderTrio::folderChosen(const QString& folder)
{
    const QString clean = cleanFolder(folder);
    // Compared before directory_ is overwritten. The files are reread in either case, but the
    // signal goes out only for a new folder, and last, so receivers find the list already filled.
    const bool changed = clean != directory_;
    directory_ = clean;
    rereadFiles();
    if (changed)
        emit directoryChanged(directory_);
}
