// The image browser's menu bar: File, Edit, View, Programs and Help. The
// items that open other windows do so themselves; the rest ask the browser.
#pragma once

#include <QMenuBar>

class InBetweenMaker;
class MainFrame;
class QAction;
class QMenu;
class ScramblerWindow;

class BrowserMenuBar : public QMenuBar {
    Q_OBJECT
public:
    BrowserMenuBar(MainFrame& frame, ScramblerWindow* const& imageScrambler, InBetweenMaker* const& inBetween,
                   QWidget* parent);

    void enableSaveAs(bool enabled);
    void enableClip(bool enabled); // "Clip" takes the web view
    // The check marks of the View menu's panel items.
    void markPanelsShown(bool sidePanel, bool toolBar, bool resizeAllPanel);

signals:
    void fileMenuOpening();
    void viewMenuOpening();
    void loadIntoPaintAsked(); // "Load Image File into Paint"
    void loadIntoPaintAreaAsked();
    void saveAsAsked();
    void copyFilePathAsked();
    void exitAsked();
    void copyImageAsked();
    void pasteOntoImageAsked();
    void pasteIntoPaintAsked();
    void clipAsked();
    void sidePanelToggled();
    void toolBarToggled();
    void resizeAllPanelToggled();
    void selectedFilesMenuAsked(); // either of the two "Selected Files" items
    void slideShowMenuAsked();
    void fileManagerAsked();
    void animationCreationAsked();
    void listToAnimatedGifAsked();

private:
    MainFrame& frame_;
    ScramblerWindow* const& scramblerWindow_;
    InBetweenMaker* const& inBetweenMaker_;
    QMenu* fileMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QAction* loadIntoPaintAction = nullptr;
    QAction* loadIntoPaintAreaAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* copyImageAction = nullptr;
    QAction* pasteOntoImageAction = nullptr;
    QAction* copyFilePathAction = nullptr;
    QAction* clipAction = nullptr;
    QAction* pasteIntoPaintAction = nullptr;
    QAction* usenetAction = nullptr;
    QAction* fileManagerAction = nullptr;
    QAction* workgroupReaderAction = nullptr;
    QAction* imageScramblerAction = nullptr;
    QAction* segmorphAction = nullptr;
    QAction* paintAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* makingMoviesHelpAction = nullptr;
    QAction* helpIndexAction = nullptr;
    QAction* sidePanelAction = nullptr;
    QAction* toolBarAction = nullptr;
    QAction* resizeAllPanelAction = nullptr;
    QAction* fileOptionsMenuAction = nullptr;
    QAction* databaseMenuAction = nullptr;
    QAction* slideShowMenuAction = nullptr;
    QAction* animationCreationAction = nullptr;
    QAction* listToAnimatedGifAction = nullptr;

    void buildFileAndEditMenus();
    void buildViewMenu();
    void buildProgramsAndHelpMenus();
    void connectItems();
};
