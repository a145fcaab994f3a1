// The folder trees of the folder windows: the folders below a drive root in a
// tree view, re-read on demand.
#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace platform::ui {

// The mounted volumes' roots, sorted, as the items of a drive box (without
// announcing the change).
void fillDrives(QComboBox* drives);

// Shows the folders below root in view through a fresh model, which reads the
// folders anew (the old one may not yet have noticed a folder made behind its
// back), and deletes the old model. onChange gets the path of each folder made
// current. Returns the fresh model, owned by view.
QFileSystemModel* rereadFolders(QTreeView* view, const QString& root, QFileSystemModel* old,
                                std::function<void(const QString&)> onChange);

// Opens the tree down to folder and makes it current; false when the model
// does not know the folder.
bool selectFolder(QTreeView* view, QFileSystemModel* model, const QString& folder);

} // namespace platform::ui
