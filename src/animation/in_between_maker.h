// The in-between frame maker: transitions from one picture (the last frame of
// a segment) into another (the first frame of the next), written as numbered
// frames into a target folder; also runs over whole folders of pictures.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <optional>

#include "platform/raster/drawstyles.h"
#include "platform/ui/letrun.h"
#include "platform/ui/rowprogress.h"

class FrameWriter;
class FolderTrio;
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
class TLabel3d;
struct LoadedFrame;

namespace platform {
class ImageControl;
class SpinButton;
}

class InBetweenMaker : public QWidget {
    Q_OBJECT
public:
    explicit InBetweenMaker(QWidget* parent = nullptr);

    // --- Pictures ---
    platform::ImageControl* Image1 = nullptr; // the From picture the transitions read (hidden)
    platform::ImageControl* Image4 = nullptr; // its thumbnail
    platform::ImageControl* Image3 = nullptr; // the Into picture (hidden)
    platform::ImageControl* Image6 = nullptr; // its thumbnail
    platform::ImageControl* Image2 = nullptr; // each frame as computed (hidden)
    platform::ImageControl* Image5 = nullptr; // each frame at the target size; previewed frames

    // --- Source folders: left (From), right (Into) ---
    QComboBox* DriveComboBox1 = nullptr;
    QTreeView* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr; // "Click to select source image"
    QComboBox* DriveComboBox2 = nullptr;
    QTreeView* DirectoryListBox2 = nullptr;
    QListWidget* FileListBox2 = nullptr; // "Click to select destination image"
    QPushButton* BitBtn2 = nullptr;      // "or Paste Frame", From side
    QPushButton* BitBtn3 = nullptr;      // "or Paste Frame", Into side

    // --- Target ---
    QComboBox* DriveComboBox3 = nullptr;
    QTreeView* DirectoryListBox3 = nullptr;
    QListWidget* FileListBox3 = nullptr; // the target folder's frames, several selectable
    QLabel* Label12 = nullptr;           // the target folder
    QLineEdit* Edit1 = nullptr;          // series name
    QSpinBox* SpinEdit3 = nullptr;       // frame counter: number of the next frame
    QToolButton* SpeedButton1 = nullptr; // "0"
    QSpinBox* SpinEdit1 = nullptr;       // target width
    QSpinBox* SpinEdit2 = nullptr;       // target height
    QSpinBox* SpinEdit4 = nullptr;       // "Number of Frames to fit between"
    QComboBox* ComboBox1 = nullptr;      // transition kind
    QPushButton* BitBtn4 = nullptr;      // "Create Images"
    QCheckBox* CheckBox1 = nullptr;      // "Warn Before Overwrite"
    QLineEdit* EditSeries = nullptr;     // series letter a..z
    platform::SpinButton* SpinButton1 = nullptr;
    QCheckBox* stop = nullptr;           // hidden: stop request of the run under way
    QToolButton* sbut = nullptr;         // the stop button, shown while a run or the preview goes on
    TLabel3d* label5 = nullptr;          // frame path of the next frame
    QProgressBar* ProgressBar1 = nullptr; // progress within one frame
    QPushButton* Button1 = nullptr;      // "Preview"
    QTimer* Timer1 = nullptr;            // preview, 50 ms
    QToolButton* mb = nullptr;           // "M"
    QToolButton* mrb = nullptr;          // "MR"
    QPushButton* BitBtn1 = nullptr;      // "Folders"
    QToolButton* SpeedButton5 = nullptr; // "Auto-Fill Repeat Between All Left Side Files"
    QPushButton* Button2 = nullptr;      // "Left All Moving Right Single"
    QPushButton* Button3 = nullptr;      // "Right all Moving Left Single"
    QStatusBar* StatusBar1 = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    QAction* LoadintoLeftSide1 = nullptr;
    QAction* LoadintoRightSide1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Help1 = nullptr;
    QAction* About1 = nullptr;
    QMenu* PopupMenu1 = nullptr; // target list: "Select &All", "&Deselect All"

    // The folders of the left (From) and right (Into) lists and the target.
    FolderTrio* leftFolders() const { return left_; }
    FolderTrio* rightFolders() const { return right_; }
    FolderTrio* targetFolders() const { return target_; }

    // The frame number text and ".bmp"; callers put folder and series name in front.
    QString getfname(int N) const;
    // Target folder + "/" + series name + frame number text + ".bmp".
    QString framePath(int counter) const;
    QString targetFolder() const;

    // The drag format of a picture dragged from one of the window's images:
    // the source control's objectName.
    static QString pictureDragFormat();

    // True lets a run go on: the frame count is set, the pictures are brought
    // to the target size and the user agreed to overwrite.
    bool checkall();

    // --- Commands ---
    void BitBtn4Click();    // Create Images
    void sbutClick();       // stop
    void Button1Click();    // Preview
    void SpeedButton5Click(); // Transform All
    void Button2Click();    // Left All Moving Right Single
    void Button3Click();    // Right all Moving Left Single
    void mbClick();         // M
    void doDirChange();     // MR, and every show
    void BitBtn2Click();    // paste into the From side
    void BitBtn3Click();    // paste into the Into side
    void LoadintoLeftSide1Click();
    void LoadintoRightSide1Click();
    void BitBtn1Click();    // Folders
    void SpinButton1UpClick();
    void SpinButton1DownClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Side { From, Into };

    void FormCreate();
    void buildControls();
    void buildLayout();
    void buildMenus();
    void wire();

    // Sides
    // The picture, or a message naming the file that could not be read.
    LoadedFrame readPicture(const QString& path);
    bool loadSide(Side side, const QString& path);
    void takeSidePicture(Side side, const QImage& picture);
    void pasteSide(Side side);
    void loadSideFromDialog(Side side);
    bool sideEmpty(Side side) const;
    void startDrag(platform::ImageControl* source);
    bool dropPicture(platform::ImageControl* onto, const QString& sourceName);

    // Runs
    // checkall, with the overwrite test over the frame numbers first..last.
    bool checkRun(int firstToTest, int lastToTest);
    bool resizem();
    bool startRun(int kindCode);
    bool frameLoop();
    // Writes the frame at once, or queues it on writer.
    bool saveTargetFrame(const QImage& work, platform::StretchMode mode, FrameWriter* writer = nullptr);
    void cannotWrite(const QString& path);
    void atRow(int row, int rows);
    void endRun();
    void Dotransformation();
    bool TransformPair();
    void doMoving(Side moving);
    bool blendPass(int i, int count);

    // Target list and preview
    void FileListBox3DblClick();
    void updatePreviewButton();
    void selectAllTargets(bool on);
    void showf();

    FolderTrio* left_ = nullptr;
    FolderTrio* right_ = nullptr;
    FolderTrio* target_ = nullptr;

    int framesbetween = 0;
    int transkind = 0;
    int savedcounter = 0;
    int previewpos = 0;
    bool fromloaded = false;
    bool intoloaded = false;

    std::optional<platform::ui::BusyGuard> previewBusy_;
    std::optional<platform::ui::RowProgress> rowProgress_;
    int rowSteps_ = 0;        // where the bar stands by the rows done
    QElapsedTimer barShown_;  // since the bar last showed rowSteps_
    QPoint dragStart_;
};
