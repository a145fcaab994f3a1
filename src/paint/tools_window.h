// The Tools window: a small stay-on-top palette that shows the paint-tool
// state and sets it, and the tool commands its buttons and their twins run.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/raster/tcolor.h"

class CaptureBox;
class FrameCreator;
class GradientStretchWindow;
class MainFrame;
class PageArea;
class PaintTools;
class QColorDialog;
class QFrame;
class QImage;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;
namespace platform {
class ImageControl;
}

class ToolsWindow : public QWidget {
    Q_OBJECT
public:
    // The other windows are reached through their slots in the window table,
    // filled only after this window is made.
    ToolsWindow(PaintTools& tools, MainFrame& frame, PageArea& page, FrameCreator* const& frameCreatorSlot,
                GradientStretchWindow* const& gradientStretchSlot, CaptureBox* const& captureBoxSlot,
                QWidget* parent = nullptr);

    // The state this window shows, for the windows that reach it only here.
    PaintTools& paintTools() const { return tools_; }

    // Brings the main window into a clean state for the tool just stored in
    // the tool state; code tells the zoom spots apart from the rest.
    void prepareForTool(int code);
    void loadPatternThumbs();
    // Previews the chosen pattern and makes fills use it.
    void switchToPatternFill();
    // The gradient stretch window, the gradient and the gradient tools.
    void showGradientColorManager();
    void selectCut();

    // The tool buttons, shared with the main window's twin panes: each stores
    // its code (after what the button does first) and calls prepareForTool.
    void selectTool(int code);
    void selectOutlineTool(int code);
    void selectEmptyingClipboard(int code);
    void selectKeepingNoPress(int code);  // sampler, replacers: no press in progress
    void selectMarker();
    void selectEraser();
    void raisePenWidth(int atLeast);
    void selectSpray(bool mixing);
    void selectFancySpray();
    void selectGradientTool(int code);
    void clearImage();
    // The page filters of the tool buttons.
    void shadePage(bool lighten);
    void heavySoftFocus();
    void softenLight();
    void setPenWidthPreset(int width);
    // The colour dialog for a click at (x, y) of a colour box.
    void colourBoxClicked(Qt::MouseButton button, int x, int y);
    void pickFromRibbon(Qt::MouseButton button);
    void showInstructions();
    void hideInstructions();
    // The capture template: the clipboard pasted as a template, with its
    // instructions; "OK" (closeInstructions) captures the area under it.
    void startTemplateCapture();
    void closeInstructions();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setInitialState();
    void followTools();
    void showColourBox();
    void showPenWidth();
    void showColourBoxAndPenWidth();
    void showGradient();
    void buildControls();
    void buildToolGrid();
    void buildPatternPanel();
    void buildSubPanels();
    void applyPenWidth(int value);
    void choosePattern(int number);
    void setBrushStyleButton(int style);
    // A page filter run under a transient tool code, so that prepareForTool
    // takes its undo snapshot; no tool is left behind.
    void filterPage(int code, const std::function<void()>& filter);

    PaintTools& tools_;
    MainFrame& frame_;
    PageArea& pageArea_;
    FrameCreator* const& frameCreator_;
    GradientStretchWindow* const& gradientStretch_;
    CaptureBox* const& captureBox_;
    QSpinBox* penWidthSpin = nullptr;
    platform::ImageControl* penWidthSample = nullptr;
    platform::ImageControl* colourBox = nullptr;
    QFrame* colourRibbonPanel = nullptr;
    platform::ImageControl* colourRibbon = nullptr;
    QFrame* gradientStripPanel = nullptr;
    platform::ImageControl* gradientStrip = nullptr;
    QFrame* patternPanel = nullptr;                      // fills and patterns
    QToolButton* normalFillButton = nullptr;
    QToolButton* patternBackButton = nullptr;
    QToolButton* patternHelpButton = nullptr;
    platform::ImageControl* patternThumb[16] = {};       // patternThumb1..patternThumb16
    QFrame* chosenPatternFrame = nullptr;
    platform::ImageControl* patternPreview = nullptr;    // the chosen pattern's 9 x 9 preview
    QFrame* gradientPanel = nullptr;                     // gradient tools
    QToolButton* gradientBackButton = nullptr;
    QFrame* pixelMoverPanel = nullptr;
    QToolButton* pixelMoverButton[8] = {};               // pixelMoverButton1..pixelMoverButton8
    QToolButton* pixelMoverBackButton = nullptr;
    QFrame* sprayPanel = nullptr;                        // spray variants
    QToolButton* mixingSprayButton = nullptr;
    QToolButton* plainSprayButton = nullptr;
    QToolButton* sprayBackButton = nullptr;
    QFrame* instructionsPanel = nullptr;
    QPlainTextEdit* instructionsText = nullptr;
    QToolButton* instructionsOkButton = nullptr;
    QToolButton* gradientToolsButton = nullptr;
    QToolButton* animationToolsButton = nullptr;
    QToolButton* patternsButton = nullptr;
    QToolButton* penWidth1Button = nullptr;
    QToolButton* penWidth5Button = nullptr;
    QToolButton* penWidth20Button = nullptr;
    QToolButton* penWidth30Button = nullptr;

    QColorDialog* colourDialog = nullptr;
    bool drawingBox_ = false; // guards the redraw from the paint handler
};
