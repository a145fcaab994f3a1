// The frame creator: pushes parts of a picture a pixel at a time with a
// rectangle or polygon brush and saves the picture as numbered frames, with a
// film strip of five saved frames that plays back and forth.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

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
    explicit FrameCreator(QWidget* parent = nullptr);

    QMenuBar* MainMenu1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    platform::ImageControl* Image1 = nullptr; // the working picture
    QFrame* Shape1 = nullptr;                 // the rectangle brush's outline
    platform::ImageControl* Image3 = nullptr; // the polygon brush's piece
    QToolButton* BitBtn1 = nullptr;           // rectangle brush
    QToolButton* BitBtn2 = nullptr;           // polygon brush
    QToolButton* BitBtn5 = nullptr;           // blur polygon brush
    QRadioButton* Rb1 = nullptr;
    QRadioButton* Rb2 = nullptr;
    QList<QToolButton*> ToolButtons;          // ToolButton1..ToolButton8
    platform::RadioGroup* Rg1 = nullptr;      // the rectangle's direction
    platform::RadioGroup* Rg2 = nullptr;      // the polygon's direction
    platform::RadioGroup* RgCurPos = nullptr; // the piece's corner at the pointer
    QComboBox* ComboBox1 = nullptr;           // cursor growth
    QSpinBox* SpinEdit1 = nullptr;            // brush width
    QSpinBox* SpinEdit2 = nullptr;            // brush height
    QLineEdit* targetdir = nullptr;           // folder of the frames, with its trailing separator
    QLineEdit* Edit3 = nullptr;               // series name
    QSpinBox* SpinEdit7 = nullptr;            // hidden: the frame number
    QLineEdit* Edit4 = nullptr;               // the frame number as typed
    UpDown* UpDown1 = nullptr;
    QFrame* filmpanel = nullptr;
    QFrame* sidepanel = nullptr;
    QList<platform::ImageControl*> ims;       // im1..im5
    QList<QLabel*> lbls;                      // lbl1..lbl5, hidden: the slots' file names
    QList<QCheckBox*> chkpngs;                // chkpng1..chkpng5
    QSpinBox* SpinEdit3 = nullptr;            // slide delay
    QLineEdit* Edit2 = nullptr;
    UpDown* UpDown2 = nullptr;
    QTimer* Timer2 = nullptr;
    QLabel* Label6 = nullptr;                 // hidden: a full path handed over by another window
    QFrame* Panel5 = nullptr;                 // "Show"
    platform::ClipPlayer* Animate1 = nullptr;
    QToolButton* SpeedButton5 = nullptr;      // "View Show"
    QToolButton* SpeedButton4 = nullptr;      // "Open Image Frame"
    QToolButton* savbut = nullptr;            // "Save Image Frame ..."
    QToolButton* undopaste1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;      // Redo
    QToolButton* SpeedButton2 = nullptr;      // ">>"
    QToolButton* SpeedButton3 = nullptr;      // "<<"
    QToolButton* BitBtn6 = nullptr;           // "Load Numbered Sequential Frames"
    QToolButton* Button1 = nullptr;           // "Ping Pong Frames"
    QToolButton* butstop = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // Series name box + frame number text + ".bmp", without folder.
    QString getzmname(int N) const;

    void setDirection(int direction);
    void BitBtn1Click();
    void polygonClick(bool blur);
    void Image1MouseDown(Qt::MouseButton button, QPoint at);
    void Image1MouseMove(QPoint at);
    void Image1MouseUp(Qt::MouseButton button, QPoint at);
    // True when the frame was written.
    bool savbutClick();
    bool openFrame(); // the own Open; true when a picture was loaded
    void undoCopy();
    void undopaste1Click();
    void SpeedButton1Click();
    void copyPicture();
    void pastePicture();
    void stepFrame(int by);
    void do_film();
    void slotClick(int slot);
    void Button1Click();
    void butstopClick();
    void Timer2Timer();
    void Edit2Exit();
    void Edit4Exit();
    void SpeedButton5Click();
    void toggleFilmStrip();
    void toggleCursorPanel();
    void animatedGifMaker();
    // Replaces the working picture; the control and its scroll area follow.
    void setPicture(const QImage& picture);

    enum class Shape { None, Rectangle, Polygon, BlurPolygon };
    enum class RectState { Setting, Dragging, Set };
    Shape shape = Shape::None;
    RectState rectstate = RectState::Setting;
    bool laying = false;     // polygon points are being laid
    bool brushready = false; // the polygon piece follows the pointer
    QList<QPoint> points;
    QImage cleancopy;        // the picture before the guide lines
    QImage piece;
    QPoint pressPoint;
    QPoint lastPointer;
    int slot = 0;
    bool forward = true;
    bool slidestop = true;
    int slidedelay = 400;
    bool moved = false;      // the picture changed since it was saved or loaded

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
