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
#include "app/windows.h"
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

// The page filters run under a transient tool code, so prepareForTool takes their
// undo snapshot, and leave no tool behind.
template <typename Filter>
void filterPage(int code, Filter filter)
{
    toolsWindow->paintTools().setTool(code);
    toolsWindow->prepareForTool(code);
    filter();
    toolsWindow->paintTools().setTool(None);
    imagePage->pageView()->update();
}

constexpr int kHeavySoftFocus = 161, kLightFilter = 162;

void shadePage(bool lighten)
{
    filterPage(kLightFilter, [lighten] { lightenOrDarkenPage(*imagePage, pageArea->progressBar(), lighten); });
}

void softenLight()
{
    filterPage(kLightFilter, [] { pageArea->lightSoftFocus(); });
}

struct ToolEntry {
    const char* hint;
    const char* text;
    std::function<void()> action;
};

const std::vector<ToolEntry>& toolEntries()
{
    static const std::vector<ToolEntry> entries = {
        {"Eraser", "Er", [] { toolsWindow->selectEraser(); }},
        {"Paint Brush", "Br", [] { toolsWindow->selectTool(PaintBrush); }},
        {"Pencil", "Pc", [] { toolsWindow->selectTool(Pencil); }},
        {"Pen", "Pn", [] { toolsWindow->selectTool(Pen); }},
        {"Rectangle", "□", [] { toolsWindow->selectTool(Rectangle); }},
        {"Filled Rectangle", "■", [] { toolsWindow->selectTool(FilledRectangle); }},
        {"Rounded Rectangle", "▢", [] { toolsWindow->selectTool(RoundRect); }},
        {"Filled Round Rectangle", "▣", [] { toolsWindow->selectTool(FilledRoundRect); }},
        {"Line", "/", [] { toolsWindow->selectTool(Line); }},
        {"Circle", "○", [] { toolsWindow->selectTool(Circle); }},
        {"Filled Circle", "●", [] { toolsWindow->selectTool(FilledCircle); }},
        {"Flood Fill", "Fl", [] { toolsWindow->selectTool(FloodFill); }},
        {"Polygon", "Pg", [] { toolsWindow->selectOutlineTool(Polygon); }},
        {"Filled Polygon", "FP", [] { toolsWindow->selectOutlineTool(FilledPolygon); }},
        {"Bezier Curve", "Bz", [] { toolsWindow->selectTool(Bezier); }},
        {"Color Sampler", "CS", [] { toolsWindow->selectKeepingNoPress(ColorSampler); }},
        {"Color Replacer", "CR", [] { toolsWindow->selectKeepingNoPress(ColorReplacer); }},
        {"Replace a color with clipboard", "RC", [] { toolsWindow->selectKeepingNoPress(ClipReplace); }},
        {"Lime Green Marker", "Mk", [] { toolsWindow->selectMarker(); }},
        {"Lasso Outline", "La", [] { toolsWindow->selectOutlineTool(LassoOutline); }},
        {"Rectangle Outline", "RO", [] { toolsWindow->selectOutlineTool(RectangleOutline); }},
        {"Capture Circular Area", "CC", [] { toolsWindow->selectOutlineTool(CaptureCircle); }},
        {"Special Rectangle ", "SR", [] { toolsWindow->selectOutlineTool(SpecialRectangle); }},
        {"Special Outline Circlular Area", "SC", [] { toolsWindow->selectOutlineTool(SpecialCircle); }},
        {"Special Outline an Area", "SA", [] { toolsWindow->selectOutlineTool(SpecialArea); }},
        {"Color Replacer Polygon", "RP", [] { toolsWindow->selectEmptyingClipboard(ReplacerPolygon); }},
        {"Cut", "Ct", [] { toolsWindow->selectCut(); }},
        {"Clear Image", "Cl", [] { toolsWindow->clearImage(); }},
        {"Gradient color", "GC", [] { toolsWindow->showGradientColorManager(); }},
        {"Captures an area using current clipboard as template", "Tp", [] { toolsWindow->startTemplateCapture(); }},
        {"Horizontal Gradient Fill", "HF", [] { toolsWindow->selectGradientTool(HorizontalGradientFill); }},
        {"Vertical Gradient Fill", "VF", [] { toolsWindow->selectGradientTool(VerticalGradientFill); }},
        {"Horizontal Gradient Rectangle", "HR", [] { toolsWindow->selectGradientTool(HorizontalGradientRect); }},
        {"Vertical Gradient Rectangle", "VR", [] { toolsWindow->selectGradientTool(VerticalGradientRect); }},
        {"Gradient Frame", "Fr", [] { toolsWindow->selectGradientTool(GradientFrame); }},
        {"Xor Frame. Twice to replace background.", "Fr", [] { toolsWindow->selectGradientTool(GradientFrame); }},
        {"Gradient Globe", "Gl", [] { toolsWindow->selectGradientTool(GradientGlobe); }},
        {"Darken Image", "Dk", [] { shadePage(false); }},
        {"Lighten Image", "Lt", [] { shadePage(true); }},
        {"Heavy Soft Focus Filter", "SF", [] { filterPage(kHeavySoftFocus, [] { pageArea->heavySoftFocus(); }); }},
        {"Soften Light", "SL", softenLight},
        {"Blur Image", "Bl", softenLight},
    };
    return entries;
}

} // namespace

ToolButtonSpec toolButtonSpec(const QString& hint)
{
    for (const ToolEntry& entry : toolEntries())
        if (hint == QLatin1String(entry.hint))
            return {QString::fromUtf8(entry.text), hint, entry.action};
    Q_ASSERT_X(false, "toolButtonSpec", "unknown tool hint");
    return {};
}

std::vector<ToolButtonSpec> toolButtonSpecs(const QStringList& hints)
{
    std::vector<ToolButtonSpec> specs;
    for (const QString& hint : hints)
        specs.push_back(toolButtonSpec(hint));
    return specs;
}

void ToolsWindow::buildToolGrid()
{
    std::vector<ToolButtonSpec> specs = toolButtonSpecs({
        QStringLiteral("Eraser"), QStringLiteral("Paint Brush"), QStringLiteral("Pencil"), QStringLiteral("Pen"),
        QStringLiteral("Rectangle"), QStringLiteral("Filled Rectangle"), QStringLiteral("Rounded Rectangle"),
        QStringLiteral("Filled Round Rectangle"), QStringLiteral("Line"), QStringLiteral("Circle"),
        QStringLiteral("Filled Circle"), QStringLiteral("Flood Fill"), QStringLiteral("Polygon"),
        QStringLiteral("Filled Polygon"), QStringLiteral("Bezier Curve")});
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
        QStringLiteral("Captures an area using current clipboard as template")});
    specs.insert(specs.end(), more.begin(), more.end());
    layToolButtons(this, specs, 4, QSize(31, 24), kToolArea.topLeft());
}

void ToolsWindow::prepareForTool(int code)
{
    tools_.setFancySpray(false);
    pageArea->spraySize = tools_.penWidth() * 5;
    if (isZoomSpot(code))
        imagePage->pageView()->unsetCursor();
    else
        mainFrame->dropUnplacedZoomSpot();
    captureBox->hide();
    pageArea->bringPaintTabForward();
    tools_.setClipFloating(false);
    mainFrame->untickHoldersItem();
    pageArea->mixingSpray = false;
    pageArea->pageTools->canvas.setPenMode(platform::PenMode::Copy);
    // Leaving the zoom view as its "Off" button does keeps the page intact; the
    // view's rectangle is never stretched back over the picture.
    mainFrame->leaveZoomView();
    imagePage->pageView()->unsetCursor();
    mainFrame->hidePastePanel();
    mainFrame->showColorPanel();
    pageArea->moveClipToOrigin();
    mainFrame->frameWindow()->show();
    update();
    pageArea->pageTools->overlay()->hideBand();
    pageArea->pageTools->overlay()->clearOutline();
    pageArea->freshBand = true;
    pageArea->mouseDown = false;
    if (pageArea->curveHandlesShown)
        pageArea->hideCurveHandles();
    if (code == Bezier) {
        pageArea->curvePlaced = false;
        pageArea->pickedHandles = {};
        pageArea->handlePicked = false;
    }
    mainFrame->prepareMoversForTool();
    // The snapshot the tool's strokes go back to, with a floating clip put
    // down in it.
    imagePage->page().change(Page::Undo::Before);
    mainFrame->frameWindow()->unsetCursor();
    pageArea->fadedPaste = false;
    pageArea->textBlend = false;
    pageArea->clipRotated = false;
}

void ToolsWindow::selectTool(int code)
{
    tools_.setTool(code);
    prepareForTool(code);
}

void ToolsWindow::selectOutlineTool(int code)
{
    pageArea->outlineRestart();
    selectTool(code);
}

void ToolsWindow::selectEmptyingClipboard(int code)
{
    QGuiApplication::clipboard()->clear();
    selectOutlineTool(code);
}

void ToolsWindow::selectCut()
{
    selectEmptyingClipboard(Cut);
}

void ToolsWindow::selectKeepingNoPress(int code)
{
    pageArea->mouseDown = false;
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

void ToolsWindow::raisePenWidth(int atLeast)
{
    tools_.setPenWidth(std::max(tools_.penWidth(), atLeast));
}

void ToolsWindow::selectSpray(bool mixing)
{
    raisePenWidth(10);
    selectTool(Spray);
    if (mixing) {
        pageArea->pageTools->random = spray::clockSeededRandom();
        pageArea->mixingSpray = true;
    }
}

void ToolsWindow::selectFancySpray()
{
    raisePenWidth(10);
    selectTool(Spray);
    tools_.setFancySpray(true);
    showGradientColorManager();
    pageArea->pageTools->random = spray::clockSeededRandom();
}

void ToolsWindow::selectGradientTool(int code)
{
    gradientStretch->show();
    gradientStretch->updateGradientList();
    selectTool(code);
}

void ToolsWindow::clearImage()
{
    pageArea->clearPage();
}
