// The pixel movers of the main window's inner tool bar: a box of the page,
// just above and left of the mouse, nudged one pixel per click in one of eight
// directions; the box's size controls and the movers' help clip.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <array>
#include <functional>

class ImagePage;
class InformationDialog;
class PageTools;
class PaintTools;
class QCheckBox;
class QFrame;
class QSpinBox;
class QToolButton;
class QWidget;
class ToolsWindow;
namespace platform {
class ClipPlayer;
}

class PixelMovers : public QObject {
    Q_OBJECT
public:
    // Lays the eight arrows and the box's size boxes on the movers' page of
    // the tool bar; they are laid with the other pages so that the tab order
    // runs as the pages are built.
    // Clicked, an arrow chooses its mover on the Tools window of the window
    // table's slot, filled only after the arrows are laid.
    static void layArrows(QFrame* page, ToolsWindow* const& toolsWindowSlot);

    // Takes over the arrows of `page` and adds the box's buttons; the help
    // clip plays over `window`. A change of the box's size restarts the
    // outline being clicked, through `restartOutline`.
    // The help clip's notice comes from the information window of its slot
    // in the window table.
    PixelMovers(ImagePage& page, PageTools& tools, PaintTools& paintTools,
                InformationDialog* const& informationDialogSlot, QFrame* moverPage, QWidget* window,
                std::function<void()> restartOutline);

    // Commands that leave the page's tools end the mover mode before they start.
    void endMoverMode();
    // The box follows the mouse, pressed or not.
    void followMouse(int x, int y);
    // A release moves the box's pixels one step in the chosen direction.
    void moveBoxPixels();
    // The Tools window has just chosen its tool.
    void prepareForTool();
    void setBoxWidth(int width);
    void setBoxHeightStep(int step);

signals:
    // The mover mode has ended: the frame drops the floating clip and the
    // area captured last.
    void moverModeEnded();

private:
    void showFrame();
    void boxSizeChanged();
    void endMode();
    void playHelpClip();
    void stopHelpClip();
    QRect box() const;

    ImagePage& page_;
    PageTools& tools_;
    PaintTools& paintTools_;
    InformationDialog* const& informationDialog_;
    std::function<void()> restartOutline_;

    std::array<QToolButton*, 8> arrowButtons{};
    QSpinBox* boxWidthSpin = nullptr;
    QSpinBox* boxHeightSpin = nullptr;
    QToolButton* doubleBoxButton = nullptr; // "X 2"
    QToolButton* halveBoxButton = nullptr;  // "/ 2"
    QToolButton* helpClipButton = nullptr;  // "View Show"
    QCheckBox* helpClipPlaying = nullptr;   // hidden
    platform::ClipPlayer* helpClipPlayer = nullptr;

    QPoint boxOrigin_; // the point before the box's first pixel
    QImage boxBackup_;
    bool frameShown_ = false;
};
