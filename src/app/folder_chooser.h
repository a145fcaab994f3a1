// The folder chooser: a folder and a series name for numbered files, with a
// start and end frame. Callers read Label1 (empty after Cancel), Edit1,
// SpinEdit1 and SpinEdit2 after it closes.
#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeView;

class FolderChooser : public QDialog {
    Q_OBJECT
public:
    explicit FolderChooser(QWidget* parent = nullptr);

    QComboBox* DriveComboBox1 = nullptr; // the mounted volumes, by root folder
    QTreeView* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr; // "*.bmp" in the tree's folder
    QLabel* Label1 = nullptr;            // the chosen folder
    QLineEdit* Edit1 = nullptr;          // series name or prefix
    QSpinBox* SpinEdit1 = nullptr;       // start frame
    QSpinBox* SpinEdit2 = nullptr;       // end frame
    QPushButton* createNewButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The tree's folder; setting it also moves the drive box to its volume.
    QString directory() const { return directory_; }
    void setDirectory(const QString& folder);

    void reject() override; // Cancel and the close box both leave Label1 empty

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void fillDrives();
    QString driveRoot() const;
    void rereadFolders();
    void selectInTree(const QString& folder);
    void DirectoryListBox1Change(const QString& folder);
    void DriveComboBox1Change();
    void FileListBox1Change();
    void rereadFiles();
    void createNewClick();
    void okClick();

    QFileSystemModel* dirs_ = nullptr;
    QString directory_;
};
