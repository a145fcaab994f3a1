// The tool buttons of the Tools window and their twins on the main window,
// and do_tool, which brings the main window into a clean state for a tool.
#include "paint/form3.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "app/pbook1.h"
#include "app/windows.h"
#include "paint/cappos1.h"
#include "paint/gradform1.h"
#include "paint/pagecleanup.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/toolbuttongrid.h"
#include "paint/tools/toolcodes.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"

using namespace toolcodes;

namespace {

// The page filters run under a transient tool code, so do_tool takes their
// undo snapshot, and leave no tool behind.
template <typename Filter>
void filterPage(int code, Filter filter)
{
    // The order matters: do_tool reads toolcode as well as its argument, and it copies the page
    // into Image2, so it has to run before the filter changes any pixel.
    Form3->toolcode = code;
    Form3->do_tool(code);
    filter();
    Form3->toolcode = None;
    Pbook1->ptbox1->update();
}

// These codes stand in toolcode only while a filter runs, until filterPage puts None back.
// Darkening, lightening and softening share the second one.
constexpr int kHeavySoftFocus = 161, kLightFilter = 162;

void shadePage(bool lighten)
{
    filterPage(kLightFilter, [lighten] { darklight(lighten); });
}

void softenLight()
{
    filterPage(kLightFilter, [] { Pbook1->doblend2(); });
}

struct ToolEntry {
    const char* hint;
    const char* text;
    std::function<void()> action;
};

// Built once, on the first call. The actions look up Form3 and Pbook1 when they are clicked, not
// here, so the table can be built before either window is set.
const std::vector<ToolEntry>& toolEntries()
{
    static const std::vector<ToolEntry> entries = {
        {"Eraser", "Er", [] { Form3->selectEraser(); }},
        {"Paint Brush", "Br", [] { Form3->selectTool(PaintBrush); }},
        {"Pencil", "Pc", [] { Form3->selectTool(Pencil); }},
        {"Pen", "Pn", [] { Form3->selectTool(Pen); }},
        {"Rectangle", "□", [] { Form3->selectTool(Rectangle); }},
        {"Filled Rectangle", "■", [] { Form3->selectTool(FilledRectangle); }},
        {"Rounded Rectangle", "▢", [] { Form3->selectTool(RoundRect); }},
        {"Filled Round Rectangle", "▣", [] { Form3->selectTool(FilledRoundRect); }},
        {"Line", "/", [] { Form3->selectTool(Line); }},
        {"Circle", "○", [] { Form3->selectTool(Circle); }},
        {"Filled Circle", "●", [] { Form3->selectTool(FilledCircle); }},
        {"Flood Fill", "Fl", [] { Form3->selectTool(FloodFill); }},
        {"Polygon", "Pg", [] { Form3->selectOutlineTool(Polygon); }},
        {"Filled Polygon", "FP", [] { Form3->selectOutlineTool(FilledPolygon); }},
        {"Bezier Curve", "Bz", [] { Form3->selectTool(Bezier); }},
        {"Color Sampler", "CS", [] { Form3->selectKeepingNoPress(ColorSampler); }},
        {"Color Replacer", "CR", [] { Form3->selectKeepingNoPress(ColorReplacer); }},
        {"Replace a color with clipboard", "RC", [] { Form3->selectKeepingNoPress(ClipReplace); }},
        {"Lime Green Marker", "Mk", [] { Form3->selectMarker(); }},
        {"Lasso Outline", "La", [] { Form3->selectOutlineTool(LassoOutline); }},
        {"Rectangle Outline", "RO", [] { Form3->selectOutlineTool(RectangleOutline); }},
        {"Capture Circular Area", "CC", [] { Form3->selectOutlineTool(CaptureCircle); }},
        {"Special Rectangle ", "SR", [] { Form3->selectOutlineTool(SpecialRectangle); }},
        {"Special Outline Circlular Area", "SC", [] { Form3->selectOutlineTool(SpecialCircle); }},
        {"Special Outline an Area", "SA", [] { Form3->selectOutlineTool(SpecialArea); }},
        {"Color Replacer Polygon", "RP", [] { Form3->selectEmptyingClipboard(ReplacerPolygon); }},
        {"Cut", "Ct", [] { Form3->cutout(); }},
        {"Clear Image", "Cl", [] { Form3->clearImage(); }},
        {"Gradient color", "GC", [] { Pbook1->gradientColorManager(); }},
        {"Captures an area using current clipboard as template", "Tp", [] { Form3->startTemplateCapture(); }},
        {"Horizontal Gradient Fill", "HF", [] { Form3->selectGradientTool(HorizontalGradientFill); }},
        {"Vertical Gradient Fill", "VF", [] { Form3->selectGradientTool(VerticalGradientFill); }},
        {"Horizontal Gradient Rectangle", "HR", [] { Form3->selectGradientTool(HorizontalGradientRect); }},
        {"Vertical Gradient Rectangle", "VR", [] { Form3->selectGradientTool(VerticalGradientRect); }},
        {"Gradient Frame", "Fr", [] { Form3->selectGradientTool(GradientFrame); }},
        {"Xor Frame. Twice to replace background.", "Fr", [] { Form3->selectGradientTool(GradientFrame); }},
        {"Gradient Globe", "Gl", [] { Form3->selectGradientTool(GradientGlobe); }},
        {"Darken Image", "Dk", [] { shadePage(false); }},
        {"Lighten Image", "Lt", [] { shadePage(true); }},
        {"Heavy Soft Focus Filter", "SF", [] { filterPage(kHeavySoftFocus, [] { Pbook1->doblend(); }); }},
        {"Soften Light", "SL", softenLight},
        {"Blur Image", "Bl", softenLight},
    };
    return entries;
}

} // namespace

// The hint is the key and has to match to the letter, the trailing space of "Special Rectangle "
// included. An unknown hint stops a debug build at the assertion; with assertions off it yields a
// spec without caption or action.
ToolButtonSpec toolButtonSpec(const QString& hint)
{
    for (const ToolEntry& entry : toolEntries())
        if (hint == QLatin1String(entry.hint))
            return {QString::fromUtf8(entry.text), hint, entry.action};
    Q_ASSERT_X(false, "toolButtonSpec", "unknown tool hint");
    return {};
}

// Keeps the order of the hints, so the caller's list decides the order of the buttons.
std::vector<ToolButtonSpec> toolButtonSpecs(const QStringList& hints)
{
    std::vector<ToolButtonSpec> specs;
    for (const QString& hint : hints)
        specs.push_back(toolButtonSpec(hint));
    return specs;
}

// The order of the specs is the order handed to the layout: fifteen looked-up buttons, Spray Paint
// as the sixteenth, then fifteen more, 31 in all.
void TForm3::buildToolGrid()
{
    std::vector<ToolButtonSpec> specs = toolButtonSpecs({
        QStringLiteral("Eraser"), QStringLiteral("Paint Brush"), QStringLiteral("Pencil"), QStringLiteral("Pen"),
        QStringLiteral("Rectangle"), QStringLiteral("Filled Rectangle"), QStringLiteral("Rounded Rectangle"),
        QStringLiteral("Filled Round Rectangle"), QStringLiteral("Line"), QStringLiteral("Circle"),
        QStringLiteral("Filled Circle"), QStringLiteral("Flood Fill"), QStringLiteral("Polygon"),
        QStringLiteral("Filled Polygon"), QStringLiteral("Bezier Curve")});
    // Spray Paint selects no tool by itself; it only brings up Panel8, above whatever else lies in
    // the window.
    specs.push_back({QStringLiteral("Sp"), tr("Spray Paint"), [this] {
                         Panel8->show();
                         Panel8->raise();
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

// Clears what the previous tool left behind and takes the undo snapshot. Callers set toolcode
// first, since the mover check below reads the member and not the argument. Flags that a tool
// needs, such as fancyspray or spraymix, have to be set after the call, because it resets them.
void TForm3::do_tool(int code)
{
    TPbook1* main = Pbook1;
    fancyspray = false;
    // The spray size follows the width box, a width of 10 giving 50, so a tool that changes the
    // width must do it before calling do_tool.
    main->spraysize = main->spinpen->value() * 5;
    if (isZoomSpot(code))
        main->ptbox1->unsetCursor();
    else
        main->disarmZoomSpot(); // a zoom armed but never placed gives way to the new tool
    cappos1->hide();
    main->PageControl1->setCurrentWidget(main->TabSheet1);
    // Choosing a tool already counts as a change to the page, before anything is drawn.
    main->pagemodified = true;
    pasting = false;
    main->ExtraClipboardHolders1->setChecked(false);
    main->spraymix = false;
    // Back to plain copying, so that a pen mode left by the previous tool does not carry over into
    // the next one's drawing.
    main->pagetools->canvas.setPenMode(platform::PenMode::Copy);
    main->undoptb1->setEnabled(true);
    // Leaving the zoom view as its "Off" button does keeps the page intact; the
    // view's rectangle is never stretched back over the picture.
    if (main->zoomview)
        main->zmbutoffClick();
    main->ptbox1->unsetCursor();
    main->pastepanel1->hide();
    main->panco1->show();
    main->clpmap1->move(0, 0);
    main->mask1->move(0, 0);
    main->show();
    update();
    // Band and outline belong to a selection that may be unfinished; dropping them together with
    // the press keeps the new tool from carrying on the old one's drag.
    main->pagetools->overlay->hideBand();
    main->pagetools->overlay->clearOutline();
    main->bandfresh = true;
    main->mousedown = false;
    if (main->bezboxes)
        main->remove_boxes();
    // A new curve starts with nothing placed and nothing picked, whatever state an earlier one was
    // left in.
    if (code == Bezier) {
        main->bezplaced = false;
        main->bezpick = {};
        main->bezpicked = false;
    }
    // A mover refreshes its box. With another tool a frame still standing is taken down, and the
    // flag is cleared with it so that this happens once.
    if (isMover(toolcode)) {
        main->moverBoxChanged();
    } else if (main->moverframe) {
        main->moverframe = false;
        main->pagetools->overlay->clearFrame();
    }
    if (main->Chkanimate1->isChecked())
        main->doneanim();
    // The snapshot that TForm4::pastetransparent restores from. It is taken after the zoom view
    // and a running animation have been ended, and before the new tool or filter draws.
    main->Image2->setBitmap(main->ptbox1->bitmap());
    main->unsetCursor();
    main->fadepaste = false;
    main->textblend = false;
    main->cliprotated = false;
}

void TForm3::selectTool(int code)
{
    toolcode = code;
    do_tool(code);
}

// The outline is restarted while toolcode still names the previous tool; the new code is stored
// only afterwards, in selectTool.
void TForm3::selectOutlineTool(int code)
{
    Pbook1->outlineRestart();
    selectTool(code);
}

// The system clipboard is emptied as soon as the tool is chosen, so whatever was copied earlier,
// in another program too, is gone before an area is outlined.
void TForm3::selectEmptyingClipboard(int code)
{
    QGuiApplication::clipboard()->clear();
    selectOutlineTool(code);
}

void TForm3::cutout()
{
    selectEmptyingClipboard(Cut);
}

// do_tool drops the press as well, but only after leaving the zoom view and showing the main
// window; clearing it here makes those steps run without one.
void TForm3::selectKeepingNoPress(int code)
{
    Pbook1->mousedown = false;
    selectTool(code);
}

void TForm3::selectMarker()
{
    raisePenWidth(10);
    selectKeepingNoPress(Marker);
}

// No minimum width is asked for, unlike with the marker and the sprays.
void TForm3::selectEraser()
{
    drawlinwid();
    selectTool(Eraser);
}

// Through the width box, so that the box, both windows' widths and the spray
// size never disagree.
void TForm3::raisePenWidth(int atLeast)
{
    // Only ever widens: with a minimum of 10, a width of 3 becomes 10 and one of 25 stays 25.
    penwidth = std::max(penwidth, atLeast);
    drawlinwid();
}

// The width is raised first because do_tool derives the spray size from it, and spraymix is set
// last because do_tool clears it. A plain spray leaves the random source as it was.
void TForm3::selectSpray(bool mixing)
{
    raisePenWidth(10);
    selectTool(Spray);
    if (mixing) {
        Pbook1->pagetools->random = spray::clockSeededRandom();
        Pbook1->spraymix = true;
    }
}

// Selects the same Spray code as the plain spray and is told apart by fancyspray alone, which has
// to follow selectTool since do_tool resets it.
void TForm3::selectFancySpray()
{
    raisePenWidth(10);
    selectTool(Spray);
    fancyspray = true;
    Pbook1->gradientColorManager();
    Pbook1->pagetools->random = spray::clockSeededRandom();
}

// The stretch window is brought up and its calls made before the tool is chosen, so they still run
// under the previous toolcode.
void TForm3::selectGradientTool(int code)
{
    gradform1->show();
    gradform1->setcolorstretch();
    showgrad();
    selectTool(code);
}

void TForm3::clearImage()
{
    Pbook1->clearit();
}
