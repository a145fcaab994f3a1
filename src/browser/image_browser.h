// The image browser window: folders and files on the left, and in the centre
// either the web view with the page the program writes for a picture, or the
// picture view, where the picture is cropped, zoomed, resized and handed to
// the image page. Its Image1 is also the program's picture buffer.
#pragma once

#include <QHash>
#include <QSet>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "browser/jpegdecodeahead.h"
#include "browser/jpegpicture.h"

class CaptureFrame;
class FolderListBox;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTimer;
class QToolButton;
class SelectionFrame;

namespace platform {
namespace ui {
class HeldStatus;
}
class ImageControl;
class RadioGroup;
class LineListBox;
class WebView;
}

class ImageBrowser : public QWidget {
    Q_OBJECT
public:
    explicit ImageBrowser(QWidget* parent = nullptr);

    QMenuBar* MainMenu1 = nullptr;
    QFrame* Panel4 = nullptr; // the slide show's controls (hidden until used)
    QFrame* Panel5 = nullptr; // the slide delay (hidden until used)
    QFrame* BannerPanel = nullptr;
    platform::ImageControl* Image2 = nullptr; // banner
    QFrame* Panel1 = nullptr; // left: drive, folders, files
    QFrame* Panel2 = nullptr; // top: the tool bar
    QFrame* Panel3 = nullptr; // the "Resize All" row under the tool bar
    QFrame* Panel12 = nullptr; // the page list's panel (hidden)

    // --- Folders and files ---
    QComboBox* DriveComboBox1 = nullptr;
    FolderListBox* DirectoryListBox1 = nullptr;
    QLabel* Label3 = nullptr;              // "= Refresh ="
    QListWidget* FileListBox1 = nullptr;   // files of the folder that match the mask
    QToolButton* SpeedButton1 = nullptr;   // "M"
    QToolButton* mrb = nullptr;            // "MR"
    QToolButton* SpeedButton21 = nullptr;  // "m"
    QMenu* PopupMenu2 = nullptr;           // the file memory
    QMenu* PopupMenu3 = nullptr;           // the file menu

    // --- The two views ---
    QScrollArea* ScrollBox1 = nullptr;
    platform::ImageControl* Image1 = nullptr; // the picture view and the program's picture buffer
    SelectionFrame* clpshape = nullptr;       // the dotted selection rectangle
    platform::ImageControl* clpmap1 = nullptr; // a picture pasted over the view
    CaptureFrame* capbox = nullptr;           // the capture box controls' box
    QFrame* Panel11 = nullptr;
    platform::WebView* WebBrowser1 = nullptr;
    QLineEdit* edit1 = nullptr; // the address box
    QLabel* Label1 = nullptr;   // hidden: the file last chosen in the file list
    QLabel* Label42 = nullptr;  // hidden: the address of the page last navigated to
    QLabel* Label45 = nullptr;  // hidden: the last page title shorter than 200 characters
    // The drop-down of typed addresses under the address box (hidden).
    QPlainTextEdit* AddressHistory = nullptr;

    QRadioButton* RadioButton1 = nullptr; // "Preview Mode": the web view
    QRadioButton* RadioButton2 = nullptr; // "Crop and Zoom Box": the picture view
    QCheckBox* zmchk1 = nullptr;          // "Crop "
    QCheckBox* zmchk2 = nullptr;          // "Zoom"
    QCheckBox* thereisaproblemhere = nullptr; // hidden: a too large picture was reopened reduced
    QCheckBox* chkclip = nullptr;             // hidden: a picture is pasted over the view

    // Hidden lists and memos.
    platform::LineListBox* Memo1 = nullptr; // reads and writes the small files
    QPlainTextEdit* Memo2 = nullptr;
    QComboBox* Listbox4 = nullptr; // the batch list
    QListWidget* ListBox1 = nullptr; // the slide list
    QListWidget* ListBox3 = nullptr; // the page list
    QListWidget* ListBox2 = nullptr; // the first name of the numbered set being filed
    QStatusBar* StatusBar1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr; // the slide show

    // --- Tool bar ---
    QToolButton* SpeedButton5 = nullptr;  // "load into Paint"
    QToolButton* butsave = nullptr;       // "Save Image to disk"
    QToolButton* SpeedButton12 = nullptr; // "Resize the current image"
    QToolButton* SpeedButton10 = nullptr; // "Copy image to clipboard"
    QToolButton* SpeedButton2 = nullptr;  // "Paste into image"
    QToolButton* SpeedButton7 = nullptr;  // "Capture an area of the current image"
    QToolButton* SpeedButton22 = nullptr; // "Zoom and Crop"
    QToolButton* SpeedButton23 = nullptr; // "Capture and crop an area of an image"
    QToolButton* SpeedButton71 = nullptr; // "Zoom and crop cursor"
    QToolButton* SpeedButton29 = nullptr; // "Clip an area of an image "
    QToolButton* SpeedButton37 = nullptr; // "Preview Images in Browser Style Window"
    QToolButton* SpeedButton39 = nullptr; // "Prepare Image for Paint Area"
    QToolButton* SpeedButton36 = nullptr; // "Reload current image"
    QToolButton* SpeedButton30 = nullptr; // "Create Animation"
    QToolButton* SpeedButton14 = nullptr; // the Animation Manager
    QToolButton* SpeedButton40 = nullptr; // "Preferences"
    QToolButton* SpeedButton42 = nullptr; // "Reload the contents of the browser page"
    QToolButton* SpeedButton38 = nullptr; // stop
    QToolButton* SpeedButton24 = nullptr; // "Web Style Folders and thumbnails."
    QToolButton* SpeedButton6 = nullptr;  // "Create thumbnails of images"
    QToolButton* SpeedButton31 = nullptr; // web back
    QToolButton* SpeedButton32 = nullptr; // web next
    QToolButton* SpeedButton35 = nullptr; // "Go to url"
    QToolButton* SpeedButton43 = nullptr; // "Your home page"
    QToolButton* SpeedButton44 = nullptr; // "Save location as home"
    QToolButton* Button2 = nullptr;       // "Favorites"
    QToolButton* Button3 = nullptr;       // "<<= Add to"
    QToolButton* EditFavbut = nullptr;    // "E": how to edit the favourites
    QToolButton* SpeedButton3 = nullptr;  // stop the thumbnail or slide show process
    QToolButton* BitBtn3 = nullptr;       // "Move FIles =>>"
    QToolButton* BitBtn4 = nullptr;       // "Resize All =>>"
    QToolButton* SpeedButton15 = nullptr; // "<<= Clear": empties the batch list
    QToolButton* bitbtn2 = nullptr;       // adds the address box's picture to the batch list
    QMenu* BatchListMenu = nullptr;
    QAction* RemoveSelectedfilefromlist1 = nullptr;
    QAction* OpenFile1 = nullptr;

    // --- Slide show ---
    QToolButton* SpeedButton4 = nullptr;  // "View marked files as a Slide Show"
    QToolButton* SpeedButton9 = nullptr;  // "  Frame Delay"
    QToolButton* SpeedButton16 = nullptr; // "Pause"
    QToolButton* SpeedButton17 = nullptr; // "Play"
    QToolButton* SpeedButton18 = nullptr; // ">>"
    QToolButton* SpeedButton19 = nullptr; // "<<"
    QToolButton* SpeedButton41 = nullptr; // "X"
    platform::RadioGroup* RadioGroup1 = nullptr; // "DelayTimes"
    QSpinBox* SpinEdit1 = nullptr;               // the delay in ms
    QPushButton* BitBtn1 = nullptr;              // "OK" on the delay panel
    QMenu* SlideMenu = nullptr;
    QAction* SlideShowMenu1 = nullptr;
    QAction* Slides1 = nullptr;
    QAction* Pause1 = nullptr;
    QAction* Play1 = nullptr;
    QAction* Prev1 = nullptr;
    QAction* Next1 = nullptr;
    QAction* Stop1 = nullptr;

    // --- Page list ---
    QToolButton* SpeedButton33 = nullptr; // "Page List"
    QToolButton* SpeedButton34 = nullptr; // its "X"
    QMenu* PageListMenu = nullptr;
    QAction* LoadFileList1 = nullptr;
    QAction* SaveFileList1 = nullptr;
    QAction* ClearFileList1 = nullptr;

    // --- Menus ---
    QMenu* File1 = nullptr;
    QMenu* View1 = nullptr;
    QAction* LoadList1 = nullptr;
    QAction* LoadintoPaintArea1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* CopyImage1 = nullptr;
    QAction* PasteimageontoImage1 = nullptr;
    QAction* CopyFilePathtoclipboard1 = nullptr;
    QAction* C1 = nullptr; // "Clip"
    QAction* PasteIntoPaint1 = nullptr;
    QAction* Usenet1 = nullptr;
    QAction* N14 = nullptr; // "File Manager"
    QAction* ImageBrowser1 = nullptr;
    QAction* ImageScrambler1 = nullptr;
    QAction* Segmorph1 = nullptr;
    QAction* Paint1 = nullptr;
    QAction* Done1 = nullptr;
    QAction* MakingMoviesfortheWeb1 = nullptr;
    QAction* HelpIndex1 = nullptr;
    QAction* SidePanel1 = nullptr;
    QAction* oolBar1 = nullptr;
    QAction* resizepanel = nullptr;
    QAction* FileSelectOptionsMenu1 = nullptr;
    QAction* BrosweDatabse1 = nullptr;
    QAction* AnimationCreation1 = nullptr;
    QAction* UseListtocreateanimatedgif1 = nullptr;
    QAction* Thumbnailselectedfiles1 = nullptr;
    QAction* humbnailintoimageswithfilenames1 = nullptr;

    // --- Image database ---
    QFrame* Panel9 = nullptr;            // "Choose Database Folder"
    QTableWidget* StringGrid1 = nullptr; // the alphabet grid
    QCheckBox* chkleft = nullptr;        // hidden: a cell opens the letter's database folder
    QCheckBox* chkrnbunch = nullptr;     // hidden: the move names the files as a numbered set
    QAction* SelectDBFolder1 = nullptr;
    QAction* movefiledatabase = nullptr;
    QAction* RenameMarkedFilesasaNumberedSet1 = nullptr;
    QAction* SavetoFavorites1 = nullptr;
    QAction* GotoFavorites1 = nullptr;
    QAction* MoveallDatabaseSubFolderfiles1 = nullptr; // inert

    // --- Decode options of a loaded JPEG ---
    QComboBox* PixelFormat = nullptr;
    QComboBox* Scale = nullptr;
    QComboBox* ColorSpace = nullptr;
    QComboBox* Performance = nullptr;
    QCheckBox* ProgressiveDisplay = nullptr;
    QCheckBox* IncrementalDisplay = nullptr;

    // The name of the picture last loaded, as its bitmap would be saved.
    QString curfile = QStringLiteral("TEMP.BMP");
    QString homepage;
    QString startpage;
    QString dbfolder;
    int previewwidth = 300;
    int thumbwidth = 200;
    unsigned char stopping = 0;
    unsigned char urlpicture = 0;
    unsigned char croptoclipboard = 0;
    unsigned char boxstarted = 0;
    unsigned char boxdragging = 0;
    unsigned char updatepending = 0; // the update check waits for its page
    int rememberedindex = 0;
    int listindex = 0;
    int slideindex = 0;
    unsigned char slideshowing = 0;
    unsigned char stepback = 0;

    // --- Folders and files ---
    QString mask() const { return mask_; }
    void setmask(const QString& mask = QString()); // the standard mask when empty
    // Lists the folder's files that match the mask in FileListBox1.
    void setFileListFolder(const QString& folder);
    QString fileListFolder() const { return fileListFolder_; }
    // The selected file of FileListBox1 with its folder; "" when none.
    QString selectedFileListFile() const;
    void FileListBox1Click();
    void Label3Click(); // "= Refresh ="
    void SpeedButton1Click(); // "M"
    void mrbClick();          // "MR"
    void MemorizeSelectedFile();
    void RecallSelectedFile();
    // Files dropped on the window: the first is loaded and handed to the page.
    void dropFiles(const QStringList& paths);

    // --- Picture file service: loads into and saves from Image1 ---
    // An empty FileName loads the file selected in FileListBox1. True when
    // Image1 then holds a picture: a bitmap, or for a GIF the GIF itself.
    bool openthefile(const QString& FileName);
    // Whatever Image1 holds becomes a plain bitmap of the same size.
    void cnvtbit();
    void SetJPEGOptions();
    // Each is true when the file was written; a failure has been shown.
    bool saveasjpg(const QString& FileName); // asks for the quality first
    bool savejpg(const QString& FileName);   // quality 100
    bool saveasgif(const QString& FileName);

    // The file the caption names: the picture's own file after a load, even
    // when the caption shows the name its bitmap would be saved under.
    QString captionFile() const;

    // --- Views ---
    void RadioButton1Click();
    void RadioButton2Click();
    void selectPictureView(); // RadioButton2 ticked and its handler run
    void zoomBoxesChanged();  // after "Crop " or "Zoom" was ticked or unticked
    void SpeedButton36Click(); // "Reload current image"
    void ScaleClick();
    void Scalebg();
    void SpeedButton38Click(); // stop-all
    void SpeedButton3Click();

    // --- Picture commands ---
    // Hands the picture in Image1 to the image page; false when it was
    // refused (too large, or nothing to hand over).
    bool loadpic();
    // The page takes pictures up to this size in either direction; a larger
    // one gets the message below and is not handed over.
    static constexpr int kPageLimit = 2500;
    static bool tooLargeForPage(QSize size);
    static void showTooLargeForPage();
    // The refusal of a picture too large for the page: the message, then the
    // picture (a JPEG read again at 1:4) in this window's picture view.
    void refuseForPage(const QString& file);
    void SpeedButton5Click();  // "load into Paint"
    void LoadintoPaintArea1Click();
    void LoadList1Click();
    // True unless the Resize dialog was left without OK.
    bool resizem();
    void butsaveClick();
    void SpeedButton10Click(); // copy
    void CopyImage1Click();
    void SpeedButton2Click();  // paste into the picture
    void PasteimageontoImage1Click();
    void C1Click();            // clip the web view
    void PasteIntoPaint1Click();
    void SpeedButton30Click(); // to the frame creator
    void AnimationCreation1Click();
    void CopyFilePathtoclipboard1Click();

    // --- Generated pages ---
    bool do_openweb(const QString& path);
    void doopenweb2by1(const QString& path, int factor);
    void dogotofile(const QString& path);
    // page: the address of the page that set the text (WebView).
    void WebBrowser1StatusTextChange(const QString& text, const QUrl& page);

    // Navigates the web view; callers show Panel11 and the window themselves.
    void gobrowser(const QString& address);
    void startbrow();
    void SpeedButton24Click();

    // --- Thumbnail pages ---
    // Writes the pages of the selected files (of all files when selectall)
    // into "clpcache" and shows the first; false when no file was selected.
    bool makethumbpages(bool selectall);
    void SpeedButton6Click();            // "Create thumbnails of images"
    void Thumbnailselectedfiles1Click(); // "&Thumbnail selected files"
    // Fills the contact sheets of the selected files and offers each for saving.
    void makethumbs();
    void humbnailintoimageswithfilenames1Click(); // "Thumbnail into &images with filenames"

    // --- Slide show; Timer1Timer is the timer's tick ---
    void SpeedButton4Click();  // start
    void Timer1Timer();
    void SpeedButton16Click(); // "Pause"
    void SpeedButton17Click(); // "Play"
    void SpeedButton18Click(); // ">>"
    void SpeedButton19Click(); // "<<"
    void SpeedButton41Click(); // "X"
    void SpeedButton9Click();  // "  Frame Delay"
    void RadioGroup1Click();   // "DelayTimes"

    // --- Page list and batch list ---
    void ListBox3Click();
    void LoadFileList1Click();
    void SaveFileList1Click();
    void SpeedButton45Click(); // bitbtn2
    void OpenFile1Click();

    // --- Batch commands on the batch list ---
    void BitBtn4Click(); // "Resize All =>>"
    void BitBtn3Click(); // "Move FIles =>>"

    // --- Image database ---
    void SelectDBFolder1Click(); // the set-up
    void movefiledatabaseClick();
    void RenameMarkedFilesasaNumberedSet1Click();
    void SavetoFavorites1Click();
    void GotoFavorites1Click();
    void StringGrid1SelectCell(int column, int row);
    // The menu's check mark and enabled items, dbfolder and the grid follow
    // the record.
    void databaseStateChanged();

    // --- Title commands, home page and the update check ---
    void WebBrowser1TitleChange(const QString& title);
    void checkforupdate();
    void WebBrowser1DownloadComplete(bool ok);
    void SpeedButton43Click(); // "Your home page"
    void SpeedButton44Click(); // "Save location as home"

    // --- Address box, history and favourites ---
    void edit1Enter();
    void edit1Change();
    bool savethelink(const QString& address); // false when the history could not be written
    void loadlink(const QString& address);
    void loadthelink(); // opens the drop-down
    void SpeedButton35Click(); // "Go to url"
    void Button2Click();       // "Favorites"
    void Button3Click();       // "<<= Add to"
    void EditFavbutClick();
    void WebBrowser1BeforeNavigate2(const QUrl& target);
    void WebBrowser1NavigateComplete2();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDecodeOptions();
    void buildLists();
    void buildToolBar();
    void buildViews();
    void buildMenus();
    void buildSlidePanels();
    void buildListControls();
    void buildDatabaseControls(QLayout* column);
    void buildDatabaseMenu();
    bool databaseEvent(QObject* watched, QEvent* event);
    void connectSlidesAndLists();
    void slideStep(); // what every slide command does first
    bool saveContactSheet(); // false ends the run
    void showSlide();
    void connectCommands();
    void connectAddressBox();
    bool addressBoxEvent(QObject* watched, QEvent* event);
    void pickHistoryLine();
    void closeAddressHistory(bool clear);
    void selectWebViewOnly(); // the web view without writing a picture page
    bool saveLines(const QString& path, const QStringList& lines);
    void runTitleCommands(const QString& title);
    void updateCheckTimedOut();
    void FormShow();
    void showFileError(const QString& action, const QString& fileName, const QString& reason);

    void showPictureView(); // Image1 shown, RadioButton2 ticked
    void showWebView();     // Panel11 shown, RadioButton1 ticked
    void applyViewColours(bool pictureView);
    void viewSwitch();      // the views as RadioButton2 says
    void fitPicture();      // Image1 takes its picture's size
    void pictureMousePress(QMouseEvent* event);
    void pictureMouseMove(QMouseEvent* event);
    void pictureMouseRelease(QMouseEvent* event);
    void finishSelection();
    void setPicture(const QImage& picture);
    QImage pictureBitmap();
    void trimPageList();
    bool writePage(const QString& name, const QStringList& lines);
    // Writes a generated page and notes the commands of its buttons, the only
    // ones the page may send once it is on show.
    bool writeGeneratedPage(const QString& path, const QStringList& lines, QString* reason = nullptr);
    QStringList headerLines();
    void showMemoryStatus();
    void recordCaptionFile(const QString& caption, const QString& file);

    platform::ui::HeldStatus* status_ = nullptr; // StatusBar1's messages
    bool centred_ = false;
    QString slideOnShow_; // the slide last loaded by the show
    QString fileListFolder_;
    QHash<QString, QSet<QString>> pageButtons_; // generated page file -> its button commands
    QString mask_;
    QString captionShown_; // the caption recorded with captionSource_
    QString captionSource_;
    QPoint dragStart_;
    QString typedaddress; // the address box text at the last Enter or down arrow
    QUrl lasttarget;      // the target of the navigation last started
    QTimer* updateLimit_ = nullptr;
    // A JPEG read into the buffer waits here, undecoded, until cnvtbit draws
    // it with the decode options of the moment.
    std::optional<JpegPicture> bufferJpeg_;
    // The JPEG the shown bitmap was last drawn from, while the bitmap is
    // still exactly that drawing (the same cache key): a reduction can then
    // have the decoder draw it again smaller.
    struct ShownJpeg {
        JpegPicture picture;
        qint64 bitmapKey = 0;
    };
    std::optional<ShownJpeg> shownJpeg_;
    // While Resize All runs, the next entry is drawn ahead as it will be
    // shown and, once a Speed resize has shown the size wanted, as that
    // resize will draw it.
    JpegDecodeAhead decodeAhead_;
    std::optional<QSize> speedWanted_;
};
