#include "platform/ui/foldertree.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>
#include <memory>

namespace platform::ui {

namespace {

// The trees show folders only, all with the one folder picture, so the file
// type look-up (and the loading of the system's whole type database that
// its first use costs) is not needed for them.
class FolderIcons final : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType) const override { return folder(); }
    QIcon icon(const QFileInfo&) const override { return folder(); }
    QString type(const QFileInfo&) const override { return QStringLiteral("Folder"); }

private:
    static QIcon folder()
    {
        static const QIcon picture = QIcon::fromTheme(QStringLiteral("folder"));
        return picture;
    }
};

} // namespace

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

QFileSystemModel* rereadFolders(QTreeView* view, const QString& root, QFileSystemModel* old,
                                std::function<void(const QString&)> onChange)
{
    auto* fresh = new QFileSystemModel(view);
    static FolderIcons folderIcons;
    fresh->setIconProvider(&folderIcons);
    fresh->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The model sometimes takes the current folder's row out while it reads
    // the folder above anew (other folders coming and going there); the view
    // then makes a neighbour current for a moment. Nobody chose that folder,
    // so it is not reported, and the folder chosen last is made current again
    // once the row is back. Connected before the view's own selection model,
    // so the flag is up before that model moves the current row.
    auto chosen = std::make_shared<QString>();
    auto rowsLeaving = std::make_shared<bool>(false);
    QObject::connect(fresh, &QAbstractItemModel::rowsAboutToBeRemoved, view, [rowsLeaving] { *rowsLeaving = true; });
    QObject::connect(fresh, &QAbstractItemModel::rowsRemoved, view, [rowsLeaving] { *rowsLeaving = false; });
    QObject::connect(fresh, &QAbstractItemModel::rowsInserted, view, [view, fresh, chosen, rowsLeaving] {
        if (chosen->isEmpty() || fresh->filePath(view->currentIndex()) == *chosen)
            return;
        const QModelIndex back = fresh->index(*chosen);
        if (!back.isValid())
            return;
        *rowsLeaving = true;
        view->setCurrentIndex(back);
        *rowsLeaving = false;
    });
    fresh->setRootPath(root);
    QItemSelectionModel* oldSelection = view->selectionModel();
    view->setModel(fresh);
    delete oldSelection;
    for (int column = 1; column < fresh->columnCount(); ++column)
        view->hideColumn(column);
    if (!root.isEmpty())
        view->setRootIndex(fresh->index(root));
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [fresh, chosen, rowsLeaving, onChange = std::move(onChange)](const QModelIndex& current) {
                         if (!current.isValid() || *rowsLeaving)
                             return;
                         *chosen = fresh->filePath(current);
                         onChange(*chosen);
                     });
    delete old;
    return fresh;
}

bool selectFolder(QTreeView* view, QFileSystemModel* model, const QString& folder)
{
    const QModelIndex index = model->index(folder);
    if (!index.isValid())
        return false;
    view->expand(index.parent());
    view->setCurrentIndex(index);
    view->scrollTo(index);
    return true;
}

} // namespace platform::ui
