// The folder chooser: a folder and a series name for numbered files, with a
// start and end frame. Callers read chosenFolderLabel (empty after Cancel),
// seriesNameEdit, startFrameField and endFrameField after it closes.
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

    QComboBox* driveChoice = nullptr; // the mounted volumes, by root folder
    QTreeView* folderTree = nullptr;
    QListWidget* bitmapFiles = nullptr; // "*.bmp" in the tree's folder
    QLabel* chosenFolderLabel = nullptr;
    QLineEdit* seriesNameEdit = nullptr; // series name or prefix
    QSpinBox* startFrameField = nullptr;
    QSpinBox* endFrameField = nullptr;
    QPushButton* createNewButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The tree's folder; setting it also moves the drive box to its volume.
    QString directory() const { return directory_; }
    void setDirectory(const QString& folder);

    // Cancel and the close box both leave chosenFolderLabel empty.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void fillDrives();
    QString driveRoot() const;
    void rereadFolders();
    void selectInTree(const QString& folder);
    void showFolder(const QString& folder);
    void showDrive();
    void takeSeriesName();
    void rereadFiles();
    void createNewFolder();
    void acceptFolder();

    QFileSystemModel* dirs_ = nullptr;
    QString directory_;
};
