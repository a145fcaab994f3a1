// The Tools window: a small stay-on-top palette holding the paint-tool state
// that the page's mouse handlers read on every stroke.
#pragma once

#include <QWidget>
#include "platform/raster/tcolor.h"

class QColorDialog;
class QFrame;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;
namespace platform {
class ImageControl;
class LineListBox;
}

class ToolsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolsWindow(QWidget* parent = nullptr);

    platform::TColor forecolor = platform::colors::black; // pen, left mouse button
    platform::TColor backcolor = platform::colors::white; // brush, right mouse button
    int penwidth = 1;
    int toolcode = 0;
    bool pasting = false;  // a floating clip lies on the page
    int brushstyle = 0;    // 0 solid, 1 clear, 2..7 hatches
    int strokewidth = 1;   // the page pen's width while the mouse moves
    bool fancyspray = false;
    bool hatchmode = true;    // fills use brushstyle ...
    bool patternmode = false; // ... or the pattern bitmap patbox1
    platform::TColor hovercolor = platform::colors::white;
    QString programfolder;

    QSpinBox* SpinEdit1 = nullptr;             // pen width
    platform::ImageControl* paintbox1 = nullptr; // pen width sample
    platform::ImageControl* Image1 = nullptr;    // colour box
    QFrame* Panel4 = nullptr;
    platform::ImageControl* Image3 = nullptr;    // colour ribbon
    QFrame* Panel6 = nullptr;
    platform::ImageControl* Image4 = nullptr;    // gradient strip
    platform::LineListBox* ListBox1 = nullptr;   // gradient colours, hidden
    QFrame* Panel3 = nullptr;                    // fills and patterns
    QToolButton* BitBtn33 = nullptr;
    QToolButton* backpatbut1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    platform::ImageControl* Bp[16] = {};         // Bp1..Bp16
    QFrame* Shape1 = nullptr;
    platform::ImageControl* patbox1 = nullptr;   // the chosen pattern
    platform::ImageControl* Image2 = nullptr;    // its 9 x 9 preview
    QFrame* Panel7 = nullptr;                    // gradient tools
    QToolButton* BitBtn22 = nullptr;
    QFrame* pmoverpanel1 = nullptr;              // pixel movers
    QToolButton* pm[8] = {};                     // pm1..pm8
    QToolButton* BitBtn44 = nullptr;
    QFrame* Panel8 = nullptr;                    // spray variants
    QToolButton* mixbut1 = nullptr;
    QToolButton* plainbut1 = nullptr;
    QToolButton* Bitbtn27 = nullptr;
    QFrame* Panel9 = nullptr;                    // instructions
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* BitBtn24 = nullptr;
    QToolButton* ToolButton1 = nullptr;          // "Gradient Tools"
    QToolButton* ToolButton2 = nullptr;          // "Animation Tools"
    QToolButton* ToolButton3 = nullptr;          // "Patterns"
    QToolButton* SpeedButton1 = nullptr;         // pen width presets 1, 5, 20, 30
    QToolButton* SpeedButton32 = nullptr;
    QToolButton* SpeedButton33 = nullptr;
    QToolButton* SpeedButton34 = nullptr;

    // Brings the main window into a clean state for the tool just stored in
    // toolcode; code tells the zoom spots apart from the rest.
    void do_tool(int code);
    void showcfcb();
    void drawlinwid();
    void do_colbox();
    void show_pats();
    void draw_patternbox();
    void showgrad();
    void cutout();
    // The gradient colour list as colours.
    QList<platform::TColor> gradientColours() const;

    // The tool buttons, shared with the main window's twin panes: each stores
    // its code (after what the button does first) and calls do_tool.
    void selectTool(int code);
    void selectOutlineTool(int code);
    void selectEmptyingClipboard(int code);
    void selectKeepingNoPress(int code);  // sampler, replacers: mousedown := 0
    void selectMarker();
    void selectEraser();
    void raisePenWidth(int atLeast);
    void selectSpray(bool mixing);
    void selectFancySpray();
    void selectGradientTool(int code);
    void clearImage();
    void setPenWidthPreset(int width);
    // The colour dialog for a click at (x, y) of a colour box.
    void colourBoxClicked(Qt::MouseButton button, int x, int y);
    void pickFromRibbon(Qt::MouseButton button);
    void showInstructions();
    void hideInstructions();
    // The capture template: the clipboard pasted as a template, with its
    // instructions; "OK" (BitBtn24Click) captures the area under it.
    void startTemplateCapture();
    void BitBtn24Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void buildControls();
    void buildToolGrid();
    void buildPatternPanel();
    void buildSubPanels();
    void SpinEdit1Change(int value);
    void choosePattern(int number);
    void setBrushStyleButton(int style);

    QColorDialog* ColorDialog1 = nullptr;
    bool drawingBox_ = false; // guards the redraw from the paint handler
};
