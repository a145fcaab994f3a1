// The image browser's side panel: the drive box, the folder and file memory
// buttons, "= Refresh =", the folder list and the list of the folder's files
// that match the mask, with the file list's own menu.
#pragma once

#include <QFrame>
#include <functional>

class FolderListBox;
class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;
class QVBoxLayout;
class SlideShow;

class FileSidePanel : public QFrame {
    Q_OBJECT
public:
    // The file list's menu offers the slide show's "Slides" item.
    FileSidePanel(QWidget* parent, SlideShow* slideShow);

    // --- The folder list ---
    QString folder() const;
    void showFolder(const QString& folder);
    void refreshFolders();
    // A folder list on another drive than the drive box's goes to that drive.
    void keepToDrive();
    // "MR" is enabled exactly while a folder is memorized, by any window.
    void followFolderMemory();

    // --- The file list ---
    QString mask() const { return mask_; }
    void setMask(const QString& mask = QString()); // the standard mask when empty
    // Lists the folder's files that match the mask.
    void setFileListFolder(const QString& folder);
    QString fileListFolder() const { return fileListFolder_; }
    bool hasFiles() const;
    // The selected file with its folder; "" when none.
    QString selectedFileListFile() const;
    // The selected files' absolute paths, in the list's order.
    QStringList selectedFiles() const;
    // One entry for each file listed: its absolute path when it is selected, else "".
    QStringList selectedFilesByRow() const;
    void selectAllFiles();
    // Unselects the selected files whose name fits refuses; true when it did.
    bool unselectFilesUnless(const std::function<bool(const QString& name)>& fits);
    void focusFileList();
    // The selected file is the one on show: its row is noted and "m" can memorize it.
    void markFileShown();
    int shownRow() const { return listIndex; }
    void refreshFileList();
    void memorizeSelectedFile();
    void recallSelectedFile();
    void copyFilePath(); // the selected file's folder, to the clipboard

    void colourLists(const QColor& colour);
    void showListsWaiting(bool waiting); // the wait cursor over both lists
    void addBelowLists(QWidget* widget);
    // build adds its items at the end of the file list's menu.
    void extendFileListMenu(const std::function<void(QMenu*)>& build);
    void popUpFileListMenu(QPoint at); // at: in global coordinates

signals:
    void fileChosen(); // clicked, or reached with the keys
    void fileListMenuOpening(); // the file list was right-clicked
    void fileRecalled(const QString& file); // the remembered file, found in its folder
    void folderListHovered();
    // The file list's menu.
    void scaleChosen(int index); // the JPEG decode scale: 0 is 1:1, 1 is 1:2, 2 is 1:4
    void enlargementChosen(int factor); // 0 is 2:1, 1 is 4:1
    void colourSpaceChosen(int index); // 0 is RGB, 1 greyscale
    void thumbnailsAsked(); // "&Thumbnail selected files"
    void contactSheetsAsked(); // "Thumbnail into &images with filenames"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus(SlideShow* slideShow);
    void connectControls();
    void memorizeFolder();
    void recallFolder();

    QVBoxLayout* column = nullptr;
    QComboBox* driveBox = nullptr;
    FolderListBox* folderList = nullptr;
    QLabel* refreshLabel = nullptr;
    QListWidget* fileList = nullptr; // files of the folder that match the mask
    QToolButton* memorizeFolderButton = nullptr; // "M"
    QToolButton* recallFolderButton = nullptr;
    QToolButton* fileMemoryButton = nullptr; // "m"
    QMenu* fileMemoryMenu = nullptr;
    QMenu* fileListMenu = nullptr; // the file list's own menu
    QAction* thumbnailSelectedAction = nullptr;
    QAction* contactSheetsAction = nullptr;

    QString mask_;
    QString fileListFolder_;
    int rememberedIndex = 0;
    int listIndex = 0;
};
