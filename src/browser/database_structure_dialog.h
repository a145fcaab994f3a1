// "Image Database Structure": chooses the root folder the image database is
// made under, and shows the tree that will be made there.
#pragma once

#include <QDialog>

class FolderListBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class DatabaseStructureDialog : public QDialog {
    Q_OBJECT
public:
    explicit DatabaseStructureDialog(QWidget* parent = nullptr);

    FolderListBox* DirectoryListBox1 = nullptr;
    QLabel* Label1 = nullptr;        // the chosen folder
    QLabel* Label2 = nullptr;        // how the database is laid out
    QTreeWidget* TreeView1 = nullptr; // the structure that will be made
    QPushButton* BitBtn1 = nullptr;  // "Create New Folder"
    QPushButton* Button1 = nullptr;  // "&Next >>"
    QPushButton* Button2 = nullptr;  // "<< Back"
    QPushButton* Button3 = nullptr;  // "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void folderChanged(const QString& folder);
    void BitBtn1Click();
    void Button1Click();
    void leave(); // "<< Back" and "&Cancel"

    QTreeWidgetItem* rootItem_ = nullptr;
};
