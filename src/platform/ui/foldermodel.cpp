/*
 * Keeps a tree of folder nodes in memory and reads a folder's subfolders from disk when a view or
 * a lookup by path first needs them. Every valid index carries a pointer to its node, while the
 * root node stands behind the invalid index. Parents own their nodes and none is removed while the
 * model lives, so these pointers stay good. A new model is the way to see removed folders
 * disappear.
 */
#include "platform/ui/foldermodel.h"

#include <QDir>
#include <QIcon>

#include <algorithm>

#include "platform/localfiles.h"
#include "platform/localnames.h"

namespace platform::ui {

struct FolderModel::Folder {
    QString path;
    QString name;
    Folder* parent = nullptr;
    // The node's place in its parent's list, kept so that indexOf needs no search. Inserting a
    // node therefore means renumbering those after it.
    int row = 0;
    // Set after one read even if no folders were found, so that an empty folder is not read again.
    bool read = false;
    // Held by pointer so that nodes keep their addresses when the vector grows or shifts; model
    // indexes point straight at them.
    std::vector<std::unique_ptr<Folder>> folders;
};

FolderModel::FolderModel(const QString& root, QObject* parent)
    : QAbstractItemModel(parent), root_(std::make_unique<Folder>())
{
    root_->path = QDir::cleanPath(root);
}

FolderModel::~FolderModel() = default;

FolderModel::Folder* FolderModel::folderAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Folder*>(index.internalPointer()) : root_.get();
}

QModelIndex FolderModel::indexOf(const Folder* folder) const
{
    return folder == root_.get() ? QModelIndex() : createIndex(folder->row, 0, folder);
}

QModelIndex FolderModel::index(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    if (clean == root_->path)
        return {};
    // The closing slash keeps "/data2" from passing as a folder below "/data"; a root of "/"
    // already ends in one.
    const QString above = root_->path.endsWith(QLatin1Char('/')) ? root_->path : root_->path + QLatin1Char('/');
    if (!clean.startsWith(above))
        return {};
    Folder* folder = root_.get();
    for (const QString& name : clean.mid(above.size()).split(QLatin1Char('/'))) {
        // Each level must be read before it is searched. A node added to an unread folder would be
        // listed a second time by a later fetchMore, which also announces its rows as starting at
        // 0.
        fetchMore(indexOf(folder));
        const auto found = std::find_if(folder->folders.begin(), folder->folders.end(),
                                        [&name](const auto& below) { return below->name == name; });
        if (found != folder->folders.end())
            folder = found->get();
        else if (!(folder = addFolder(folder, name)))
            return {};
    }
    return indexOf(folder);
}

// A folder made, or hidden, after its folder was read is asked for by name.
FolderModel::Folder* FolderModel::addFolder(Folder* above, const QString& name)
{
    const QString path = childPath(above, name);
    if (!isLocalFolder(path))
        return nullptr;
    // The new folder goes before the first name it sorts ahead of, or at the end, so a list in
    // listNameOrder stays in that order.
    const auto place = std::find_if(above->folders.begin(), above->folders.end(),
                                    [&name](const auto& below) { return listNameOrder(name, below->name); });
    const int row = int(place - above->folders.begin());
    beginInsertRows(indexOf(above), row, row);
    auto folder = std::make_unique<Folder>();
    folder->path = path;
    folder->name = name;
    folder->parent = above;
    Folder* added = above->folders.insert(place, std::move(folder))->get();
    // Rows are renumbered before endInsertRows, whose signal lets views ask for indexes again. A
    // folder put at row 1 of three moves the old rows 1 and 2 to 2 and 3.
    for (std::size_t k = std::size_t(row); k < above->folders.size(); ++k)
        above->folders[k]->row = int(k);
    endInsertRows();
    return added;
}

QString FolderModel::childPath(const Folder* above, const QString& name)
{
    return above->path.endsWith(QLatin1Char('/')) ? above->path + name : above->path + QLatin1Char('/') + name;
}

QString FolderModel::filePath(const QModelIndex& index) const
{
    return folderAt(index)->path;
}

QModelIndex FolderModel::index(int row, int column, const QModelIndex& parent) const
{
    const Folder* above = folderAt(parent);
    if (column != 0 || row < 0 || row >= int(above->folders.size()))
        return {};
    return createIndex(row, 0, above->folders[std::size_t(row)].get());
}

QModelIndex FolderModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    // A top-level folder's parent is the root node, which indexOf turns into the invalid index.
    return indexOf(folderAt(child)->parent);
}

int FolderModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, as is usual for Qt's tree models.
    return parent.column() > 0 ? 0 : int(folderAt(parent)->folders.size());
}

int FolderModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return folderAt(index)->name;
    case Qt::DecorationRole: {
        static const QIcon picture = QIcon::fromTheme(QStringLiteral("folder"));
        return picture;
    }
    default:
        return {};
    }
}

Qt::ItemFlags FolderModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

// A folder not read yet may hold folders; reading every folder on show to
// know would cost a read of each.
bool FolderModel::hasChildren(const QModelIndex& parent) const
{
    const Folder* folder = folderAt(parent);
    return !folder->read || !folder->folders.empty();
}

bool FolderModel::canFetchMore(const QModelIndex& parent) const
{
    return !folderAt(parent)->read;
}

void FolderModel::fetchMore(const QModelIndex& parent)
{
    Folder* folder = folderAt(parent);
    if (folder->read)
        return;
    // Set before the rows are announced, so that a view asking again during those signals does not
    // start a second read.
    folder->read = true;
    const QStringList names = localSubfolders(folder->path);
    // An insertion must cover at least one row; without names the last row would be -1.
    if (names.isEmpty())
        return;
    beginInsertRows(parent, 0, int(names.size()) - 1);
    for (const QString& name : names) {
        auto below = std::make_unique<Folder>();
        below->path = childPath(folder, name);
        below->name = name;
        below->parent = folder;
        below->row = int(folder->folders.size());
        folder->folders.push_back(std::move(below));
    }
    endInsertRows();
}

} // namespace platform::ui
