// The side panel's paste panel, up while a clip floats over the page: its page
// "1" moves and sizes the clip, its page "2" lays effects on it and turns it,
// and its button "3" asks for the hold-paste holder. The clip itself is the
// page's: the panel only says what the user asked of it.
#pragma once

#include <QFrame>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QToolButton;
class UpDown;

namespace platform {
class SpinButton;
}

class PastePanel : public QFrame {
    Q_OBJECT
public:
    explicit PastePanel(QWidget* parent = nullptr);

    // Page 1 or 2 shown with its button down; any other number hides both
    // pages for what the frame shows in their place.
    void showPage(int page);
    // "Drag": the clip leaves its trail on the page while it moves.
    bool keepsTrail() const;
    // The angle "Rotate Clip" turns the clip by, 0 to 360.
    int rotationAngle() const;

signals:
    void pageChosen(int page);
    void moveRequested(int dx, int dy);
    // The size, width or height correction stepped by one.
    void sizeStepped(int by);
    void widthStepped(int by);
    void heightStepped(int by);
    void initialSizeRequested();
    void halfSizeRequested();
    void doubleSizeRequested();
    void doneRequested();
    void imprintRequested(bool light);
    void dropShadowRequested();
    void text3DRequested(bool neighbours);
    void mirrorRequested();
    void embossRequested();
    void rotationRequested();

private:
    void buildPageButtons();
    void buildMovePage();
    void buildEffectsPage();
    void followTypedAngle();

    QToolButton* pastePage1Button = nullptr;
    QToolButton* pastePage2Button = nullptr;
    QToolButton* pastePage3Button = nullptr;
    QFrame* clipMovePage = nullptr;
    QFrame* clipEffectsPage = nullptr;

    QToolButton* clipInitialSizeButton = nullptr;
    QToolButton* clipLeftButton = nullptr;
    QToolButton* clipRightButton = nullptr;
    QToolButton* clipUpButton = nullptr;
    QToolButton* clipDownButton = nullptr;
    QToolButton* clipDoneButton = nullptr;
    QToolButton* clipHalfButton = nullptr;
    QToolButton* clipDoubleButton = nullptr;
    platform::SpinButton* clipSizeSpin = nullptr;
    platform::SpinButton* clipWidthSpin = nullptr;
    platform::SpinButton* clipHeightSpin = nullptr;
    platform::SpinButton* clipLeftRightSpin = nullptr; // by 10
    platform::SpinButton* clipUpDownSpin = nullptr;    // by 10
    QCheckBox* clipDragBox = nullptr;

    QToolButton* darkImprintButton = nullptr;
    QToolButton* lightImprintButton = nullptr;
    QToolButton* dropShadowButton = nullptr;
    QToolButton* text3DPlusButton = nullptr; // fine light
    QToolButton* text3DButton = nullptr;     // neighbours
    QToolButton* clipMirrorButton = nullptr;
    QToolButton* clipEmbossButton = nullptr;
    QToolButton* rotateClipButton = nullptr;
    QToolButton* rotate45Button = nullptr;
    QToolButton* rotate90Button = nullptr;
    QToolButton* rotate180Button = nullptr;
    QToolButton* rotate270Button = nullptr;
    QLineEdit* rotationAngleEdit = nullptr; // as typed
    UpDown* rotationAngleUpDown = nullptr;
    QSpinBox* rotationAngleSpin = nullptr; // hidden: the angle, 0..360
};
