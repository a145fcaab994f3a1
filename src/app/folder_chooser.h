// The folder chooser: a folder and a series name for numbered files, with a
// start and end frame. Callers read the chosen folder (empty after Cancel),
// the series name and the start frame after it closes.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeView;

namespace platform::ui {
class FolderModel;
}

class FolderChooser : public QDialog {
    Q_OBJECT
public:
    explicit FolderChooser(QWidget* parent = nullptr);

    QString chosenFolder() const; // empty after Cancel
    QString seriesName() const;
    void clearSeriesName();
    int startFrame() const;
    void offerFrames(int start, int end);

    // The tree's folder; setting it also moves the drive box to its volume.
    QString directory() const { return directory_; }
    void setDirectory(const QString& folder);

    // Cancel and the close box both leave the chosen folder empty.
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

    platform::ui::FolderModel* dirs_ = nullptr;
    QString directory_;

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
};
