// The Animation Manager: a folder's bitmaps on the left, the play list on the
// right. Its marked entries play in the Preview window on a timer; the whole
// list becomes resized copies or an animated GIF. Its hidden lineBuffer is
// where several windows read and write small text files line by line.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class FolderChooser;
class FrameCreator;
class ImageBrowser;
class ImagePage;
class InBetweenMaker;
class InformationDialog;
class MainFrame;
class PreviewWindow;
class QAbstractItemView;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTimer;
class QToolButton;
class QTreeView;
class ResizeDialog;
class ScramblerWindow;
class UpDown;

namespace platform {
class ImageControl;
class LineListBox;
namespace ui {
class FolderModel;
}
}

// The windows the Manager plays its frames in, asks its questions with and
// opens from its buttons and Other Areas menu.
struct AnimationManagerReach {
    PreviewWindow* const& preview;
    InformationDialog* const& information;
    FolderChooser* const& folders; // the target folder of Resize All
    ResizeDialog* const& resizer;
    ImageBrowser* const& browser;
    FrameCreator* const& creator;
    InBetweenMaker* const& inBetweens;
    ScramblerWindow* const& scrambler;
};

class AnimationManager : public QWidget {
    Q_OBJECT
public:
    // The small view's picture can be loaded into the page, which the frame shows.
    AnimationManager(MainFrame& frame, ImagePage& page, const AnimationManagerReach& reach, QWidget* parent = nullptr);

    // The folder the file list shows; setting it moves the drive box along.
    QString directory() const { return directory_; }
    void setDirectory(const QString& folder);

    // Play list file dialogs; true when the list was written (or read).
    bool saveList();
    bool loadList();
    // The play-list open dialog, shared with the Script Writer's lists; the
    // chosen file, or an empty string on Cancel.
    QString choosePlayListToOpen(QWidget* parent);
    // The play-list save dialog, shared with the image browser's page list.
    QString choosePlayListToSave(QWidget* parent);

    // --- Commands, also called by other windows and tests ---
    void addMarked();
    void addLoop();
    void insertMarked();
    void removeMarked();
    void selectAllEntries();
    void deselectAllEntries();
    void reverseOrder();
    void halveList();
    void copyFirstMarked(); // Top Down
    void copyLastMarked();  // Bottom Up
    void loadPlayList();
    void savePlayList();
    void closeWithPreview(); // Close, File > Done: the Manager and the Preview window
    void memorizeFolder();
    void recallFolder();
    void showFileInSmallView();
    void addFileToList();
    void removeCurrentEntry();
    // A drop of another list's selected entries.
    void dropEntries(QAbstractItemView* source);
    void viewLarger();

    void startPreview();
    void previewTick();
    void showNextFrame();
    void stopPreview();
    void previewDelayChanged();
    void playPositionChanged();
    void resizeAll();
    void makeGif();
    void updateRepeatControls(); // after "Repeat GIF" is ticked or cleared

    // Entries and marks of the play list.
    QStringList entries() const;
    std::vector<bool> marks() const;

    // The hidden list several windows read and write their small text files
    // through, line by line; whoever uses it clears it before and after.
    platform::LineListBox* sharedLineBuffer() const { return lineBuffer; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildFolderSide();
    QWidget* buildListSide();
    QWidget* buildPlaySide();
    void buildMenus();
    void fillDrives();
    void rereadFolders();
    void selectInTree(const QString& folder);
    void folderChanged(const QString& folder);
    void driveChanged();
    void rereadFiles();
    void updateGifButton();

    // Every file of the file list with its folder, and which are selected.
    struct FileChoice {
        QStringList files;
        std::vector<bool> selected;
    };
    FileChoice fileChoice() const;
    void appendEntries(const QStringList& paths, bool markThem);
    QStringList keepableEntries(const QStringList& paths);
    void setEntries(const QStringList& paths);
    void setMarks(const std::vector<bool>& marks);
    // Stops the timer and ticks the stop flag; gives back whether it ran.
    bool haltPreview();
    void resumePreview(bool wasRunning);
    void copyMarkedToClipboard(bool fromTop);
    bool loadIntoSmallView(const QString& path);
    void showInPreview(const QImage& image);
    void copyToClipboard(const QImage& image, const QString& failText, const QString& failCaption);
    void loadIntoPaint();
    void resizeIntoFolder();
    bool askToKeepList(); // the close question; false to keep list and window

    MainFrame& mainFrame_;
    ImagePage& imagePage_;
    const AnimationManagerReach reach_;

    // --- Folder and files ---
    QComboBox* driveCombo = nullptr; // mounted volumes, by root folder
    QTreeView* folderTree = nullptr;
    QListWidget* fileList = nullptr; // the folder's files matching the mask, several selectable
    QToolButton* refreshButton = nullptr;
    QToolButton* memorizeFolderButton = nullptr; // "M"
    QToolButton* recallFolderButton = nullptr;   // "MR"
    platform::ImageControl* smallView = nullptr; // also where frames are loaded
    QLabel* viewLargerLink = nullptr;

    // --- Play list ---
    QListWidget* playList = nullptr; // one path per entry; selection = mark
    platform::LineListBox* lineBuffer = nullptr;
    QPushButton* addMarkedButton = nullptr; // "Marked"
    QPushButton* addLoopButton = nullptr;   // "Loop"
    QPushButton* insertButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* deselectAllButton = nullptr;
    QPushButton* reverseOrderButton = nullptr;
    QToolButton* halveListButton = nullptr;    // "1/2"
    QPushButton* copyTopDownButton = nullptr;  // "Top Down"
    QPushButton* copyBottomUpButton = nullptr; // "Bottom Up"
    QPushButton* loadPlayListButton = nullptr;
    QPushButton* savePlayListButton = nullptr;
    QPushButton* closeButton = nullptr;
    QToolButton* browserButton = nullptr; // image browser
    QToolButton* creatorButton = nullptr; // the current entry to the frame creator
    QToolButton* helpButton = nullptr;
    QCheckBox* listSaved = nullptr;       // hidden

    // --- Preview, Resize All, GIF ---
    QPushButton* previewButton = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* resizeAllButton = nullptr;
    QPushButton* makeGifButton = nullptr;     // animated GIF of the list
    QSpinBox* playPositionSpin = nullptr;     // disabled
    QCheckBox* previewStopped = nullptr;      // hidden
    QTimer* previewTimer = nullptr;
    QLineEdit* previewDelayEdit = nullptr;
    UpDown* previewDelayArrows = nullptr;
    QSpinBox* frameDelaySpin = nullptr;       // in ms, 20..1000
    QCheckBox* halfScaleCheck = nullptr;      // "Show at 1/2 scale"
    QCheckBox* minimizeOnPreviewCheck = nullptr;
    QLineEdit* gifRepeatEdit = nullptr;       // GIF repeat count
    UpDown* gifRepeatArrows = nullptr;
    QCheckBox* repeatGifCheck = nullptr;
    QProgressBar* gifProgress = nullptr;
    QProgressBar* resizeProgress = nullptr;
    QStatusBar* statusBar = nullptr;

    QMenuBar* menuBar = nullptr;
    QAction* copyCurrentImageAction = nullptr; // Edit > "&Copy Current Image"
    QAction* makeGifAction = nullptr;          // Gif > "&Use List to create animated gif"
    QAction* fileManagerAction = nullptr; // "File Manager": the image browser's folder in the file manager
    QMenu* smallViewMenu = nullptr;
    QMenu* playListMenu = nullptr;

    platform::ui::FolderModel* dirs_ = nullptr;
    QString directory_;
    int previewTicks = 0;
    bool changingDelay_ = false;
};
