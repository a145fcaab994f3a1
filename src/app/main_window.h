// The main window: the frame around the image page, the page itself, and the
// program's start-up, first show and close. Its handlers are spread over one
// .cpp file per concern (main_window_*.cpp here and in the subsystem folders).
#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>

#include "app/main_frame.h"
#include "app/pagecontrol.h" // complete, as every handler file switches tabs

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class PageArea;
class RichTextPane;

namespace platform {
class ImageControl;
class RichEdit;
class TextAttributes;
class WebView;
}

class MainWindow : public QMainWindow, public MainFrame {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    QWidget* frameWindow() override;

private:
    // --- Frame ---
    QToolButton* undoButton = nullptr;
    QToolButton* redoButton = nullptr;
    QStatusBar* pageStatusBar = nullptr;
    QLabel* pageSizeLabel = nullptr; // in a panel of its own
    QProgressBar* progressBar = nullptr;
    PageControl* tabs = nullptr; // button-style tabs
    QWidget* paintPage = nullptr;
    QLineEdit* tempFolderField = nullptr;  // hidden: the program folder again, for building paths
    QToolButton* pasteToFileButton = nullptr;
    QFrame* pageToolBar = nullptr;
    platform::ImageControl* toolBarBanner = nullptr;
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
    QLineEdit* programFolderField = nullptr; // hidden
    QTimer* paletteTimer = nullptr; // runs while the low-colour preference is on

    // --- Frame: page toolbar, side panel, tabs' own buttons, menu ---
    QToolButton* newPageButton = nullptr;
    QToolButton* openImageButton = nullptr;
    QToolButton* saveBitmapButton = nullptr;
    QToolButton* saveAsButton = nullptr;
    QToolButton* clipboardToPageButton = nullptr; // "Make Clipbaord the Main Image"
    QToolButton* pasteButton = nullptr;
    QToolButton* copyPageButton = nullptr;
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

    QToolButton* captureColorsButton = nullptr;
    QToolButton* colorDisplayButton = nullptr;
    QToolButton* toggleTextAreaButton = nullptr; // "Toggle Aa": down while the text area is hidden
    QToolButton* textAreaHeightButton = nullptr; // "Aa Up Down"

private:
    class ZoomTab* zoomTab = nullptr;
    class TransferTab* transferTab = nullptr;

public:
    // Leaves the Zoom tab's view when it is active, as its "Off" does.
    void leaveZoomView() override;
    // The zoom view's "On", off while a zoom spot is being edited.
    void setZoomOnEnabled(bool enabled);
    // A new page leaves the zoom view, then resets it at 100 once made.
    void closeZoomForNewPage();
    void resetZoomForNewPage();

private:
    QMenuBar* mainMenu = nullptr;
    QMenu* textMenu = nullptr; // enabled only on the Text tab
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

public:
    void tabChanged();
    void rollUp();
    void rollDown();
    void noneStayOnTop();
    void pasteToFile() override;
    void createAnimation();
    void openAnimationCreation();
    void sizeTo640x480();
    void toggleTextAreaHeight(); // "Aa Up Down"
    void loadBitmapPalette();
    void saveConfiguration();
    // Each item ticked or enabled as things stand, as the menu opens.
    void updateToolsMenu();
    void updateAddonsMenu();
    void showPaintTab() override;
    void showSidePanel() override;
    void setLowColourPalette(bool on) override;
    void untickHoldersItem() override;

    // --- Add ons tab, user utilities, manual pages and help ---
    // The Add ons tab's utility buttons show the pictures the Preferences keep.
    void showUtilityPictures() override;
    // The Add ons menu's item for utility 1 to 4, once it is linked.
    void enableUtilityItem(int utility) override;
    // The manual folder's pages, each after the notice window.
    void openContentsPage() override;
    void openMoviesPage() override;
    // The manual's pages are linked afresh at their next opening.
    void forgetManualLinks() override;

    // --- Scramble and Workgroup tabs, scrambled save and open ---
    void showWorkgroupTab() override;
    // The Workgroup tab's browser at the address, the tab in front.
    void showInWorkgroupBrowser(const QString& address);

    // --- The image page ---
    PageArea& page() const;
    void showPrintPreview(); // the print previewer takes a copy of the page and shows
    // The Preferences' Desktop choice applied to banners and browser panels.
    void applyDesktopTheme() override;

    // --- Page file commands ---
    bool openPictureWithDialog() override; // true when a picture was loaded into the page
    void browseImages();
    void newPageOfAskedSize();
    void newStandardPage();  // New page of letter size, 850 x 1100
    void saveImage(); // a bitmap named after the caption, in the current folder
    void pasteAsNewPage() override;
    void resizeImage();
    void resizeToAskedSize();
    void resizeCanvas();
    void flipVertical();
    void mirrorHorizontal();
    void rotate90Degrees();
    void connectPageCommands();
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // --- Rich-text pane ---
    // The text open and save dialogs, shared with the Script Writer.
    TextFileDialog* textFileDialog(TextFileDialog::Kind kind) const override;

    // --- Text tab ---
    // A font tag just written, shown in the Text tab's tag panel.
    void showFontTag(const QString& text) override;
    // The page faded, as a background for an e-mail or a web page.
    void fadeForBackground();

    // The window placed for the screen, the page fresh, the Add ons tab in front.
    void startUp();
    bool showSplashAnimation(); // false when there is no splash picture
    // Shows or hides the panes as "bin/tools.cfg" says.
    void loadConfiguration();
    // Shows the rich-text area when hidden and hides it when shown.
    void toggleTextArea();

    // --- Colour bar and colour panel ---
    // What the Tools window shows of its colours, pen and gradient, the colour
    // bar under the page shows too.
    void showColours(platform::TColor fore, platform::TColor back, int brushStyle) override;
    void showGradient(const QList<platform::TColor>& colours, QSize size) override;
    int penWidth() const override;
    void setPenWidth(int width) override;
    int colorBarTop() const override; // on the screen
    void showColorPanel() override; // the side panel's colour ribbon
    // A palette picture in place of the colour panel's ribbon.
    void showPalette(const QImage& palette) override;
    void showColorDisplayButton() override;

    // --- The paste panel, up while a clip floats ---
    void hidePastePanel() override;

    // Questions asked, in order, before the program ends; the first that
    // answers false keeps the program running. Editors add theirs.
    using CloseQuery = std::function<bool()>;
    void addCloseQuery(CloseQuery query);

    // The zoom spots' and pixel movers' parts, for the Tools window.
    void dropUnplacedZoomSpot() override; // a zoom chosen but never placed gives way to another tool
    void prepareMoversForTool() override;

private:
    class ToolPanes* toolPanes = nullptr;     // the inner tool bar's pages
    class PixelMovers* pixelMovers = nullptr;
    class ZoomSpots* zoomSpots = nullptr;
    void buildMovers();
    void buildZoomSpots();

public:
    // --- Paste commands: the page tab and side panel, then the floating clip ---
    bool pasteFromToolbar();
    void showPasteIntensityMenu(); // the paste-intensity menu
    void showLogoStampMenu(); // the same menu in logo mode
    void pasteWithOptions(); // the clipboard into the tint window
    void pasteFromFile();

signals:
    // The main window has closed for good: the program ends.
    void programEnding();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildPaintTab();
    void buildSidePanel();
    void fitToolPanes();
    QSize contentMinimum() const;
    void finishCreation();
    void prepareForShow();
    void firstShowSequence();
    void applyColourTheme();
    void startImageBrowser();
    void wirePage();
    // "To File" is live once a clip has gone onto the clipboard.
    void enablePasteToFile();
    PageArea* pageArea = nullptr;
    bool maximisedBeforeRefit = false;
    QLabel* mousePositionLabel = nullptr; // mouse position on the page
    void buildMainMenu();
    void giveStandardKeys(); // once every menu is built
    void buildPageToolbar();
    void buildSidePanelControls();
    void buildTabButtons();
    void addScramblerTabs();
    class ScrambleTab* scrambleTab = nullptr;
    class WorkgroupTab* workgroupTab = nullptr;
    class AddonsTab* addonsTab = nullptr;
    class PastePanel* pastePanel = nullptr;
    QFrame* holdPastePage = nullptr; // the paste panel's page "3": the hold-paste holder
    // Page 1 or 2 of the paste panel in the colour panel's place.
    void showPastePage(int page);
    void showHoldPastePage();
    void stepHeights(const QList<int>& heights);
    void connectClipCommands();

    bool firstshow = false;
    QList<CloseQuery> closeQueries_;

    RichTextPane* richTextPane = nullptr; // the text area under the page
    class TextTab* textTab = nullptr;
    QAction* Wordwrap1 = nullptr; // the Text menu's "Wordwrap"
    void buildTextTab();
    void buildTextMenu();

    void buildPaintTools();
    void buildColorParts();
    // The page's pen, the sprays and the mover box follow the colour bar's pen width.
    void followPenWidth(int width);
    // The 16 custom colours, kept in the program folder's "bin/pal.clrs".
    void loadCustomColours();
    void saveCustomColours();
    class ColorBar* colorBar = nullptr;
    class ColorPanel* colorPanel = nullptr;
    class ClipboardHolders* clipboardHolders = nullptr;
    class HoldPastePanel* holdPastePanel = nullptr;
    void buildHolderPanel();
    void buildHoldPaste();
    void connectHolderCommands();
    void showHolderPanel(); // the tool bar's holder button and its menu item
};
