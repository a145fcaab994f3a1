// "Image Database Structure": chooses the root folder the image database is
// made under, and shows the tree that will be made there.
#pragma once

#include <QDialog>

class FolderListBox;
class ImageBrowser;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class DatabaseStructureDialog : public QDialog {
    Q_OBJECT
public:
    // The database chosen, or none, goes to the browser.
    explicit DatabaseStructureDialog(ImageBrowser* const& browser, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ImageBrowser* const& imageBrowser_;
    FolderListBox* folderList = nullptr;
    QLabel* chosenFolderLabel = nullptr;
    QLabel* explanationLabel = nullptr;   // how the database is laid out
    QTreeWidget* structureTree = nullptr; // the structure that will be made
    QPushButton* newFolderButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void folderChanged(const QString& folder);
    void createFolder();
    void recordRoot(); // "&Next >>"
    void leave(); // "<< Back" and "&Cancel"

    QTreeWidgetItem* rootItem_ = nullptr;
};
