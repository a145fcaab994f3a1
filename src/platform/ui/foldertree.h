// The folder trees of the folder windows: the folders below a drive root in a
// tree view, re-read on demand.
#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QTreeView;

namespace platform::ui {

class FolderModel;

// The mounted volumes' roots, sorted, as the items of a drive box (without
// announcing the change).
void fillDrives(QComboBox* drives);

// Shows the folders below root in view through a fresh model, which reads the
// folders anew (the old one has not noticed a folder made or removed behind
// its back), and deletes the old model. onChange gets the path of each folder made
// current. Returns the fresh model, owned by view.
FolderModel* rereadFolders(QTreeView* view, const QString& root, FolderModel* old,
                           std::function<void(const QString&)> onChange);

// Opens the tree down to folder and makes it current; false when there is no
// such folder below the tree's root.
bool selectFolder(QTreeView* view, FolderModel* model, const QString& folder);

} // namespace platform::ui
