// The image database's controls in the image browser: the "Choose Database
// Folder" panel, the alphabet grid that opens a letter's folder, and the
// database items of the file list's menu, with the commands behind them.
#pragma once

#include <QObject>

class DatabaseStructureDialog;
class FileSidePanel;
class GroupRenameDialog;
class ImageBrowser;
class QAction;
class QCheckBox;
class QFrame;
class QListWidget;
class QMenu;
class QProgressBar;
class QTableWidget;

class DatabasePanel : public QObject {
    Q_OBJECT
public:
    // The panel and the grid go at the end of the side panel, under its lists.
    DatabasePanel(ImageBrowser* browser, FileSidePanel* sidePanel,
                  DatabaseStructureDialog* const& databaseSetUp, GroupRenameDialog* const& groupRename);
    // What the window builds after its side panel: the items go at the end of
    // the file list's menu; a move shows its progress and clears the set's first name.
    void attach(QProgressBar* progressBar, QListWidget* numberedSetNameList);

    void selectDatabase(); // the set-up
    void moveToDatabase();
    void moveAsNumberedSet();
    void saveToFavourites();
    void goToFavourites();
    void markChosen(bool chosen); // the check mark of "Select Database"
    // The menu's check mark and enabled items, the browser's databaseFolder and
    // the grid follow the record.
    void stateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu(QMenu* fileListMenu);
    void alphabetCellSelected(int column, int row);

    ImageBrowser* browser;
    FileSidePanel* sidePanel;
    DatabaseStructureDialog* const& databaseStructureDialog_;
    GroupRenameDialog* const& groupRenameDialog_;
    QProgressBar* progressBar = nullptr;
    QListWidget* numberedSetNameList = nullptr; // the first name of the numbered set being filed

    QFrame* databasePanel = nullptr; // "Choose Database Folder"
    QTableWidget* alphabetGrid = nullptr;
    QCheckBox* openLetterFolderBox = nullptr; // hidden: a cell opens the letter's database folder
    QCheckBox* moveAsSetBox = nullptr; // hidden: the move names the files as a numbered set
    QAction* selectDatabaseAction = nullptr;
    QAction* moveToDatabaseAction = nullptr;
    QAction* moveAsNumberedSetAction = nullptr;
    QAction* saveToFavouritesAction = nullptr;
    QAction* goToFavouritesAction = nullptr;
    QAction* moveAllSubFolderFilesAction = nullptr; // inert
};
