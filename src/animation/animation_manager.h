// The Animation Manager: a folder's bitmaps on the left, the play list on the
// right. Its marked entries play in the Preview window on a timer; the whole
// list becomes resized copies or an animated GIF. Its hidden ListBox2 is the
// line buffer through which several windows read and write small text files.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QAbstractItemView;
class QAction;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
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
class UpDown;

namespace platform {
class ImageControl;
class LineListBox;
}

class AnimationManager : public QWidget {
    Q_OBJECT
public:
    explicit AnimationManager(QWidget* parent = nullptr);

    // --- Folder and files ---
    QComboBox* DriveComboBox1 = nullptr; // mounted volumes, by root folder
    QTreeView* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr; // the folder's files matching the mask, several selectable
    QToolButton* Panel6 = nullptr;       // "Refresh"
    QToolButton* SpeedButton3 = nullptr; // "M"
    QToolButton* mrbut = nullptr;        // "MR"
    platform::ImageControl* Image3 = nullptr; // small view; also where frames are loaded
    QLabel* Label4 = nullptr;                 // "View Larger"

    // --- Play list ---
    QListWidget* ListBox1 = nullptr; // one path per entry; selection = mark
    platform::LineListBox* ListBox2 = nullptr;
    QPushButton* BitBtn5 = nullptr;  // "Marked"
    QPushButton* BitBtn2 = nullptr;  // "Loop"
    QPushButton* BitBtn15 = nullptr; // "Insert"
    QPushButton* BitBtn4 = nullptr;  // "Remove"
    QPushButton* BitBtn13 = nullptr; // "Select All"
    QPushButton* Button2 = nullptr;  // "Deselect All"
    QPushButton* Button1 = nullptr;  // "Reverse order"
    QToolButton* SpeedButton5 = nullptr; // "1/2"
    QPushButton* copybut = nullptr;  // "Top Down"
    QPushButton* BitBtn8 = nullptr;  // "Bottom Up"
    QPushButton* BitBtn7 = nullptr;  // "Load Play List"
    QPushButton* BitBtn6 = nullptr;  // "Save Play List"
    QPushButton* BitBtn9 = nullptr;  // "&Close"
    QToolButton* SpeedButton6 = nullptr; // image browser
    QToolButton* SpeedButton7 = nullptr; // the current entry to the frame creator
    QToolButton* helpButton = nullptr;
    QCheckBox* chksaved = nullptr;       // hidden: the play list counts as saved

    // --- Preview, Resize All, GIF ---
    QPushButton* BitBtn10 = nullptr; // "Preview"
    QPushButton* BitBtn11 = nullptr; // "Stop"
    QPushButton* BitBtn14 = nullptr; // "Resize All"
    QPushButton* BitBtn1 = nullptr;  // animated GIF of the list
    QSpinBox* spanim = nullptr;      // play position, disabled
    QCheckBox* stopanimation = nullptr; // hidden stop flag
    QTimer* Timer1 = nullptr;
    QLineEdit* Edit7 = nullptr;      // preview delay box
    UpDown* UpDown4 = nullptr;
    QSpinBox* SpinEdit4 = nullptr;   // frame delay in ms, 20..1000
    QCheckBox* CheckBox1 = nullptr;  // "Show at 1/2 scale"
    QCheckBox* chkmin = nullptr;     // "Minimize Window on preview"
    QLineEdit* Edit2 = nullptr;      // GIF repeat count
    UpDown* UpDown1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // "Repeat GIF"
    QProgressBar* bg1 = nullptr;     // GIF maker
    QProgressBar* Pb1 = nullptr;     // Resize All
    QStatusBar* StatusBar1 = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    QAction* CopyCurrentImage1 = nullptr;        // Edit > "&Copy Current Image"
    QAction* UseListtocreateanimatedgif1 = nullptr; // Gif > "&Use List to create animated gif"
    QAction* Explorer1 = nullptr; // "File Manager": the image browser's folder in the file manager
    QMenu* PopupMenu1 = nullptr;  // small view
    QMenu* PopupMenu2 = nullptr;  // play list

    // The folder the file list shows; setting it moves the drive box along.
    QString directory() const { return directory_; }
    void setDirectory(const QString& folder);

    // Play list file dialogs; true when the list was written (or read).
    bool listsave();
    bool listload();
    // The play-list open dialog, shared with the Script Writer's lists; the
    // chosen file, or an empty string on Cancel.
    QString OpenDialog1(QWidget* parent);
    // The play-list save dialog, shared with the image browser's page list.
    QString SaveDialog1(QWidget* parent);

    // --- Commands, also called by other windows and tests ---
    void BitBtn5Click();  // Marked
    void BitBtn2Click();  // Loop
    void BitBtn15Click(); // Insert
    void BitBtn4Click();  // Remove
    void BitBtn13Click(); // Select All
    void Button2Click();  // Deselect All
    void Button1Click();  // Reverse order
    void SpeedButton5Click(); // 1/2
    void copybutClick();  // Top Down
    void BitBtn8Click();  // Bottom Up
    void BitBtn7Click();  // Load Play List
    void BitBtn6Click();  // Save Play List
    void BitBtn9Click();  // Close, File > Done: the Manager and the Preview window
    void SpeedButton3Click(); // M
    void mrbutClick();        // MR
    void FileListBox1Click();
    void FileListBox1DblClick();
    void ListBox1DblClick();
    // A drop of another list's selected entries.
    void ListBox1DragDrop(QAbstractItemView* source);
    void Label4Click();   // View Larger

    void BitBtn10Click(); // Preview
    void Timer1Timer();
    void doshow2();
    void BitBtn11Click(); // Stop
    void Edit7Change();
    void spanimChange();
    void BitBtn14Click(); // Resize All
    void BitBtn1Click();  // animated GIF
    void CheckBox2Click();

    // Entries and marks of the play list.
    QStringList entries() const;
    std::vector<bool> marks() const;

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
    void DirectoryListBox1Change(const QString& folder);
    void DriveComboBox1Change();
    void rereadFiles();
    void updateGifButton();

    // Every file of the file list with its folder, and which are selected.
    struct FileChoice {
        QStringList files;
        std::vector<bool> selected;
    };
    FileChoice fileChoice() const;
    void appendEntries(const QStringList& paths, bool markThem);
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
    void resize_it();
    bool askToKeepList(); // the close question; false to keep list and window

    QFileSystemModel* dirs_ = nullptr;
    QString directory_;
    int framecount = 0;
    bool changingDelay_ = false;
};
