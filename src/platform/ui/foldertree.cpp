/*
 * Fills the drive box and puts a folder tree into a view. Re-reading replaces the whole model, so
 * indexes and model pointers from before must not be used afterwards; the model returned is the
 * one to pass on when selecting a folder.
 */
#include "platform/ui/foldertree.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>

#include "platform/ui/foldermodel.h"

namespace platform::ui {

void fillDrives(QComboBox* drives)
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    roots.sort();
    roots.removeDuplicates();
    const QSignalBlocker quiet(drives);
    drives->clear();
    drives->addItems(roots);
}

FolderModel* rereadFolders(QTreeView* view, const QString& root, FolderModel* old,
                           std::function<void(const QString&)> onChange)
{
    auto* fresh = new FolderModel(root, view);
    // setModel gives the view a new selection model without deleting the old one, so the old one
    // is fetched first. The connection below must be made to the new one.
    QItemSelectionModel* oldSelection = view->selectionModel();
    view->setModel(fresh);
    delete oldSelection;
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [fresh, onChange = std::move(onChange)](const QModelIndex& current) {
                         if (current.isValid())
                             onChange(fresh->filePath(current));
                     });
    // Deleted only once the view has let go of it; old may be null.
    delete old;
    return fresh;
}

bool selectFolder(QTreeView* view, FolderModel* model, const QString& folder)
{
    // The lookup reads every folder on the way, so the tree has the rows it needs to open.
    const QModelIndex index = model->index(folder);
    if (!index.isValid())
        return false;
    view->expand(index.parent());
    view->setCurrentIndex(index);
    view->scrollTo(index);
    return true;
}

} // namespace platform::ui
