// A drive box, the folder tree of its drive and the bitmaps of the chosen
// folder, wired together as the folder windows have them. The trio owns no
// control; its window lays them out.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QTreeView;

namespace platform::ui {
class FolderModel;
}

class FolderTrio : public QObject {
    Q_OBJECT
public:
    FolderTrio(QComboBox* drives, QTreeView* folders, QListWidget* files, QObject* parent);

    QString directory() const { return directory_; }
    // Moves the drive box to the folder's volume; a folder on no mounted
    // volume changes nothing.
    void setDirectory(const QString& folder);
    // Back on the drive box's drive when the folder no longer lies on it, and
    // the files read anew.
    void pointAtDrive();
    void setMask(const QString& mask);
    void rereadFiles();
    // The file of a row of the file list, with its folder.
    QString filePath(int row) const;
    QStringList filePaths() const;

signals:
    void directoryChanged(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the folder noted at the start, once, unless another was set.
    void settle();

    void rereadFolders();
    void folderChosen(const QString& folder);

    QComboBox* drives_;
    QTreeView* folders_;
    QListWidget* files_;
    platform::ui::FolderModel* model_ = nullptr;
    QString directory_;
    QString mask_ = QStringLiteral("*.bmp");
    bool settled_ = false;
};
