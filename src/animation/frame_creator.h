// The frame creator: pushes parts of a picture a pixel at a time with a
// rectangle or polygon brush and saves the picture as numbered frames, with a
// film strip of five saved frames that plays back and forth.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

class JpegQualityDialog;
class AnimationManager;
class ImageBrowser;
class InformationDialog;
class MainFrame;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QScrollArea;
class QSpinBox;
class QStatusBar;
class QTimer;
class QToolButton;
class QRadioButton;
class UpDown;

namespace platform {
class ClipPlayer;
class ImageControl;
class RadioGroup;
}

class FrameCreator : public QWidget {
    Q_OBJECT
public:
    // New frames go to startFolder until a hand-over or an Open names another.
    // Open reads through the image browser's picture buffer; the Animated Gif
    // Maker is the Animation Manager; Other Areas opens the browser or Paint.
    FrameCreator(MainFrame& frame, const QString& startFolder, InformationDialog* const& information,
                 ImageBrowser* const& browser, AnimationManager* const& manager,
                 JpegQualityDialog* const& jpegQuality, QWidget* parent = nullptr);

    // Series name box + frame number text + ".bmp", without folder.
    QString frameName(int N) const;

    void setDirection(int direction);
    void chooseBoxBrush();
    void choosePolygonBrush(bool blur);
    void pressOnPicture(Qt::MouseButton button, QPoint at);
    void moveOverPicture(QPoint at);
    void releaseOnPicture(Qt::MouseButton button, QPoint at);
    // True when the frame was written.
    bool saveFrame();
    bool openFrame(); // the own Open; true when a picture was loaded
    void undoCopy();
    void undo();
    void redo();
    void copyPicture();
    void pastePicture();
    void stepFrame(int by);
    void loadFilmStrip();
    void showSlotFrame(int slot);
    void startPingPong();
    void stopSlideShow();
    void showNextSlide();
    void takeSlideDelay();
    void takeFrameNumber();
    void viewShow();
    void toggleFilmStrip();
    void toggleCursorPanel();
    void animatedGifMaker();
    // Replaces the working picture; the control and its scroll area follow.
    void setPicture(const QImage& picture);
    QImage picture() const;
    // The folder (with its trailing separator) and series name new frames are saved under.
    void setFrameSeries(const QString& folder, const QString& series);
    // The full path of a picture handed over by another window; the folder,
    // series name and frame number are taken from it when the window shows.
    void setHandedPath(const QString& path);

    enum class Shape { None, Rectangle, Polygon, BlurPolygon };
    enum class RectState { Setting, Dragging, Set };
    Shape shape = Shape::None;
    RectState rectangleState = RectState::Setting;
    bool layingPoints = false;
    bool pieceReady = false; // the polygon piece follows the pointer
    QList<QPoint> points;
    QImage cleanCopy; // the picture before the guide lines
    QImage piece;
    QPoint pressPoint;
    QPoint lastPointer;
    int slot = 0;
    bool forward = true;
    bool slideStopped = true;
    int slideDelay = 400;
    bool moved = false;      // the picture changed since it was saved or loaded

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainFrame& mainFrame_;
    InformationDialog* const& informationDialog_;
    ImageBrowser* const& imageBrowser_;
    AnimationManager* const& animationManager_;
    JpegQualityDialog* const& jpegQualityDialog_;

    // Undo's one level: the picture as it was at the last brush or direction
    // choice, the last frame saved or the last picture opened here.
    QImage undoPicture_;
    QMenuBar* mainMenu = nullptr;
    QScrollArea* pictureScroller = nullptr;
    platform::ImageControl* workingImage = nullptr;
    QFrame* rectangleOutline = nullptr;         // the rectangle brush's outline
    platform::ImageControl* pieceImage = nullptr; // the polygon brush's piece
    QToolButton* boxBrushButton = nullptr;
    QToolButton* polyBrushButton = nullptr;
    QToolButton* blurBrushButton = nullptr;     // blur polygon brush
    QRadioButton* boxRadioButton = nullptr;
    QRadioButton* polyRadioButton = nullptr;
    QList<QToolButton*> directionButtons;       // ToolButton1..ToolButton8
    platform::RadioGroup* boxDirection = nullptr;
    platform::RadioGroup* polyDirection = nullptr;
    platform::RadioGroup* pieceCorner = nullptr; // the piece's corner at the pointer
    QComboBox* cursorGrowthBox = nullptr;
    QSpinBox* brushWidthBox = nullptr;
    QSpinBox* brushHeightBox = nullptr;
    QLineEdit* folderEdit = nullptr;            // folder of the frames, with its trailing separator
    QLineEdit* seriesNameEdit = nullptr;
    QSpinBox* frameNumberBox = nullptr;         // hidden: the frame number
    QLineEdit* frameNumberEdit = nullptr;       // the frame number as typed
    UpDown* frameNumberUpDown = nullptr;
    QFrame* filmStrip = nullptr;
    QFrame* cursorPanel = nullptr;
    QList<platform::ImageControl*> slotImages;  // im1..im5
    QList<QLabel*> slotFileLabels;              // lbl1..lbl5, hidden
    QList<QCheckBox*> slotPlayBoxes;            // chkpng1..chkpng5
    QSpinBox* slideDelayBox = nullptr;
    QLineEdit* slideDelayEdit = nullptr;
    UpDown* slideDelayUpDown = nullptr;
    QTimer* slideTimer = nullptr;
    QLabel* handedPathLabel = nullptr;          // hidden: a full path handed over by another window
    QFrame* showPanel = nullptr;                // "Show"
    platform::ClipPlayer* showPlayer = nullptr;
    QToolButton* viewShowButton = nullptr;
    QToolButton* openFrameButton = nullptr;
    QToolButton* saveFrameButton = nullptr;
    QToolButton* undoButton = nullptr;
    QToolButton* redoButton = nullptr;
    QToolButton* nextFrameButton = nullptr;     // ">>"
    QToolButton* previousFrameButton = nullptr; // "<<"
    QToolButton* loadFramesButton = nullptr;    // "Load Numbered Sequential Frames"
    QToolButton* pingPongButton = nullptr;
    QToolButton* stopButton = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QStatusBar* statusBar = nullptr;

    void buildMenus();
    void buildBrushPanel();
    void buildFilmStrip();
    void placeShape(QPoint topLeft, QSize size);
    void placePiece(QPoint at);
    // The Decision's question about a moved picture: true to go on.
    bool keepOrSaveMoved();
    bool loadInto(const QString& path);
    int brushWidth = 65, brushHeight = 65;
};
