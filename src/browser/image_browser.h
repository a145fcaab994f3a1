// The image browser window: folders and files on the left, and in the centre
// either the web view with the page the program writes for a picture, or the
// picture view, where the picture is cropped, zoomed, resized and handed to
// the image page. Its pictureBox is also the program's picture buffer.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "browser/jpegdecodeahead.h"
#include "browser/jpegpicture.h"

class JpegQualityDialog;
class AddressBar;
class AnimationManager;
class BatchPanel;
class BrowserMenuBar;
class CaptureBoxControls;
class DatabasePanel;
class DatabaseStructureDialog;
class FileSidePanel;
class FolderChooser;
class FrameCreator;
class GroupRenameDialog;
class ImagePage;
class InBetweenMaker;
class InformationDialog;
class JpegDecodeBoxes;
class MainFrame;
class QGridLayout;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class PageListPanel;
class PageWriter;
class PastePositioner;
class PictureOverlays;
class PictureToolRow;
class PreferencesWindow;
class ResizeDialog;
class ScramblerWindow;
class SlideShow;
class ViewModeRow;
struct Settings;
class WebNavigator;
struct PageCommand;

namespace platform {
namespace ui {
class HeldStatus;
}
class ImageControl;
class WebView;
}

// The windows the browser opens or asks, each by its slot in the window
// table: a slot may still be empty while the windows are being made.
struct BrowserReach {
    InformationDialog* const& information;
    ResizeDialog* const& resizer;
    FolderChooser* const& folderPicker;
    FrameCreator* const& frameMaker;
    AnimationManager* const& animations;
    PreferencesWindow* const& preferences;
    CaptureBoxControls* const& captureControls;
    PastePositioner* const& positioner;
    DatabaseStructureDialog* const& databaseSetUp;
    GroupRenameDialog* const& groupRename;
    ScramblerWindow* const& imageScrambler;
    InBetweenMaker* const& inBetween;
    JpegQualityDialog* const& jpegQuality;
};

class ImageBrowser : public QWidget {
    Q_OBJECT
public:
    // page takes the pictures handed to Paint; frame is the main window
    // around it.
    ImageBrowser(const Settings& settings, ImagePage& page, MainFrame& frame, const BrowserReach& reach,
                 QWidget* parent = nullptr);

    // --- The picture buffer, as other windows use it ---
    QImage picture() const; // the picture view's bitmap
    QSize pictureSize() const; // its size as loaded, though Resize All may show it reduced
    // Puts picture in the buffer as it is, without fitting the view to it.
    void storePicture(const QImage& picture);
    bool holdsGif() const; // the buffer holds a GIF that is not yet a bitmap
    // The index of the JPEG decode scale (0 is 1:1, 1 is 1:2, 2 is 1:4, 3 is 1:8).
    int decodeScale() const;
    void setDecodeScale(int index);
    // Where the picture's top left corner lies in the view.
    QPoint pictureOrigin() const;

    // --- The capture box and the pasted picture over the picture view ---
    QRect captureBoxArea() const;
    void placeCaptureBox(const QRect& area);
    void showCaptureBox(bool shown);
    QImage pastedImage() const;
    void setPastedImage(const QImage& picture);
    QRect pasteArea() const;
    void placePaste(const QRect& area); // the paste and its dotted frame around it
    // Stamps the pasted picture onto the picture with its top left at corner.
    void stampPaste(QPoint corner, bool transparent);
    void hidePasteFrame();
    void endPaste(); // the paste and its frame go away

    // --- What other windows change in this window ---
    QString folder() const; // the folder list's folder
    void showFolder(const QString& folder);
    void refreshFolders();
    void showWebPanel();
    void stopSlideTimer();
    void stopWebPage();
    void showBanner(const QImage& picture);
    void clearBanner();
    void setSlidePanelColour(const QColor& colour);
    void markDatabaseChosen(bool chosen); // the check mark of "Select Database"
    void addNumberedSetName(const QString& name);

    // The name of the picture last loaded, as its bitmap would be saved.
    QString currentFile = QStringLiteral("TEMP.BMP");
    QString startPage;
    QString databaseFolder;
    unsigned char stopping = 0;
    unsigned char addressIsPicture = 0;

    // --- Folders and files ---
    QString mask() const;
    // Lists the folder's files that match the mask in fileList.
    void setFileListFolder(const QString& folder);
    QString fileListFolder() const;
    // The selected file of fileList with its folder; "" when none.
    QString selectedFileListFile() const;
    void showSelectedFile();
    void refreshFileList();
    void memorizeSelectedFile();
    void recallSelectedFile();
    // Files dropped on the window: the first is loaded and handed to the page.
    void dropFiles(const QStringList& paths);

    // --- Picture file service: loads into and saves from pictureBox ---
    // An empty FileName loads the file selected in fileList. True when
    // pictureBox then holds a picture: a bitmap, or for a GIF the GIF itself.
    bool openPictureFile(const QString& FileName);
    // The same for a command that takes pictures up to maxSide wide and high:
    // a larger one is refused from its header, before it is decoded, with
    // nothing said and the buffer unchanged (*overLimit set).
    bool openPictureFileWithin(const QString& FileName, int maxSide, bool* overLimit);
    // Whatever pictureBox holds becomes a plain bitmap of the same size.
    void convertToBitmap();
    void applyJpegOptions();

    // The file the caption names: the picture's own file after a load, even
    // when the caption shows the name its bitmap would be saved under.
    QString captionFile() const;

    // --- Views ---
    void showPreviewMode();
    void showCropZoomMode();
    void selectPictureView(); // "Crop and Zoom Box" ticked and its handler run
    void zoomBoxesChanged(); // after "Crop " or "Zoom" was ticked or unticked
    void reloadImage();
    void redrawWithJpegOptions();
    void openChosenAtHalfSize();
    void stopAll();
    void stopProcess();

    // --- Picture commands ---
    // Hands the picture in pictureBox to the image page; false when it was
    // refused (too large, or nothing to hand over).
    bool handToPage();
    // The page takes pictures up to this size in either direction; a larger
    // one gets the message below and is not handed over.
    static constexpr int kPageLimit = 2500;
    static bool tooLargeForPage(QSize size);
    static void showTooLargeForPage(InformationDialog& information);
    // The refusal of a picture too large for the page: the message, then the
    // picture (a JPEG read at 1:4) in this window's picture view.
    void refuseForPage(const QString& file);
    void loadIntoPaint();
    void loadIntoPaintArea();
    void openFileIntoPaint();
    // True unless the Resize dialog was left without OK.
    bool resizePicture();
    void showJpegAsLoaded();
    void savePicture();
    void copyPicture();
    void copyImage();
    void clipWebView();
    void pasteIntoPaint();
    void createAnimation(); // to the frame frameMaker
    void openAnimationCreation();

    // --- Generated pages ---
    bool openPicturePage(const QString& path); // an empty path: the file list's selected file

    // Navigates the web view; callers show webPanel and the window themselves.
    void browseTo(const QString& address);
    void showStartPage();
    void openFolderInFileManager();

    // --- Thumbnail pages ---
    bool makeThumbnailPages(bool selectall); // false when no file was selected
    void createThumbnails();
    // Fills the contact sheets of the selected files and offers each for saving.
    void makeContactSheets();
    void thumbnailIntoImages(); // "Thumbnail into &images with filenames"

    void showNextSlide(); // the slide show timer's tick

    // --- Page list and batch list ---
    void showListedPage();
    void loadFileList();
    void saveFileList();
    void addToBatchList();
    void openBatchFile();

    // --- Batch commands on the batch list ---
    void resizeAll();
    void moveFiles();

    // --- Image database ---
    void selectDatabase(); // the set-up
    void moveToDatabase();
    // The menu's check mark and enabled items, databaseFolder and the grid follow
    // the record.
    void databaseStateChanged();

    void checkForUpdate(); // the Add ons tab's "Check For Update"

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const Settings& settings_;
    ImagePage& page_;
    MainFrame& frame_;
    const BrowserReach reach_;
    BrowserMenuBar* mainMenu = nullptr;
    SlideShow* slideShow = nullptr; // the slide show with its panels
    QFrame* bannerPanel = nullptr;
    platform::ImageControl* bannerImage = nullptr;
    FileSidePanel* sidePanel = nullptr; // left: drive, folders, files
    QFrame* toolBarPanel = nullptr; // top: the tool bar
    BatchPanel* resizeAllPanel = nullptr; // the "Resize All" row under the tool bar
    PageListPanel* pageListPanel = nullptr; // the page list (hidden until asked for)

    // --- The two views ---
    QScrollArea* pictureScroller = nullptr;
    platform::ImageControl* pictureBox = nullptr; // the picture view and the program's picture buffer
    PictureOverlays* pictureOverlays = nullptr; // the selection, the paste and the capture box over pictureBox
    QFrame* webPanel = nullptr;
    platform::WebView* webView = nullptr;
    AddressBar* addressBar = nullptr; // the address box and its buttons, and its drop-down history
    WebNavigator* webNavigator = nullptr; // favourites, home page, title commands, the update check
    PageWriter* pageWriter = nullptr; // the pages written for pictures, and their buttons
    QLabel* chosenFileLabel = nullptr; // hidden: the file last chosen in the file list

    QCheckBox* reopenedReducedBox = nullptr; // hidden: a too large picture was reopened reduced

    // Hidden lists and memos.
    QPlainTextEdit* scratchText = nullptr;
    QListWidget* numberedSetNameList = nullptr; // the first name of the numbered set being filed
    QStatusBar* statusBar = nullptr;
    QProgressBar* progressBar = nullptr;

    // --- Tool bar ---
    PictureToolRow* pictureToolRow = nullptr; // the picture commands' row
    ViewModeRow* viewModeRow = nullptr; // the view switch and the commands on many files

    // --- Image database ---
    DatabasePanel* database = nullptr; // the image database's panel, grid and menu items

    // --- Decode options of a loaded JPEG ---
    JpegDecodeBoxes* jpegDecodeBoxes = nullptr;

    void buildToolBar();
    void buildViews();
    void buildSlidePanels(QGridLayout* banner);
    void buildListControls();
    void connectSlidesAndLists();
    bool saveContactSheet(const QImage& sheet); // false ends the run
    void connectCommands();
    void connectAddressBox();
    void addressChanged();
    void goToTypedAddress();
    void selectWebViewOnly(); // the web view without writing a picture page
    void runPageCommand(const PageCommand& command); // a button of the page on show
    void prepareForShow();
    enum class Failure { Shown, Quiet };
    bool loadPicture(const QString& FileName, int maxSide, bool* overLimit, Failure failure);
    // The file chosen in a list becomes the picture every view and command
    // works on; one that cannot be read leaves the buffer empty, so no
    // command works on the picture shown before it.
    void loadChosenFile(const QString& file);

    void showPictureView(); // pictureBox shown, "Crop and Zoom Box" ticked
    void showWebView(); // webPanel shown, "Preview Mode" ticked
    void applyViewColours(bool pictureView);
    void viewSwitch(); // the views as the view mode says
    void fitPicture(); // pictureBox takes its picture's size
    void setPicture(const QImage& picture);
    QImage pictureBitmap();
    void showMemoryStatus();
    void recordCaptionFile(const QString& caption, const QString& file);

    platform::ui::HeldStatus* status_ = nullptr; // statusBar's messages
    bool centred_ = false;
    QString captionShown_; // the caption recorded with captionSource_
    QString captionSource_;
    // A JPEG read into the buffer waits here, undecoded, until convertToBitmap draws
    // it with the decode options of the moment.
    std::optional<JpegPicture> bufferJpeg_;
    std::optional<ShownJpeg> shownJpeg_;
    // While Resize All runs, the next entry is drawn ahead as it will be
    // shown or, once a Speed resize has shown the size wanted, only as that
    // resize will draw it, and shown so.
    JpegDecodeAhead decodeAhead_;
    std::optional<QSize> speedWanted_;
};
