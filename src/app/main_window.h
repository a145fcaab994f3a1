// The main window: the frame around the image page, the page itself, and the
// program's start-up, first show and close. Its handlers are spread over one
// .cpp file per concern (main_window_*.cpp here and in the subsystem folders).
#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>

#include "app/image_page.h"
#include "app/pagecontrol.h" // complete, as every handler file switches tabs
#include "platform/raster/tcolor.h"
#include "text/textfiledialog.h"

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
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class CaptureFrame;
class RichTextPane;

namespace platform {
class ImageControl;
class RichEdit;
class TextAttributes;
class WebView;
}

class MainWindow : public QMainWindow, public ImagePage {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- The image page, as the parts see it ---
    platform::ImageControl* pageView() const override;
    bool refitPage() override;
    QImage undoCopy() const override;
    void keepUndoCopy(const QImage& before) override;
    bool isModified() const override;
    void setModified(bool modified) override;
    bool askToSaveChanges() override;
    bool saveAs() override;
    QString pageName() const override;
    void setPageName(const QString& name) override;

    // --- Frame ---
    QScrollArea* pageScrollArea = nullptr;
    QToolButton* undoButton = nullptr;
    QToolButton* redoButton = nullptr;
    QStatusBar* pageStatusBar = nullptr;
    QLabel* pageSizeLabel = nullptr; // in a panel of its own
    QProgressBar* progressBar = nullptr;
    // The page's own code still switches to the Paint tab, wakes "To File"
    // and finds the temporary folder through these.
    PageControl* tabs = nullptr; // button-style tabs
    QWidget* paintPage = nullptr;
    QLineEdit* tempFolderField = nullptr;  // hidden: the program folder again, for building paths
    QToolButton* pasteToFileButton = nullptr;

private:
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
    void leaveZoomView();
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
    void pasteToFile();
    void createAnimation();
    void openAnimationCreation();
    void sizeTo640x480();
    void toggleTextAreaHeight(); // "Aa Up Down"
    void loadBitmapPalette();
    void saveConfiguration();
    // Each item ticked or enabled as things stand, as the menu opens.
    void updateToolsMenu();
    void updateAddonsMenu();
    void showPaintTab();
    void showSidePanel();
    // The palette timer runs while the low-colour preference is on.
    void setLowColourPalette(bool on);
    // "To File" is live once a clip has gone onto the clipboard.
    void enablePasteToFile();
    // Choosing a tool leaves the holders' paste page: its Edit menu item goes unticked.
    void untickHoldersItem();

    // --- Add ons tab, user utilities, manual pages and help ---
    // The Add ons tab's utility buttons show the pictures the Preferences keep.
    void showUtilityPictures();
    // The Add ons menu's item for utility 1 to 4, once it is linked.
    void enableUtilityItem(int utility);
    // The manual folder's pages, each after the notice window.
    void openContentsPage();
    void openMoviesPage();
    // The manual's pages are linked afresh at their next opening.
    void forgetManualLinks();

    // --- Scramble and Workgroup tabs, scrambled save and open ---
    void showWorkgroupTab();
    // The Workgroup tab's browser at the address, the tab in front.
    void showInWorkgroupBrowser(const QString& address);

    // --- Image page ---
    platform::ImageControl* ptbox1 = nullptr;  // the page
    platform::ImageControl* clpmap1 = nullptr; // floating clip
    CaptureFrame* capbox = nullptr;            // the Capture Box window's box
    // Lays that box over the page at box, in the page's coordinates.
    void placeCaptureFrame(const QRect& box);
    void showCaptureFrame(bool shown);
    platform::ImageControl* Image2 = nullptr;  // undo snapshot (hidden)
    platform::ImageControl* redo = nullptr;    // redo copy (hidden)
    bool pagemodified = false;
    bool pagesready = false;

    // Refit the page's companions after the page bitmap was replaced or
    // resized; false before the page reset or when out of resources.
    bool initpages();
    void undoPage();
    void redoPage();
    // Asks about a modified page: true to go on (saved or not wanted), false
    // when the caller must stop (Cancel, or the save did not happen).
    bool checktosave();
    // Save As: true only when the page was written.
    bool domysave();
    // The page written as a progressive JPEG at the quality window's setting,
    // without asking; true when the file was written.
    bool saveJPG(const QString& FileName);
    // The number typed in a box, and the text the box should show for it.
    void blankPicture(platform::ImageControl* image); // 10 x 10 white
    void showPageSizeLong(); // "Width:" + w + " Height:" + h
    void showPageSizeShort(); // "   " + w + "x" + h
    void showPrintPreview(); // the print previewer takes a copy of the page and shows
    // The Preferences' Desktop choice applied to banners and browser panels.
    void applyDesktopTheme();

    // --- Page file commands ---
    bool openPictureWithDialog(); // true when a picture was loaded into the page
    void browseImages();
    void newPageOfAskedSize();
    void NewStandardPage();  // New page of letter size, 850 x 1100
    void saveImage(); // a bitmap named after the caption, in the current folder
    void pasteAsNewPage();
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
    TextFileDialog* textFileDialog(TextFileDialog::Kind kind) const;

    // --- Text tab ---
    // A font tag just written, shown in the Text tab's tag panel.
    void showFontTag(const QString& text);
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
    void showColours(platform::TColor fore, platform::TColor back, int brushStyle);
    void showGradient(const QList<platform::TColor>& colours, QSize size);
    int penWidth() const;
    void setPenWidth(int width);
    int colorBarTop() const; // on the screen
    void showColorPanel(); // the side panel's colour ribbon
    // A palette picture in place of the colour panel's ribbon.
    void showPalette(const QImage& palette);
    void showColorDisplayButton();

    // --- The paste panel, up while a clip floats ---
    void hidePastePanel();

    // Questions asked, in order, before the program ends; the first that
    // answers false keeps the program running. Editors add theirs.
    using CloseQuery = std::function<bool()>;
    void addCloseQuery(CloseQuery query);

    // --- Paint tools: page mouse dispatch, pen set-up and drawing tools ---
    class PageTools* pagetools = nullptr; // page pen and brush, polygon points, rubber band
    QTimer* Timer1 = nullptr;             // pen re-apply, only ever called directly
    class QLabel* coord1 = nullptr;            // mouse position on the page

    bool mousedown = false;
    bool stroking = false;
    QPoint startpoint;
    bool bandfresh = false;
    bool polystarted = false;
    int polycount = 0;
    QRect bandrect, prevbandrect; // start point to mouse point
    int spraysize = 1;
    bool spraymix = false;

    void ptbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ptbox1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void ptbox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void set_t(int code);
    void set_itback();
    void Timer1Timer(); // the pen re-apply
    void outlineRestart();
    void pDown(Qt::MouseButton button, int x, int y);
    void pve(int x, int y);
    void pUp(Qt::MouseButton button, int x, int y);
    void do_spray(int x, int y);
    void clearit();
    void pDownco(int x, int y);
    void pveCo(int x, int y);
    void pUpCo();

    // Bezier curve tool (handles s1..s4 over P0, P3, P1, P2)
    std::array<QPoint, 4> bezpoints{};     // P0, P3, P1, P2
    std::array<QPoint, 4> prevbezpoints{}; // the rubber-band curve drawn last
    std::array<bool, 4> bezpick{};         // pickP0, pickP3, pickP1, pickP2
    std::array<QWidget*, 4> bezhandles{};  // s1, s2, s3, s4
    bool bezplaced = false, bezpicked = false, bezboxes = false;
    void pDownbez(int x, int y);
    void pvebez(int x, int y);
    void pUpbez(Qt::MouseButton button, int x, int y);
    void remove_boxes();

    // Gradient tools
    void Hdogradfill(int x, int y);
    void Vdogradfill(int x, int y);
    void Hdogradboxfill(int x1, int y1, int x2, int y2);
    void Vdogradboxfill(int x1, int y1, int x2, int y2);
    void Hdogradrectfill(int x1, int y1, int x2, int y2);
    void globe(int x1, int y1, int x2, int y2);

    // The zoom spots' and pixel movers' parts, for the Tools window.
    void dropUnplacedZoomSpot(); // a zoom chosen but never placed gives way to another tool
    void prepareMoversForTool();

private:
    class ToolPanes* toolPanes = nullptr;     // the inner tool bar's pages
    class PixelMovers* pixelMovers = nullptr;
    class ZoomSpots* zoomSpots = nullptr;
    void buildMovers();
    void buildZoomSpots();

public:
    // --- Floating clip, clip effects, clip rotation and area captures ---
    platform::ImageControl* mask1 = nullptr;  // the clip's mask, same size and offset as clpmap1
    class ClipFrame* Shape1 = nullptr;        // the outline frame over the clip
    QMenu* PopupMenu3 = nullptr;              // paste intensity
    QAction* InstallYourLogo1 = nullptr;

    int clipwidth = 10, clipheight = 10;      // size the clip is shown at
    int clipsizeadd = 0, clipwidadd = 0, cliphitadd = 0;
    bool clipsizing = false;
    bool dragflag = false;
    int dragx = 0, dragy = 0;
    bool cappingpaste = false;
    bool fadepaste = false;
    int pasteintensity = 120;
    bool textblend = false;
    platform::TColor blendtransparent = platform::colors::white; // text blending's colours
    platform::TColor blendshade = platform::colors::black;
    bool logomode = false;
    bool polymorf = false;
    bool cliprotated = false;
    int blendleft = 0, blendtop = 0;

    // Pastes: each ends in doapaste, which is true when a clip now floats.
    enum class PasteOutcome { Pasted, NoPicture, Abandoned };
    bool doapaste();
    PasteOutcome paste_it();
    void setClipBitmap(const QImage& bitmap);
    // The floating clip's picture as pasted, kept here rather than on the
    // user's clipboard: the clip effects and the rotation start again from it,
    // and Mirror replaces it.
    QImage clipsource;
    bool clipSourceOrError(QImage& picture);
    void pasteClip(const QImage& picture);
    void putClipDown();
    void placeClipFrame();
    void blendTextOnPage();
    void put_paste();
    void updateclipsize();
    void clipmask();
    void sizepaste();
    QPoint clipPagePos() const;
    void moveClip(int dx, int dy);
    void mask1MDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mask1MMove(Qt::KeyboardModifiers shift, int x, int y);
    void mask1MUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void finishPaste();
    void restoreClipSize(); // "Initial Size": 1:1 again
    void halveClip();
    void doubleClip();
    void Paste1Click();
    bool butpasteClick();
    void SpeedButton40Click(); // the paste-intensity menu
    void SpeedButton57Click(); // the same menu in logo mode
    void SpeedButton39Click(); // the clipboard into the tint window
    void pasteIntensityClick(int intensity, int strength, bool clearsTextBlend);
    bool pfromfile();
    void SpeedButton48Click();
    void pastecap();
    void endcappingpaste();
    void do_processpic(int strength);
    void InstallYourLogo1Click();
    void imprintButton(bool light);
    void shadowit();
    void backshadowit(bool neighbours);
    void mirrorClip();
    void embossClip();
    void rotateclip();
    // The clip's source turned by the paste panel's angle, floating anew.
    void rotateClipToAngle();
    void getcap();
    void copyallmenu();
    void Cut1Click();
    void capboxMouseDown(int x, int y);
    void capboxMouseMove(int x, int y);
    void capboxMouseUp(int x, int y);
    void polycopyDown(Qt::MouseButton button, int x, int y);
    void polycopypve(int x, int y);
    void polycopyUp(Qt::MouseButton button, int x, int y);
    void capcircle(int x1, int y1, int x2, int y2);

    // --- Colour replacement and polygon-area operations ---
    QImage morfimage1;    // the area of the last special capture: the morph's source
    bool polyblend = false;
    QPoint cutorigin;     // the page point the clip's top-left pixel was cut from
    void docoreplace();
    void clipreplace(platform::TColor colour);
    void lightenit(bool lighten, int steps);
    QCheckBox* copcolors = nullptr; // hidden: the next rectangle capture is counted as colours
    void docolorcount();

    // --- Soft focus filters ---
    void doblend();
    void doblend2();
    void minirepcolor();
    // What a colour-replacer or special capture does with the area just cut.
    void areaCutTail(const QImage& pageBefore);

signals:
    // The main window has closed for good: the program ends.
    void programEnding();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page takes an undo or redo copy; the change marks it modified.
    void takeUndoCopy(const QImage& copy);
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
    void refitScrollContent();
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
    void buildFloatingClip();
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
    void freehandMove(int x, int y);
    void shapeMove(int x, int y);
    void shapeUp(int x, int y);
};
