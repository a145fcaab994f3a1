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
class SegmorphAboutBox;
class TLabel3d;
struct LoadedFrame;

namespace platform {
class ImageControl;
class SpinButton;
}

class InBetweenMaker : public QWidget {
    Q_OBJECT
public:
    // Help > About opens the about box.
    explicit InBetweenMaker(SegmorphAboutBox* const& about, QWidget* parent = nullptr);

    // The folders of the left (From) and right (Into) lists and the target.
    FolderTrio* leftFolders() const { return left_; }
    FolderTrio* rightFolders() const { return right_; }
    FolderTrio* targetFolders() const { return target_; }

    // The frame number text and ".bmp"; callers put folder and series name in front.
    QString numberedFileName(int N) const;
    // Target folder + "/" + series name + frame number text + ".bmp".
    QString framePath(int counter) const;
    QString targetFolder() const;

    // The drag format of a picture dragged from one of the window's images:
    // the source control's objectName.
    static QString pictureDragFormat();

    // True lets a run go on: the frame count is set, the pictures are brought
    // to the target size and the user agreed to overwrite.
    bool checkBeforeRun();

    // --- Commands ---
    void createImages();
    void stopRun();
    void startPreview();
    void transformAll(); // between every two neighbours of the left folder
    void leftAllMovingRightSingle();
    void rightAllMovingLeftSingle();
    void memorizeFolder(); // M
    void recallFolder();   // MR, and every show
    void pasteFromSide();
    void pasteIntoSide();
    void loadIntoLeftSide();
    void loadIntoRightSide();
    void browseFolders();  // Folders
    void nextSeriesLetter();
    void previousSeriesLetter();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SegmorphAboutBox* const& segmorphAboutBox_;

    // --- Pictures ---
    platform::ImageControl* fromImage = nullptr;     // the From picture the transitions read (hidden)
    platform::ImageControl* fromThumbnail = nullptr;
    platform::ImageControl* intoImage = nullptr;     // the Into picture (hidden)
    platform::ImageControl* intoThumbnail = nullptr;
    platform::ImageControl* workImage = nullptr;     // each frame as computed (hidden)
    platform::ImageControl* targetImage = nullptr;   // each frame at the target size; previewed frames

    // --- Source folders: left (From), right (Into) ---
    QComboBox* fromDriveBox = nullptr;
    QTreeView* fromFolderTree = nullptr;
    QListWidget* fromFileList = nullptr;
    QComboBox* intoDriveBox = nullptr;
    QTreeView* intoFolderTree = nullptr;
    QListWidget* intoFileList = nullptr;
    QPushButton* pasteFromButton = nullptr; // "or Paste Frame", From side
    QPushButton* pasteIntoButton = nullptr; // "or Paste Frame", Into side

    // --- Target ---
    QComboBox* targetDriveBox = nullptr;
    QTreeView* targetFolderTree = nullptr;
    QListWidget* targetFileList = nullptr;    // the target folder's frames, several selectable
    QLabel* targetFolderLabel = nullptr;
    QLineEdit* seriesNameEdit = nullptr;
    QSpinBox* frameCounterBox = nullptr;      // number of the next frame
    QToolButton* zeroCounterButton = nullptr; // "0"
    QSpinBox* targetWidthBox = nullptr;
    QSpinBox* targetHeightBox = nullptr;
    QSpinBox* framesBetweenBox = nullptr;     // "Number of Frames to fit between"
    QComboBox* transitionKindBox = nullptr;
    QPushButton* createImagesButton = nullptr;
    QCheckBox* warnBeforeOverwriteBox = nullptr;
    QLineEdit* seriesLetterEdit = nullptr;    // series letter a..z
    platform::SpinButton* seriesLetterSpin = nullptr;
    QCheckBox* stopRequest = nullptr;         // hidden: stop request of the run under way
    QToolButton* stopButton = nullptr;        // shown while a run or the preview goes on
    TLabel3d* nextFrameLabel = nullptr;       // frame path of the next frame
    QProgressBar* frameProgressBar = nullptr; // progress within one frame
    QPushButton* previewButton = nullptr;
    QTimer* previewTimer = nullptr;           // 50 ms
    QToolButton* memorizeFolderButton = nullptr; // "M"
    QToolButton* recallFolderButton = nullptr;   // "MR"
    QPushButton* foldersButton = nullptr;
    QToolButton* transformAllButton = nullptr;   // "Auto-Fill Repeat Between All Left Side Files"
    QPushButton* leftAllMovingButton = nullptr;  // "Left All Moving Right Single"
    QPushButton* rightAllMovingButton = nullptr; // "Right all Moving Left Single"
    QStatusBar* statusBar = nullptr;

    QMenuBar* mainMenu = nullptr;
    QAction* loadIntoLeftSideAction = nullptr;
    QAction* loadIntoRightSideAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* helpAction = nullptr;
    QAction* aboutAction = nullptr;
    QMenu* targetListMenu = nullptr; // "Select &All", "&Deselect All"

    enum class Side { From, Into };

    void setStartState();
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
    // checkBeforeRun, with the overwrite test over the frame numbers first..last.
    bool checkRun(int firstToTest, int lastToTest);
    bool sizePictures();
    bool startRun(int kindCode);
    bool frameLoop();
    // Writes the frame at once, or queues it on writer.
    bool saveTargetFrame(const QImage& work, platform::StretchMode mode, FrameWriter* writer = nullptr);
    void cannotWrite(const QString& path);
    void atRow(int row, int rows);
    void endRun();
    void transformAllPairs();
    bool transformPair();
    void doMoving(Side moving);
    bool blendPass(int i, int count);

    // Target list and preview
    void showTargetFrame();
    void updatePreviewButton();
    void selectAllTargets(bool on);
    void showNextPreviewFrame();

    FolderTrio* left_ = nullptr;
    FolderTrio* right_ = nullptr;
    FolderTrio* target_ = nullptr;

    int framesBetween = 0;
    int transitionKind = 0;
    int savedCounter = 0;
    int previewPosition = 0;
    bool fromLoaded = false;
    bool intoLoaded = false;

    std::optional<platform::ui::BusyGuard> previewBusy_;
    std::optional<platform::ui::RowProgress> rowProgress_;
    int rowSteps_ = 0;        // where the bar stands by the rows done
    QElapsedTimer barShown_;  // since the bar last showed rowSteps_
    QPoint dragStart_;
};
