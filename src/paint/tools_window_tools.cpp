// The tool buttons of the Tools window and their twins on the main window,
// and prepareForTool, which brings the main window into a clean state for a tool.
#include "paint/tools_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "app/main_frame.h"
#include "app/image_page.h"
#include "model/page.h"
#include "model/painttools.h"
#include "paint/capture_box.h"
#include "paint/gradient_stretch_window.h"
#include "paint/page_area.h"
#include "paint/pagecleanup.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/toolbuttongrid.h"
#include "paint/tools/toolcodes.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"

using namespace toolcodes;

namespace {

// Passed to filterPage as tool codes, so that prepareForTool runs ahead of the filter.
// kLightFilter serves both shadePage and softenLight, because the code does not pick the filter:
// the callable handed over with it does the work.
constexpr int kHeavySoftFocus = 161, kLightFilter = 162;

// One row of the button table. hint doubles as the lookup key and is compared as Latin-1, while
// text is the caption and is read as UTF-8 because some captions are symbols. action is a plain
// function pointer, so the lambdas that fill it cannot capture anything and get the window as an
// argument at the click.
struct ToolEntry {
    const char* hint;
    const char* text;
    void (*action)(ToolsWindow& tools);
};

// Built once, on the first call, and shared by later lookups. Callers must give a hint character
// for character, so the trailing blank in "Special Rectangle " is part of its key. Two rows may
// run the same command: both frame entries select GradientFrame.
const std::vector<ToolEntry>& toolEntries()
{
    static const std::vector<ToolEntry> entries = {
        {"Eraser", "Er", [](ToolsWindow& w) { w.selectEraser(); }},
        {"Paint Brush", "Br", [](ToolsWindow& w) { w.selectTool(PaintBrush); }},
        {"Pencil", "Pc", [](ToolsWindow& w) { w.selectTool(Pencil); }},
        {"Pen", "Pn", [](ToolsWindow& w) { w.selectTool(Pen); }},
        {"Rectangle", "□", [](ToolsWindow& w) { w.selectTool(Rectangle); }},
        {"Filled Rectangle", "■", [](ToolsWindow& w) { w.selectTool(FilledRectangle); }},
        {"Rounded Rectangle", "▢", [](ToolsWindow& w) { w.selectTool(RoundRect); }},
        {"Filled Round Rectangle", "▣", [](ToolsWindow& w) { w.selectTool(FilledRoundRect); }},
        {"Line", "/", [](ToolsWindow& w) { w.selectTool(Line); }},
        {"Circle", "○", [](ToolsWindow& w) { w.selectTool(Circle); }},
        {"Filled Circle", "●", [](ToolsWindow& w) { w.selectTool(FilledCircle); }},
        {"Flood Fill", "Fl", [](ToolsWindow& w) { w.selectTool(FloodFill); }},
        {"Polygon", "Pg", [](ToolsWindow& w) { w.selectOutlineTool(Polygon); }},
        {"Filled Polygon", "FP", [](ToolsWindow& w) { w.selectOutlineTool(FilledPolygon); }},
        {"Bezier Curve", "Bz", [](ToolsWindow& w) { w.selectTool(Bezier); }},
        {"Color Sampler", "CS", [](ToolsWindow& w) { w.selectKeepingNoPress(ColorSampler); }},
        {"Color Replacer", "CR", [](ToolsWindow& w) { w.selectKeepingNoPress(ColorReplacer); }},
        {"Replace a color with clipboard", "RC", [](ToolsWindow& w) { w.selectKeepingNoPress(ClipReplace); }},
        {"Lime Green Marker", "Mk", [](ToolsWindow& w) { w.selectMarker(); }},
        {"Lasso Outline", "La", [](ToolsWindow& w) { w.selectOutlineTool(LassoOutline); }},
        {"Rectangle Outline", "RO", [](ToolsWindow& w) { w.selectOutlineTool(RectangleOutline); }},
        {"Capture Circular Area", "CC", [](ToolsWindow& w) { w.selectOutlineTool(CaptureCircle); }},
        {"Special Rectangle ", "SR", [](ToolsWindow& w) { w.selectOutlineTool(SpecialRectangle); }},
        {"Special Outline Circlular Area", "SC", [](ToolsWindow& w) { w.selectOutlineTool(SpecialCircle); }},
        {"Special Outline an Area", "SA", [](ToolsWindow& w) { w.selectOutlineTool(SpecialArea); }},
        {"Color Replacer Polygon", "RP", [](ToolsWindow& w) { w.selectEmptyingClipboard(ReplacerPolygon); }},
        {"Cut", "Ct", [](ToolsWindow& w) { w.selectCut(); }},
        {"Clear Image", "Cl", [](ToolsWindow& w) { w.clearImage(); }},
        {"Gradient color", "GC", [](ToolsWindow& w) { w.showGradientColorManager(); }},
        {"Captures an area using current clipboard as template", "Tp",
         [](ToolsWindow& w) { w.startTemplateCapture(); }},
        {"Horizontal Gradient Fill", "HF", [](ToolsWindow& w) { w.selectGradientTool(HorizontalGradientFill); }},
        {"Vertical Gradient Fill", "VF", [](ToolsWindow& w) { w.selectGradientTool(VerticalGradientFill); }},
        {"Horizontal Gradient Rectangle", "HR", [](ToolsWindow& w) { w.selectGradientTool(HorizontalGradientRect); }},
        {"Vertical Gradient Rectangle", "VR", [](ToolsWindow& w) { w.selectGradientTool(VerticalGradientRect); }},
        {"Gradient Frame", "Fr", [](ToolsWindow& w) { w.selectGradientTool(GradientFrame); }},
        {"Xor Frame. Twice to replace background.", "Fr", [](ToolsWindow& w) { w.selectGradientTool(GradientFrame); }},
        {"Gradient Globe", "Gl", [](ToolsWindow& w) { w.selectGradientTool(GradientGlobe); }},
        {"Darken Image", "Dk", [](ToolsWindow& w) { w.shadePage(false); }},
        {"Lighten Image", "Lt", [](ToolsWindow& w) { w.shadePage(true); }},
        {"Heavy Soft Focus Filter", "SF", [](ToolsWindow& w) { w.heavySoftFocus(); }},
        {"Soften Light", "SL", [](ToolsWindow& w) { w.softenLight(); }},
        {"Blur Image", "Bl", [](ToolsWindow& w) { w.softenLight(); }},
    };
    return entries;
}

} // namespace

// Finds the row with exactly this hint. The click handler keeps its own copy of reach and calls it
// only when the button is clicked, so a spec can be made before the window it acts on is
// available. An unknown hint stops a build with assertions on; with them compiled out the caller
// gets an empty spec.
ToolButtonSpec toolButtonSpec(const QString& hint, const ToolsWindowReach& reach)
{
    for (const ToolEntry& entry : toolEntries())
        if (hint == QLatin1String(entry.hint))
            return {QString::fromUtf8(entry.text), hint, [action = entry.action, reach] { action(reach()); }};
    Q_ASSERT_X(false, "toolButtonSpec", "unknown tool hint");
    return {};
}

std::vector<ToolButtonSpec> toolButtonSpecs(const QStringList& hints, const ToolsWindowReach& reach)
{
    std::vector<ToolButtonSpec> specs;
    for (const QString& hint : hints)
        specs.push_back(toolButtonSpec(hint, reach));
    return specs;
}

// The order matters: prepareForTool has the page take its undo snapshot before filter touches the
// picture, so undo returns to the unfiltered page. The filter has finished by the time the tool
// goes back to None, and the repaint comes last so that it shows the result.
void ToolsWindow::filterPage(int code, const std::function<void()>& filter)
{
    tools_.setTool(code);
    prepareForTool(code);
    filter();
    tools_.setTool(None);
    pageArea_.pageView()->update();
}

void ToolsWindow::shadePage(bool lighten)
{
    filterPage(kLightFilter, [this, lighten] { lightenOrDarkenPage(pageArea_, pageArea_.progressBar(), lighten); });
}

void ToolsWindow::heavySoftFocus()
{
    filterPage(kHeavySoftFocus, [this] { pageArea_.heavySoftFocus(); });
}

void ToolsWindow::softenLight()
{
    filterPage(kLightFilter, [this] { pageArea_.lightSoftFocus(); });
}

void ToolsWindow::buildToolGrid()
{
    const ToolsWindowReach self = [this]() -> ToolsWindow& { return *this; };
    std::vector<ToolButtonSpec> specs = toolButtonSpecs({
        QStringLiteral("Eraser"), QStringLiteral("Paint Brush"), QStringLiteral("Pencil"), QStringLiteral("Pen"),
        QStringLiteral("Rectangle"), QStringLiteral("Filled Rectangle"), QStringLiteral("Rounded Rectangle"),
        QStringLiteral("Filled Round Rectangle"), QStringLiteral("Line"), QStringLiteral("Circle"),
        QStringLiteral("Filled Circle"), QStringLiteral("Flood Fill"), QStringLiteral("Polygon"),
        QStringLiteral("Filled Polygon"), QStringLiteral("Bezier Curve")}, self);
    // Spray sits between the two runs built from the table, as the sixteenth of 31 buttons. It has
    // no table row because the click selects no tool yet: it opens sprayPanel, raised so that
    // sibling widgets do not cover it. The panel is read through this at the click, so it may be
    // created after the grid.
    specs.push_back({QStringLiteral("Sp"), tr("Spray Paint"), [this] {
                         sprayPanel->show();
                         sprayPanel->raise();
                     }});
    const std::vector<ToolButtonSpec> more = toolButtonSpecs({
        QStringLiteral("Color Sampler"), QStringLiteral("Color Replacer"),
        QStringLiteral("Replace a color with clipboard"), QStringLiteral("Lime Green Marker"),
        QStringLiteral("Lasso Outline"), QStringLiteral("Rectangle Outline"), QStringLiteral("Capture Circular Area"),
        QStringLiteral("Special Rectangle "), QStringLiteral("Special Outline Circlular Area"),
        QStringLiteral("Special Outline an Area"), QStringLiteral("Color Replacer Polygon"), QStringLiteral("Cut"),
        QStringLiteral("Clear Image"), QStringLiteral("Gradient color"),
        QStringLiteral("Captures an area using current clipboard as template")}, self);
    specs.insert(specs.end(), more.begin(), more.end());
    layToolButtons(this, specs, 4, QSize(31, 24), kToolArea.topLeft());
}

// Callers store the tool code first and then call this. It also switches off fancySpray and
// mixingSpray, so a spray variant has to set its flag after this call, whereas the pen width has
// to be settled before it.
void ToolsWindow::prepareForTool(int code)
{
    tools_.setFancySpray(false);
    // A pen width of 10 gives a spray size of 50.
    pageArea_.spraySize = tools_.penWidth() * 5;
    // ZoomSpots::arm has already marked its spot as armed when it calls this, so dropping the
    // unplaced spot for a zoom code would undo the choice just made. Other tools do give up a spot
    // that is still waiting to be placed.
    if (isZoomSpot(code))
        pageArea_.pageView()->unsetCursor();
    else
        frame_.dropUnplacedZoomSpot();
    captureBox_->hide();
    pageArea_.bringPaintTabForward();
    tools_.setClipFloating(false);
    frame_.untickHoldersItem();
    pageArea_.mixingSpray = false;
    pageArea_.pageTools->canvas.setPenMode(platform::PenMode::Copy);
    // Leaving the zoom view as its "Off" button does keeps the page intact; the
    // view's rectangle is never stretched back over the picture.
    frame_.leaveZoomView();
    pageArea_.pageView()->unsetCursor();
    frame_.hidePastePanel();
    frame_.showColorPanel();
    pageArea_.moveClipToOrigin();
    frame_.frameWindow()->show();
    update();
    // The rubber band and outline of the previous tool go, and with mouseDown false no press
    // counts as still in progress when the new tool takes over.
    pageArea_.pageTools->overlay()->hideBand();
    pageArea_.pageTools->overlay()->clearOutline();
    pageArea_.freshBand = true;
    pageArea_.mouseDown = false;
    if (pageArea_.curveHandlesShown)
        pageArea_.hideCurveHandles();
    // Choosing the curve tool, even when it is already the current one, starts a new curve with no
    // handle picked. Other tools leave these three fields as they are.
    if (code == Bezier) {
        pageArea_.curvePlaced = false;
        pageArea_.pickedHandles = {};
        pageArea_.handlePicked = false;
    }
    frame_.prepareMoversForTool();
    // The snapshot the tool's strokes go back to, with a floating clip put
    // down in it.
    pageArea_.page().change(Page::Undo::Before);
    frame_.frameWindow()->unsetCursor();
    pageArea_.fadedPaste = false;
    pageArea_.textBlend = false;
    pageArea_.clipRotated = false;
}

void ToolsWindow::selectTool(int code)
{
    tools_.setTool(code);
    prepareForTool(code);
}

void ToolsWindow::selectOutlineTool(int code)
{
    pageArea_.outlineRestart();
    selectTool(code);
}

// This empties the system clipboard as soon as the tool is chosen, so content copied in another
// program is lost too, even if the tool is then never used on the page.
void ToolsWindow::selectEmptyingClipboard(int code)
{
    QGuiApplication::clipboard()->clear();
    selectOutlineTool(code);
}

void ToolsWindow::selectCut()
{
    selectEmptyingClipboard(Cut);
}

// prepareForTool clears mouseDown as well; clearing it here means that it is already false when
// setTool stores the new code.
void ToolsWindow::selectKeepingNoPress(int code)
{
    pageArea_.mouseDown = false;
    selectTool(code);
}

void ToolsWindow::selectMarker()
{
    raisePenWidth(10);
    selectKeepingNoPress(Marker);
}

void ToolsWindow::selectEraser()
{
    showPenWidth();
    selectTool(Eraser);
}

// A lower limit, not a fixed width: with atLeast 10, a width of 4 becomes 10 and a width of 25
// stays 25. The earlier width is not remembered for the next tool.
void ToolsWindow::raisePenWidth(int atLeast)
{
    tools_.setPenWidth(std::max(tools_.penWidth(), atLeast));
}

// The width is raised first because selectTool, through prepareForTool, derives spraySize from it:
// starting at width 4, the spray size becomes 50 instead of 20.
void ToolsWindow::selectSpray(bool mixing)
{
    raisePenWidth(10);
    selectTool(Spray);
    // This must follow selectTool, whose prepareForTool call sets mixingSpray to false. The plain
    // spray relies on that reset and leaves the random source as it is.
    if (mixing) {
        pageArea_.pageTools->random = spray::clockSeededRandom();
        pageArea_.mixingSpray = true;
    }
}

void ToolsWindow::selectFancySpray()
{
    raisePenWidth(10);
    selectTool(Spray);
    // Set only now because prepareForTool, run by selectTool, has just switched it off.
    tools_.setFancySpray(true);
    showGradientColorManager();
    pageArea_.pageTools->random = spray::clockSeededRandom();
}

// gradientStretch_ refers to a slot in the window table and is read at the click, so the slot has
// to be filled by then.
void ToolsWindow::selectGradientTool(int code)
{
    gradientStretch_->show();
    gradientStretch_->updateGradientList();
    selectTool(code);
}

// Unlike the tool commands, this stores no tool code and does not go through prepareForTool; the
// whole job is left to clearPage.
void ToolsWindow::clearImage()
{
    pageArea_.clearPage();
}
