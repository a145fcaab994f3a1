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

class LinkHolder;
class QAction;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QFrame;
class QGroupBox;
class QImage;
class QLabel;
class QListWidget;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QStatusBar;
class QTextCursor;
class QTimer;
class QToolBar;
class QToolButton;
class TZoomImage;
class CaptureFrame;
class RulerMarker;
class RulerPanel;
class TextFileDialog;

namespace platform {
class ClipPlayer;
class ImageControl;
class SpinButton;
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
    QFrame* Panel3 = nullptr; // page toolbar
    platform::ImageControl* Image14 = nullptr; // its banner
    PageControl* PageControl1 = nullptr; // button-style tabs
    QWidget* TabSheet1 = nullptr; // "Paint"
    QWidget* TabSheet2 = nullptr; // "Animation Transfer"
    QWidget* TabSheet3 = nullptr; // "Zoom"
    QWidget* TabSheet4 = nullptr; // "Text"
    QWidget* TabSheet5 = nullptr; // "Add ons"
    QWidget* TabSheet6 = nullptr; // "Scramble"
    QWidget* TabSheet8 = nullptr; // "Workgroup"
    QWidget* TabSheet7 = nullptr; // "Animation Methods"
    QFrame* paneltools = nullptr;
    QFrame* paneltext = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QFrame* Panel22 = nullptr;
    platform::RichEdit* Editor = nullptr;
    QFrame* CoolBar1 = nullptr; // side panel band
    QFrame* Panel1 = nullptr;
    QToolButton* undoptb1 = nullptr;
    QToolButton* redoptb1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* pagesizepanel = nullptr; // the page size, in a panel of its own
    QProgressBar* bg1 = nullptr;
    QLineEdit* pathname1 = nullptr; // hidden: the program folder
    QLineEdit* tempdir1 = nullptr;  // hidden: the same, for building paths
    platform::ImageControl* Image5 = nullptr; // Add ons tab picture
    QFrame* zmpanel1 = nullptr;
    TZoomImage* zm1 = nullptr;
    QSpinBox* zm1spin = nullptr;
    QTimer* Timer2 = nullptr; // palette timer, runs while the low-colour preference is on

    // --- Frame: page toolbar, side panel, Zoom tab, tabs' own buttons, menu ---
    QToolButton* SpeedButton2 = nullptr;  // "New Page"
    QToolButton* SpeedButton26 = nullptr; // "Open Image using folder dialog"
    QToolButton* SpeedButton42 = nullptr; // "Save -  bitmap"
    QToolButton* SpeedButton43 = nullptr; // "Save As"
    QToolButton* SpeedButton44 = nullptr; // "Make Clipbaord the Main Image"
    QToolButton* butpaste = nullptr;      // "Paste from clipboard"
    QToolButton* SpeedButton46 = nullptr; // "Copy entire page to clipboard"
    QToolButton* pbpastetobut1 = nullptr; // "Paste to file"
    QToolButton* SpeedButton48 = nullptr; // "Paste from file"
    QToolButton* SpeedButton49 = nullptr; // the clipboard holders
    QToolButton* SpeedButton50 = nullptr; // "Print and Fax Manager", hidden
    QPushButton* Button9 = nullptr;       // "Segmorph", hidden
    QToolButton* SpeedButton51 = nullptr; // "Image Fader"
    QToolButton* SpeedButton52 = nullptr; // "Movie frame handler"
    QToolButton* SpeedButton53 = nullptr; // "Animation Manager"
    QToolButton* SpeedButton55 = nullptr; // "Browse Images"
    QToolButton* SpeedButton54 = nullptr; // "Resize image"
    QToolButton* butzoomspot = nullptr;   // "Zoom an area"
    QToolButton* SpeedButton57 = nullptr; // the logo stamp
    QToolButton* SpeedButton58 = nullptr; // 640 x 480 window
    QToolButton* SpeedButton8 = nullptr;  // "Launch your file browser"
    QToolButton* SpeedButton39 = nullptr; // "Paste from clipboard with options"
    QToolButton* SpeedButton40 = nullptr; // "Paste Tranparent Image"
    QToolButton* SpeedButton41 = nullptr; // "Create Animation"
    QToolButton* SpeedButton67 = nullptr; // "Save as Scrambled Image"
    QToolButton* SpeedButton70 = nullptr; // "Open Scrambled Image"

    QToolButton* SpeedButton9 = nullptr;  // "Capture colors"
    QToolButton* butpfrm = nullptr;       // "Color Display"
    QToolButton* SpeedButton71 = nullptr; // "Toggle Aa": down while the text area is hidden
    QToolButton* SpeedButton78 = nullptr; // "Aa Up Down"
    QFrame* pastepanel1 = nullptr;        // paste panel, hidden until a paste
    QToolButton* SpeedButton28 = nullptr; // its page "1"
    QToolButton* SpeedButton30 = nullptr; // its page "2"
    QFrame* ppanel = nullptr;
    QFrame* ppanel2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // "Initial Size"
    QFrame* panelclip = nullptr;          // clip panel

    QSpinBox* spinedit1 = nullptr; // zoom centre x
    QSpinBox* SpinEdit2 = nullptr; // zoom centre y
    QSpinBox* zsnum = nullptr;     // step of the Zoom tab's spin boxes
    QSpinBox* spbox1 = nullptr;    // capture-box boxes
    QSpinBox* spbox2 = nullptr;
    QToolButton* zmbuton = nullptr;
    QToolButton* zmbutoff = nullptr; // "Off"
    QToolButton* Button6 = nullptr;  // "Top L"
    QToolButton* Button7 = nullptr;  // "Bottom R"
    void Button6Click(); // the typed corner becomes the Capture Box's top left
    void Button7Click(); // ... or its inner bottom right
    QToolButton* BitBtn44 = nullptr; // ">>"
    QToolButton* BitBtn50 = nullptr; // "  ==>"

    // --- Zoom tab: capture box and camera runs ---
    QWidget* zcaptools = nullptr;   // the box's sizes, naming and camera, shown by "Zoom capture tools"
    QToolButton* zrleft = nullptr;  // the box's four edges, hidden until the tools are shown
    QToolButton* zrtop = nullptr;
    QToolButton* zrright = nullptr;
    QToolButton* zrbot = nullptr;
    QSpinBox* SpinEdit5 = nullptr;  // box width
    QSpinBox* SpinEdit6 = nullptr;  // box height
    QLineEdit* Edit10 = nullptr;    // box width as typed
    QLineEdit* Edit11 = nullptr;    // box height as typed
    QToolButton* BitBtn27 = nullptr; // "176x144"
    QToolButton* BitBtn33 = nullptr; // "352x288"
    QToolButton* BitBtn39 = nullptr; // "Full"
    QToolButton* zbrowsebut1 = nullptr; // "Browse"
    QLabel* zlabel1 = nullptr;      // frames' folder
    QLineEdit* zedit1 = nullptr;    // series name
    QSpinBox* zspin1 = nullptr;     // next frame number
    QToolButton* rehearsebut = nullptr;
    QToolButton* gocam = nullptr;
    QToolButton* stopcam = nullptr;
    QComboBox* cambox1 = nullptr;   // move direction
    QComboBox* cambox2 = nullptr;   // zoom in or out
    QCheckBox* chkcamrightleft = nullptr;
    QCheckBox* chkcamzoom = nullptr;
    QLineEdit* cambox1step = nullptr;
    QLineEdit* cambox2step = nullptr;
    QLineEdit* camboxframesnum = nullptr;
    QToolButton* BitBtn56 = nullptr; // "Zoom capture tools"
    QToolButton* BitBtn57 = nullptr; // "Hide"
    QToolButton* BitBtn59 = nullptr; // the Script Writer
    bool camstop = false;            // STOP was pressed during a camera run
    void zsizebox(); // lays the box's edges around its inside
    void zrMove(int dx, int dy);
    void Edit10Change();
    void Edit11Change();
    void BitBtn56Click();
    void BitBtn57Click();
    void zbrowsebut1Click();
    // The next frame's full name; the number moves on only once it is written.
    QString getzmname() const;
    // The box's content as the next frame; false (with a message naming the
    // file) when it could not be written.
    bool snapit();
    void rehearsebutClick();
    void gocamClick();
    void stopcamClick();

    // --- Animation Transfer tab ---
    class ImageDragSource* dragimage1 = nullptr; // the page's copy, dragged from here
    QToolButton* BitBtn47 = nullptr;  // "<<": the copy back into the page
    QToolButton* danbut1 = nullptr;   // "Save as numbered file"
    QToolButton* BitBtn37 = nullptr;  // "Preview"
    QToolButton* BitBtn35 = nullptr;  // shows or hides the save panel
    QFrame* Panel16 = nullptr;        // the save panel
    class ImageDropSite* Image3 = nullptr; // save drop site: the last saved frame
    class ImageDropSite* Image1 = nullptr; // load-back drop site
    QLineEdit* Edit3 = nullptr;       // series name
    QLineEdit* Edit7 = nullptr;       // frame number as typed
    class UpDown* UpDown4 = nullptr;
    QSpinBox* SpinEdit7 = nullptr;    // hidden: the frame number
    QLabel* SavedWidthLabel = nullptr;  // "Width" of the saved frame
    QLabel* SavedHeightLabel = nullptr; // "Height"
    void BitBtn44Click();
    void BitBtn50Click();
    void BitBtn47Click();
    void Edit7Change();
    void danbut1Click();
    void Image3DragDrop(const QImage& image);
    void Image1DragDrop(const QImage& image);

    QMenuBar* MainMenu1 = nullptr;
    QMenu* TextMenu = nullptr; // enabled only on the Text tab
    QAction* ExtraClipboardHolders1 = nullptr;
    QAction* UpperToolbar1 = nullptr;
    QAction* InnerToolbars1 = nullptr;
    QAction* InnerColorbar1 = nullptr;
    QAction* SidePanel1 = nullptr;
    QAction* TextPanel1 = nullptr;
    QAction* TextEditor1 = nullptr;
    QAction* ToolPalette1 = nullptr;
    QAction* ImageEditor1 = nullptr;
    QAction* utility1 = nullptr;
    QAction* utility2 = nullptr;
    QAction* utility3 = nullptr;
    QAction* utility4 = nullptr;

    bool zoomview = false;   // the Zoom tab's view of the page is active
    bool zoomloaded = false; // the zoom view already holds the page

    void PageControl1Change();
    void zoom_it();
    void zmbutoffClick(); // leaves the zoom view for the Paint tab
    void zm1spinChange();
    void RollUp1Click();
    void RollDown1Click();
    void NoneStayOnTop1Click();
    void pbpastetobut1Click(); // Paste to file
    void SpeedButton41Click(); // Create Animation
    void AnimationCreation1Click();
    void SpeedButton58Click(); // 640 x 480
    void SpeedButton78Click(); // Aa Up Down
    void LoadBitmapPalette1Click();
    void SaveConfiguration1Click();
    void ToolsMenuShow();
    void AddonsMenuShow();

    // --- Add ons tab, user utilities, manual pages and help ---
    QFrame* Panel25 = nullptr;            // frames Image5
    QListWidget* FileListBox1 = nullptr;  // help videos and GIFs of the manual folder
    platform::ClipPlayer* Animate2 = nullptr;
    QToolButton* butanim2play = nullptr;  // ">>"
    QToolButton* butanim2pause = nullptr; // "||"
    QToolButton* butanim2rewind = nullptr; // "<<"
    QToolButton* butanim2stop = nullptr;
    QSpinBox* spanim2count = nullptr;     // hidden frame counter
    QLabel* lframeco = nullptr;           // "Frame: " + counter
    QToolButton* SpeedButton65 = nullptr; // the manual
    QToolButton* SpeedButton77 = nullptr; // "Browse Image Files"
    QToolButton* SpeedButton34 = nullptr; // "Preferences"
    QToolButton* BitBtn64 = nullptr;      // "Check For Update"
    QToolButton* butpref1 = nullptr;      // utilities 1 to 4
    QToolButton* butpref2 = nullptr;
    QToolButton* butpref3 = nullptr;
    QToolButton* butpref4 = nullptr;
    QToolButton* BitBtn55 = nullptr;      // Animation Methods tab: the methods page
    QToolButton* BitBtn54 = nullptr;      // Scramble tab: "Image Scramble Area"
    QCheckBox* chkmanual = nullptr;       // hidden: a link was made to the manual page
    QCheckBox* chkmovies = nullptr;
    QCheckBox* chkanimation = nullptr;
    LinkHolder* OleContainer1 = nullptr;  // Contents.html
    LinkHolder* OleContainer8 = nullptr;  // Movies.html
    LinkHolder* OleContainer9 = nullptr;  // Animation.html

    // Utility k, 1 to 4: opens its linked file, or offers the Preferences.
    void utilityClick(int k);
    // The manual folder's page, after the notice window.
    void openManualPage(LinkHolder* holder, QCheckBox* linkMade, const QString& page);
    void openContentsPage();
    void openMoviesPage();
    void openAnimationPage();
    // A help document of the manual folder; the contents page when no name is given.
    void dohelp(const QString& name = QString());
    void showMethodsPage(); // Animation Methods tab
    void showUtilityGlyphs();
    void fillHelpList();
    void FileListBox1DblClick();
    void butanim2playClick();
    void butanim2pauseClick();
    void butanim2rewindClick();
    void butanim2stopClick();

    // --- Scramble and Workgroup tabs, scrambled save and open ---
    QFrame* Panel33 = nullptr;                 // Scramble tab: frames Image7
    platform::ImageControl* Image7 = nullptr;  // the explanatory picture
    QToolButton* MoreButton = nullptr;         // "More"
    QToolButton* DoneButton = nullptr;         // "Done"
    platform::WebView* WebBrowser2 = nullptr;
    QLineEdit* Edit12 = nullptr;               // the address, handed over as typed
    QToolButton* SpeedButton75 = nullptr;      // "Visit"
    QToolButton* SpeedButton76 = nullptr;      // "Stop Browser"
    QToolButton* SpeedButton96 = nullptr;      // "Back"
    QToolButton* SpeedButton97 = nullptr;      // "Next"
    QToolButton* BitBtn69 = nullptr;           // "Example"
    platform::ImageControl* Image13 = nullptr; // the group's key picture
    platform::ImageControl* Image10 = nullptr; // the scrambled picture, then the unscrambled one
    QToolButton* BitBtn65 = nullptr;           // "UN-SCRAMBLE"
    QToolButton* BitBtn61 = nullptr;           // "View Larger"
    QToolButton* SpeedButton72 = nullptr;      // "Send lower image to Paint"
    QToolButton* SpeedButton74 = nullptr;      // "Clear both Click Paste Image"
    QToolButton* BitBtn63 = nullptr;           // "Help"
    QFrame* Panel32 = nullptr;                 // the help panel, docked at the bottom
    QToolButton* MoreAboutKeys = nullptr;      // "More About Keys"
    QToolButton* HelpDone = nullptr;           // the help panel's "Done"

    void SpeedButton67Click(); // "Save as Scrambled Image": the page into the save window
    void SpeedButton70Click(); // "Open Scrambled Image"
    void SpeedButton75Click(); // navigate to Edit12's text
    void BitBtn69Click();      // the example page
    void pasteClickImage(platform::ImageControl* image); // Image13, Image10 from the clipboard
    void BitBtn65Click();      // UN-SCRAMBLE
    void BitBtn61Click();      // View Larger
    void SpeedButton72Click(); // the lower picture to the page
    void SpeedButton74Click(); // clear both pictures
    void showScramblePicture(bool whole); // "More", "Done"

    // --- Image page ---
    platform::ImageControl* ptbox1 = nullptr;  // the page
    platform::ImageControl* clpmap1 = nullptr; // floating clip
    CaptureFrame* capbox = nullptr;            // the Capture Box window's box
    platform::ImageControl* Image2 = nullptr;  // undo snapshot (hidden)
    platform::ImageControl* redo = nullptr;    // redo copy (hidden)
    bool pagemodified = false;
    bool pagesready = false;

    // Refit the page's companions after the page bitmap was replaced or
    // resized; false before the page reset or when out of resources.
    bool initpages();
    void undoptb1Click();
    void redoptb1Click();
    // Asks about a modified page: true to go on (saved or not wanted), false
    // when the caller must stop (Cancel, or the save did not happen).
    bool checktosave();
    // Save As: true only when the page was written.
    bool domysave();
    // The page written as a progressive JPEG at the quality window's setting,
    // without asking; true when the file was written.
    bool saveJPG(const QString& FileName);
    void checkspin(const QString& text, int& value, QString& normalised);
    void donil(platform::ImageControl* image);
    void showPageSize(); // "Width:" + w + " Height:" + h
    void showPageExtent(); // "   " + w + "x" + h
    void doprint(); // the print previewer takes a copy of the page and shows
    // The Preferences' Desktop choice applied to banners and browser panels.
    void applyDesktopTheme();

    // --- Page file commands ---
    bool opdlg();            // Open: true when a picture was loaded into the page
    void opeImfile();        // Browse Images
    void opeImNew();         // New page, its size asked
    void NewStandardPage();  // New page of letter size, 850 x 1100
    void SaveImage1Click();  // Save: a bitmap named after the caption, current folder
    void PasteAsNewPage1Click();
    void ResizeImage1Click();
    void resize_it();
    void ResizeCanvas1Click();
    void FlipVertical1Click();
    void MirrorHorizontal1Click();
    void Rotate90Degrees1Click();
    void connectPageCommands();
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // --- Rich-text pane ---
    QWidget* StandardToolBar = nullptr;
    QToolButton* ToolButton21 = nullptr; // "Create a new file"
    QToolButton* OpenButton = nullptr;
    QToolButton* SaveButton = nullptr;
    QToolButton* PrintButton = nullptr;
    QToolButton* CutButton = nullptr;
    QToolButton* CopyButton = nullptr;
    QToolButton* PasteButton = nullptr;
    QToolButton* UndoButton = nullptr;
    QComboBox* FontName = nullptr;
    QSpinBox* FontSize = nullptr;
    QToolButton* BoldButton = nullptr;
    QToolButton* ItalicButton = nullptr;
    QToolButton* UnderlineButton = nullptr;
    QToolButton* LeftAlign = nullptr;
    QToolButton* CenterAlign = nullptr;
    QToolButton* RightAlign = nullptr;
    QToolButton* BulletsButton = nullptr;
    RulerPanel* Ruler = nullptr;
    QFrame* RulerLine = nullptr;
    RulerMarker* FirstInd = nullptr;
    RulerMarker* LeftInd = nullptr;
    RulerMarker* RightInd = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* StatusPanel0 = nullptr; // caret position
    QLabel* StatusPanel1 = nullptr; // "Modified"
    QLabel* StatusPanel2 = nullptr;
    QLabel* PaneName = nullptr;     // the document's name and the program's title
    // The text open and save dialogs, shared with the Script Writer.
    TextFileDialog* OpenDialog = nullptr;
    TextFileDialog* SaveDialog = nullptr;
    QMenu* PopupMenu4 = nullptr; // on both editors: acts on the active tab's

    QString panefilename; // "Untitled" while the text has no file
    bool updating = false; // the tool bar is being set from the selection
    int rulerdragofs = 0;
    bool rulerdrag = false;

    platform::TextAttributes CurrText();
    void SetFileName(const QString& name);
    // True when the file was loaded; else the document stays as it was.
    bool FileOpen(const QString& name);
    // Each returns true when the text was written.
    bool FileSave();
    bool FileSaveAs();
    // Asks about modified text: true to go on, false when the caller must stop
    // (Cancel, or the save did not happen).
    bool CheckFileSave();
    void SetModified(bool modified);
    void UpdateCursorPos();
    void GetFontNames();
    void SetupRuler();
    void SelectionChange();
    void ToolButton21Click(); // New
    void OpenButtonClick();
    void PrintButtonClick();
    void EditorChange();

    // --- HTML editor (Text tab) ---
    platform::RichEdit* RichEdit2 = nullptr;
    QLabel* Label66 = nullptr; // the document's file name
    QToolBar* ToolBar2 = nullptr; // templates
    QToolButton* SpeedButton79 = nullptr; // "New"
    QToolButton* ToolButton36 = nullptr;  // example pages 1 to 3 and the movie script
    QToolButton* ToolButton37 = nullptr;
    QToolButton* ToolButton38 = nullptr;
    QToolButton* ToolButton39 = nullptr;
    QToolButton* ToolButton40 = nullptr;  // user templates 1 to 4
    QToolButton* ToolButton41 = nullptr;
    QToolButton* ToolButton42 = nullptr;
    QToolButton* ToolButton43 = nullptr;
    QFrame* Panel40 = nullptr; // tag buttons
    QToolButton* BitBtn67 = nullptr;      // "Save as Template"
    QMenu* TemplateMenu = nullptr;        // its four items
    QToolButton* SpeedButton95 = nullptr; // "New File"
    QCheckBox* Wrap = nullptr;
    QToolButton* ToolButton44 = nullptr;  // "File Browser"
    QAction* Wordwrap1 = nullptr;
    QFrame* Panel38 = nullptr; // tag panel
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* tagname = nullptr; // hidden: the snippet file shown
    QToolButton* Personalize = nullptr; // "Personalize this tag"
    QToolButton* SaveTag = nullptr;     // "Save it"
    QLineEdit* Edit13 = nullptr;
    QComboBox* ComboBox1 = nullptr; // user tags
    QToolButton* ToolButton45 = nullptr; // "Color Lookup"
    QToolButton* BitBtn66 = nullptr;     // "Colorize"
    QFrame* Panel39 = nullptr;           // colour codes
    QLineEdit* EColorbk = nullptr;
    QLineEdit* Ecolorfg = nullptr;
    QGroupBox* GroupBox1 = nullptr; // shows the background code
    QLabel* Labelfg = nullptr;      // shows the foreground code

    platform::TextAttributes CurrHText();
    platform::TextAttributes CurrHText(QTextCursor* cursor);
    // True when the template was loaded; a failed load leaves the document.
    bool OpenTemplate(const QString& name);
    void setcourier();
    // Snippet file of the data folder, or the first user tag when empty.
    void dotag(const QString& name = QString());
    void SaveTemplate(const QString& name);
    // Asks about modified HTML text: true to go on, false when the caller must
    // stop (Cancel, or the save did not happen).
    bool CheckHTMLSave();
    bool HFileSaveAs();
    void SpeedButton95Click(); // New File
    void testColorChange();
    // Colours the page's tags, their values and colour codes.
    void Analyser();
    void CopyTexttoClipboard1Click();
    void ExampleMovieScript1Click();
    void startHtmlEditor(); // first show

    // --- Text hand-overs ---
    QToolButton* ToolButton28 = nullptr; // "Copy WSIWYG and Paste into Paint"
    QToolButton* ToolButton34 = nullptr; // "Paste Text Without Text Blending"
    QCheckBox* chktextclear = nullptr;   // "Disable Text Blending"
    QToolButton* ToolButton32 = nullptr; // "Dictionary"
    QToolButton* ToolButton33 = nullptr; // "Spell Checker"
    QToolButton* ToolButton29 = nullptr; // the page to the scrambler
    QToolButton* ToolButton30 = nullptr; // "Prepare for email unscrambled"
    QToolButton* ToolButton31 = nullptr; // faded background
    QToolButton* ToolButton35 = nullptr; // new letter-size page
    QLineEdit* Edit8 = nullptr;          // hidden: the width last copied to Paint
    QLineEdit* Edit9 = nullptr;          // hidden: its height
    QToolButton* BitBtn38 = nullptr;     // "Paint"
    QToolButton* SpeedButton19 = nullptr; // "File Open"
    QToolButton* SpeedButton27 = nullptr; // "Save As"
    QToolButton* SpeedButton93 = nullptr; // "View Page in Browser Window"
    QToolButton* SpeedButton15 = nullptr; // "Print text"

    void CopytoPaint1Click(); // the pane as shown, pasted onto the page
    void CopytoPaint1R();     // the HTML editor's lines, pasted onto the page
    // True only when the HTML document was written.
    bool dosavedit(const QString& name);
    void openTextFile();
    void viewPageInBrowser();
    void printHtmlText();
    void spellCheckSelection();
    void lookUpSelection();
    void prepareEmailPicture();
    void fadeForBackground();

    void dostart();
    bool doopeninganim();
    // Shows or hides the panes as "bin/tools.cfg" says.
    void do_toolpalettes();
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

    // --- Extra clipboard holders and the hold-paste holder ---
    int clpnumber = 1; // the current holder, 1 to 20
    QFrame* Panel19 = nullptr;
    platform::ImageControl* Image4 = nullptr; // the current holder's picture
    QLabel* Label21 = nullptr;                // "Number: " + clpnumber
    QFrame* ToolBar1 = nullptr;               // the holder buttons "1" to "20"
    std::array<QToolButton*, 20> holderButtons{}; // ToolButton1 .. ToolButton20
    QPushButton* Replbut = nullptr;           // "Paste File"
    QPushButton* Button3 = nullptr;           // "Copy File"
    QPushButton* Button4 = nullptr;           // "Delete File"
    QPushButton* Button5 = nullptr;           // "Browse All"
    QPushButton* Button2 = nullptr;           // "Done"
    QToolButton* SpeedButton13 = nullptr;     // the paste panel's page "3"
    QGroupBox* holdpastebox = nullptr;        // "Clipboard"
    platform::ImageControl* Image9 = nullptr; // the hold-paste holder
    QMenu* holdPasteMenu = nullptr;
    QToolButton* Button1 = nullptr;           // "Hold Paste"
    QToolButton* holdLoadButton = nullptr;    // "Load"
    QToolButton* BitBtn46 = nullptr;          // "Save"
    QToolButton* BitBtn52 = nullptr;          // "Clear"

    void showclpProp(int n);
    void putclpProp(int n);
    void getclpProp(int n);
    void delclpProp(int n);
    void showHolderPanel(); // the toolbar's holder button and its menu item
    void holderButtonClick(QToolButton* button);
    void Button4Click();     // Delete File
    void Button5Click();     // Browse All
    void Button2Click();     // Done
    void SpeedButton13Click();
    void Copy1Click();       // the hold-paste holder to the clipboard
    void loadHoldPaste();    // the hold-paste holder becomes the page
    void BitBtn46Click();    // Save

    // Questions asked, in order, before the program ends; the first that
    // answers false keeps the program running. Editors add theirs.
    using CloseQuery = std::function<bool()>;
    void addCloseQuery(CloseQuery query);

    // --- Paint tools: page mouse dispatch, pen set-up and drawing tools ---
    class PageTools* pagetools = nullptr; // page pen and brush, polygon points, rubber band
    QTimer* Timer1 = nullptr;             // pen re-apply, only ever called directly
    class QFrame* panelt = nullptr;       // inner tool bar pages
    class QFrame* paneltmore = nullptr;
    class QFrame* paneltmover = nullptr;
    class QFrame* Panel8 = nullptr;       // spray variants pane
    class QToolButton* SpeedButton21 = nullptr;
    class QToolButton* SpeedButton22 = nullptr;
    class QToolButton* SpeedButton23 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;        // mover box width and height
    QSpinBox* SpinEdit4 = nullptr;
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

    // Zoom spots
    QMenu* zoomPopup = nullptr;
    QAction* Zoomx81 = nullptr;
    QAction* Zoomx41 = nullptr;
    QAction* Zoomx21 = nullptr;
    QWidget* panelzoomspot = nullptr;
    QToolButton* SpeedButton59 = nullptr; // "Apply"
    QToolButton* SpeedButton60 = nullptr; // "Cancel"
    QImage zoomspotimage1;                // the page's corner while a spot is edited
    QImage zoomspotbefore;                // the page before the spot, for Undo after "Apply"
    int spotleft = 0, spottop = 0;
    int zoomspotcode = 0;                 // the magnification being edited, 0 when none
    void butzoomspotClick();
    void armZoomSpot(int code);
    void disarmZoomSpot(); // a zoom chosen but never placed
    void zoomSpotMove(int x, int y);
    void zoomSpotUp(int x, int y);
    void dozoomspot(int x, int y, int code);
    void SpeedButton59Click();
    void SpeedButton60Click();
    void endZoomSpotOnNewPage();

    // Pixel movers
    std::array<QToolButton*, 8> pm{};     // pm1..pm8
    QToolButton* SpeedButton10 = nullptr; // "X 2"
    QToolButton* SpeedButton14 = nullptr; // "/ 2"
    QToolButton* SpeedButton16 = nullptr; // "View Show"
    QCheckBox* Chkanimate1 = nullptr;
    QWidget* Animate1 = nullptr;          // the help clip's player
    QPoint moverorigin;
    QImage moverbackup;
    bool moverframe = false;              // the mover frame is shown
    void buildMoverControls();
    void buildZoomSpot();
    void moverMove(int x, int y);
    void moverUp();
    void moverBoxChanged();
    void showMoverFrame();
    void donepv();
    void doshow2(int which);
    void doneanim();

    // --- Floating clip, clip effects, clip rotation and area captures ---
    platform::ImageControl* mask1 = nullptr;  // the clip's mask, same size and offset as clpmap1
    class ClipFrame* Shape1 = nullptr;        // the outline frame over the clip
    QToolButton* paste1left = nullptr;        // paste panel page "1"
    QToolButton* paste1right = nullptr;
    QToolButton* paste1up = nullptr;
    QToolButton* paste1dn = nullptr;
    QToolButton* SpeedButton3 = nullptr;      // "Done"
    QToolButton* SpeedButton4 = nullptr;      // "1/2"
    QToolButton* SpeedButton5 = nullptr;      // "x2"
    platform::SpinButton* pastezoomedit1 = nullptr;
    platform::SpinButton* pwedit1 = nullptr;
    platform::SpinButton* phedit1 = nullptr;
    platform::SpinButton* LRedit1 = nullptr;
    platform::SpinButton* UDedit1 = nullptr;
    QCheckBox* dragbox1 = nullptr;            // "Drag"
    QToolButton* SpeedButton6 = nullptr;      // paste panel page "2": imprints
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* BitBtn14 = nullptr;          // drop shadow
    QToolButton* BitBtn48 = nullptr;          // 3D text, fine light
    QToolButton* BitBtn49 = nullptr;          // 3D text, neighbours
    QToolButton* flpmirbut = nullptr;         // mirror
    QToolButton* BitBtn19 = nullptr;          // emboss
    QToolButton* SpeedButton18 = nullptr;     // "Rotate Clip"
    QToolButton* SpeedButton64 = nullptr;     // "45"
    QToolButton* SpeedButton66 = nullptr;     // "90"
    QToolButton* BitBtn51 = nullptr;          // "180"
    QToolButton* BitBtn53 = nullptr;          // "270"
    QLineEdit* Edit6 = nullptr;               // rotation angle as typed
    class UpDown* UpDown3 = nullptr;
    QSpinBox* pasterotedit1 = nullptr;        // hidden: the angle, 0..360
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
    void SpeedButton3Click(); // Done
    void SpeedButton1Click(); // Initial Size
    void PrintText1Click();   // "1/2"
    void SpeedButton5Click(); // "x2"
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
    void flpmirbutClick();
    void BitBtn19Click();
    void rotateclip();
    void SpeedButton18Click();
    void Edit6Change();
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
    void FormCreate();
    void FormShow();
    void firstShowSequence();
    void applyColourTheme();
    void startImageBrowser();
    void refitScrollContent();
    void buildMainMenu();
    void giveStandardKeys(); // once every menu is built
    void buildPageToolbar();
    void buildSidePanelControls();
    void buildZoomTab();
    void buildTabButtons();
    void buildTransferTab();
    void buildZoomCapture();
    void runCamera(bool capture);
    // The next numbered frame written from source; false on Cancel or a failed
    // write. The button's save moves the Animation Manager to the frame's folder.
    bool saveTransferFrame(const QImage& source, bool managerFollows);
    void buildAddonsTab();
    void buildScrambleTab();
    void buildWorkgroupTab();
    void enableClipButtons(bool on);
    void showPastePage(QFrame* page);
    void setToolCode(int code);
    void applyZoomStep();
    void stepHeights(const QList<int>& heights);
    void buildClipControls();
    void connectClipCommands();

    bool firstshow = false;
    QList<CloseQuery> closeQueries_;

    void buildRichTextPane();
    void buildRulerAndStatus(QLayout* column);
    void setupRichTextPane(); // creation
    void buildPopupMenu4();
    void RulerItemMouseDown(RulerMarker* marker, int x);
    void RulerItemMouseMove(RulerMarker* marker, int x);
    void RulerItemMouseUp(RulerMarker* marker);
    void placeRulerMarkers();
    void buildHtmlEditor();
    void buildTemplateBar();
    void buildTagBar();
    void buildTagPanel();
    void buildColorCodePanel();
    void buildTextMenu();
    void buildHandoverControls();
    void pasteTextPicture(const QImage& bitmap);
    void showInImageBrowser(const QString& address);
    platform::RichEdit* activeTextEditor() const;
    bool loadSnippet(const QString& file);
    void setTagName(const QString& file);
    void saveTagList();
    void SaveTemplateItem(int n);
    void saveItClick();
    void PersonalizeClick();
    void setHtmlWrap(bool on);
    void chooseEditorFont();
    void chooseEditorColor();
    QString clipboardText() const;

    void buildPaintTools();
    void buildToolPanes();
    void buildColorParts();
    // The page's pen, the sprays and the mover box follow the colour bar's pen width.
    void followPenWidth(int width);
    // The 16 custom colours, kept in the program folder's "bin/pal.clrs".
    void loadCustomColours();
    void saveCustomColours();
    class ColorBar* colorBar = nullptr;
    class ColorPanel* colorPanel = nullptr;
    void buildHolderPanel();
    void buildHoldPaste();
    void connectHolderCommands();
    void freehandMove(int x, int y);
    void shapeMove(int x, int y);
    void shapeUp(int x, int y);
};
