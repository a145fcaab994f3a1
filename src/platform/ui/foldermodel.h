// The folders below a root as a tree for the folder windows, each folder read
// when it is first opened, every name kept as its bytes (localnames.h): Qt's
// own file system model leaves out a folder whose name is not UTF-8, and the
// pictures in it could not be reached.
#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <memory>
#include <vector>

namespace platform::ui {

class FolderModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    // root is shown through its folders; the root itself is the invalid index.
    FolderModel(const QString& root, QObject* parent);
    ~FolderModel() override;

    // The folder at path, reading the folders on the way (also one made or
    // hidden that was not listed); the invalid index for the root and for a
    // path that is no folder below it.
    QModelIndex index(const QString& path);
    QString filePath(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Folder;
    Folder* folderAt(const QModelIndex& index) const;
    QModelIndex indexOf(const Folder* folder) const;
    Folder* addFolder(Folder* above, const QString& name);
    static QString childPath(const Folder* above, const QString& name);

    std::unique_ptr<Folder> root_;
};

} // namespace platform::ui
