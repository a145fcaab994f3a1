// The main window: the frame around the image page (menu, tool bar, tabs,
// side panel, status bar) that composes the parts, and the program's start-up,
// first show and close. Its handlers are spread over one .cpp file per
// concern (main_window_*.cpp here and in the subsystem folders).
#pragma once

#include <QMainWindow>
#include <functional>

#include "app/main_frame.h"
#include "app/opened_windows.h"
#include "app/pagecontrol.h" // complete, as every handler file switches tabs
#include "model/settings.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolButton;
class Page;
class PageArea;
class PaintTools;
class PageSizePanel;
class RichTextPane;

namespace platform {
class ImageControl;
}

class MainWindow : public QMainWindow, public MainFrame {
    Q_OBJECT
public:
    // The frame's parts show the paint-tool state and draw with it; its
    // menus, tool bar and tabs open the other windows.
    MainWindow(PaintTools& tools, const OpenedWindows& windows, QWidget* parent = nullptr);
    ~MainWindow() override;
    PageArea& page() const;
    // The state the frame was made with, for the windows made after it.
    PaintTools& paintTools() const { return paintTools_; }
    // The program's settings; the parts that act on them are handed them at construction.
    Settings& settings() { return settings_; }

    // --- What the other windows ask of the frame ---
    QWidget* frameWindow() override;
    void showPaintTab() override;
    void showSidePanel() override;
    bool openPictureWithDialog() override; // true when a picture was loaded into the page
    void pasteAsNewPage() override;
    void pasteToFile() override;
    void showWorkgroupTab() override;
    // The manual folder's pages, each after the notice window.
    void openContentsPage() override;
    void openMoviesPage() override;
    TextFileDialog* textFileDialog(TextFileDialog::Kind kind) const override;
    void showFontTag(const QString& text) override;
    int colorBarTop() const override;
    void showColorPanel() override; // the side panel's colour ribbon
    void showPalette(const QImage& palette) override; // in place of the ribbon
    void showColorDisplayButton() override;
    void hidePastePanel() override;
    // Leaves the Zoom tab's view when it is active, as its "Off" does.
    void leaveZoomView() override;
    void dropUnplacedZoomSpot() override; // a zoom chosen but never placed gives way
    void prepareMoversForTool() override;
    void untickHoldersItem() override;
    void showUtilityPictures() override;
    void enableUtilityItem(int utility) override;
    // The manual's pages are linked afresh at their next opening.
    void forgetManualLinks() override;
    // The Preferences' Desktop choice applied to banners and browser panels.
    void applyDesktopTheme() override;
    void setLowColourPalette(bool on) override;

    // --- Commands of the menu and the tool bar ---
    void rollUp();
    void rollDown();
    void openAnimationCreation();
    void saveConfiguration();
    // Shows or hides the panes as "bin/tools.cfg" says.
    void loadConfiguration();
    void showPrintPreview(); // the print previewer takes a copy of the page and shows
    void newStandardPage(); // New page of letter size, 850 x 1100
    // A new page leaves the zoom view, then resets it at 100 once made.
    void closeZoomForNewPage();
    void resetZoomForNewPage();

    // Questions asked, in order, before the program ends; the first that
    // answers false keeps the program running. Editors add theirs.
    using CloseQuery = std::function<bool()>;
    void addCloseQuery(CloseQuery query);

    // The parts out of sight at start (the side band's controls, the Paint
    // tab's text area and tool panes, the tabs but Add ons and Zoom) are made
    // apart, so the window shows as soon as what it shows is made. Made once,
    // before the other windows and before the user's input is taken.
    void buildHiddenParts();

    // The rest of the window table exists: the first show, which works on
    // those windows, waits for this and runs now if the window is on show.
    void otherWindowsMade();

    // A picture file dropped on the window opens in the page.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    // The main window has closed for good: the program ends.
    void programEnding();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- Building the frame and wiring its parts ---
    void buildFrame();
    void buildPageToolbar();
    void buildPaintTab();
    void buildSidePanel();
    void buildSidePanelControls();
    void buildTabButtons();
    void buildMainMenu();
    void giveStandardKeys(); // once every menu is built
    void buildTextTab();
    void buildTextMenu();
    void addScramblerTabs();
    void buildPaintTools();
    void buildColorParts();
    void buildMovers();
    void buildZoomSpots();
    void buildHolderPanel();
    void buildHoldPaste();
    void wirePage();
    void addTextArea(); // the rich-text pane under the page
    void wireHiddenParts();
    void connectPageCommands();
    void connectClipCommands();
    void connectHolderCommands();
    void fitToolPanes();
    QSize contentMinimum() const;

    // --- Start-up and first show ---
    void finishCreation();
    // The window placed for the screen, the page fresh, the Add ons tab in front.
    void startUp();
    void prepareForShow();
    void firstShowSequence();
    bool showSplashAnimation(); // false when there is no splash picture
    void applyColourTheme();
    void startImageBrowser();

    // --- The frame's own commands ---
    void tabChanged();
    void noneStayOnTop();
    void stepHeights(const QList<int>& heights);
    void sizeTo640x480();
    void createAnimation();
    void loadBitmapPalette();
    // Each item ticked or enabled as things stand, as the menu opens.
    void updateToolsMenu();
    void updateAddonsMenu();
    void toggleTextArea(); // shown when hidden, hidden when shown
    void toggleTextAreaHeight(); // "Aa Up Down"
    void fadeForBackground(); // the page faded, as a background for a mail or web page
    // The Workgroup tab's browser at the address, the tab in front.
    void showInWorkgroupBrowser(const QString& address);
    void browseImages();
    void newPageOfAskedSize();
    void saveImage(); // a bitmap named after the caption, in the current folder
    void resizeImage();
    void resizeToAskedSize();
    void resizeCanvas();
    void flipVertical();
    void mirrorHorizontal();
    void rotate90Degrees();
    // Pastes: the Paint tab and side panel first, then the floating clip.
    bool pasteFromToolbar();
    void showPasteIntensityMenu();
    void showLogoStampMenu(); // the same menu in logo mode
    void pasteWithOptions(); // the clipboard into the tint window
    void pasteFromFile();
    void enablePasteToFile(); // once a clip has gone onto the clipboard
    // Page 1 or 2 of the paste panel in the colour panel's place.
    void showPastePage(int page);
    void showHoldPastePage();
    void showHolderPanel(); // the tool bar's holder button and its menu item
    // The zoom view's "On", off while a zoom spot is being edited.
    void setZoomOnEnabled(bool enabled);
    // The page's pen, the sprays and the mover box follow the colour bar's pen width.
    void followPenWidth(int width);
    // The 16 custom colours, kept in the program folder's "bin/pal.clrs".
    void loadCustomColours();
    void saveCustomColours();

    // --- The parts ---
    PaintTools& paintTools_;
    const OpenedWindows windows_;
    // The page being edited; the page area and the status bar show it.
    Page* page_ = nullptr;
    PageArea* pageArea_ = nullptr;
    PageSizePanel* pageSizePanel = nullptr;
    RichTextPane* richTextPane = nullptr; // the text area under the page
    class TextTab* textTab = nullptr;
    class ZoomTab* zoomTab = nullptr;
    class TransferTab* transferTab = nullptr;
    class ScrambleTab* scrambleTab = nullptr;
    class WorkgroupTab* workgroupTab = nullptr;
    class AddonsTab* addonsTab = nullptr;
    class ToolPanes* toolPanes = nullptr; // the inner tool bar's pages
    class PixelMovers* pixelMovers = nullptr;
    class ZoomSpots* zoomSpots = nullptr;
    class ColorBar* colorBar = nullptr;
    class ColorPanel* colorPanel = nullptr;
    class PastePanel* pastePanel = nullptr;
    class ClipboardHolders* clipboardHolders = nullptr;
    class HoldPastePanel* holdPastePanel = nullptr;

    // --- The frame's own controls ---
    class FrameCentre* frameCentre = nullptr; // the tool bar, the tabs and the side band
    QFrame* pageToolBar = nullptr;
    platform::ImageControl* toolBarBanner = nullptr;
    PageControl* tabs = nullptr; // button-style tabs
    QWidget* paintPage = nullptr;
    QWidget* animationTransferPage = nullptr;
    QWidget* zoomPage = nullptr;
    QWidget* textPage = nullptr;
    QWidget* addonsPage = nullptr;
    QWidget* scramblePage = nullptr;
    QWidget* workgroupPage = nullptr;
    QWidget* animationMethodsPage = nullptr;
    QFrame* innerToolBar = nullptr;
    QFrame* textPanel = nullptr;
    QSplitter* pageTextSplitter = nullptr; // the page over the text area
    QFrame* sidePanel = nullptr;
    QFrame* sidePanelColumn = nullptr;
    QFrame* holdPastePage = nullptr; // the paste panel's page "3": the hold-paste holder
    QToolButton* undoButton = nullptr;
    QToolButton* redoButton = nullptr;
    QLabel* mousePositionLabel = nullptr;
    QToolButton* captureColorsButton = nullptr;
    QToolButton* colorDisplayButton = nullptr;
    QToolButton* toggleTextAreaButton = nullptr; // "Toggle Aa": down while the text area is hidden
    QToolButton* textAreaHeightButton = nullptr; // "Aa Up Down"
    QStatusBar* pageStatusBar = nullptr;
    QLabel* pageSizeLabel = nullptr; // in a panel of its own
    QProgressBar* progressBar = nullptr;
    QTimer* paletteTimer = nullptr; // runs while the low-colour preference is on

    // The page tool bar's buttons.
    QToolButton* newPageButton = nullptr;
    QToolButton* openImageButton = nullptr;
    QToolButton* saveBitmapButton = nullptr;
    QToolButton* saveAsButton = nullptr;
    QToolButton* clipboardToPageButton = nullptr; // "Make Clipbaord the Main Image"
    QToolButton* pasteButton = nullptr;
    QToolButton* copyPageButton = nullptr;
    QToolButton* pasteToFileButton = nullptr;
    QToolButton* pasteFromFileButton = nullptr;
    QToolButton* holdersButton = nullptr; // the clipboard holders
    QToolButton* printButton = nullptr; // "Print and Fax Manager", hidden
    QPushButton* inBetweenMakerButton = nullptr; // "Segmorph", hidden
    QToolButton* imageFaderButton = nullptr;
    QToolButton* mediaPlayerButton = nullptr; // "Movie frame handler"
    QToolButton* animationManagerButton = nullptr;
    QToolButton* imageBrowserButton = nullptr;
    QToolButton* resizeImageButton = nullptr;
    QToolButton* zoomAreaButton = nullptr;
    QToolButton* logoButton = nullptr; // the logo stamp
    QToolButton* size640Button = nullptr; // 640 x 480 window
    QToolButton* fileManagerButton = nullptr; // "Launch your file browser"
    QToolButton* pasteWithOptionsButton = nullptr;
    QToolButton* pasteTransparentButton = nullptr;
    QToolButton* createAnimationButton = nullptr;
    QToolButton* saveScrambledButton = nullptr;
    QToolButton* openScrambledButton = nullptr;

    // The menu's items that are ticked or enabled as things stand.
    QMenuBar* mainMenu = nullptr;
    QMenu* textMenu = nullptr; // enabled only on the Text tab
    QAction* wordWrapAction = nullptr;
    QAction* extraClipboardHoldersAction = nullptr;
    QAction* upperToolbarAction = nullptr;
    QAction* innerToolbarsAction = nullptr;
    QAction* innerColorbarAction = nullptr;
    QAction* sidePanelAction = nullptr;
    QAction* textPanelAction = nullptr;
    QAction* textEditorAction = nullptr;
    QAction* toolPaletteAction = nullptr;
    QAction* imageEditorAction = nullptr;
    QAction* utility1Action = nullptr;
    QAction* utility2Action = nullptr;
    QAction* utility3Action = nullptr;
    QAction* utility4Action = nullptr;

    Settings settings_;
    bool firstshow = false;
    bool otherWindowsMade_ = false;
    bool maximisedBeforeRefit = false;
    QList<CloseQuery> closeQueries_;
};
