/*
 * Builds four overlapping panes of tool buttons and the three numbered buttons that turn the first
 * three. The constructor makes everything and connects the clicks; after that, page clicks go
 * through showPage and tool clicks go to the Tools window. The window pointers are held as
 * references to the caller's variables, so those variables must outlive this object and be filled
 * before a button that uses them is clicked. fitPages measures the buttons already laid, so it has
 * to run after the last one is added.
 */
#include "paint/tool_panes.h"

#include <QFrame>
#include <QToolButton>
#include <algorithm>

#include "app/image_page.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "paint/color_tint_window.h"
#include "paint/pagecleanup.h"
#include "paint/pixel_movers.h"
#include "paint/toolbuttongrid.h"
#include "paint/tools_window.h"
#include "platform/imagecontrol.h"

namespace {

// The panes share one rectangle below the row of page buttons, and the filled background stops a
// lower pane from showing through an upper one. The height of 420 holds only until fitPages runs.
QFrame* toolPage(QWidget* parent, const char* name)
{
    auto* pane = new QFrame(parent);
    pane->setObjectName(QLatin1String(name));
    pane->setAutoFillBackground(true);
    pane->setGeometry(0, 24, 62, 420);
    return pane;
}

// Two columns of 30 starting at x = 1 end at 61, just inside the pane's width of 62.
constexpr QSize kCell(30, 24);
constexpr QPoint kOrigin(1, 1);

} // namespace

ToolPanes::ToolPanes(PageArea& page, ToolsWindow* const& toolsWindowSlot, ColorTintWindow* const& colorTintSlot,
                     QFrame* bar)
    : QObject(bar), page_(page), toolsWindow_(toolsWindowSlot), colorTint_(colorTintSlot)
{
    // Reads the slot at each call. Copying the pointer here would keep whatever it held during
    // construction, before the window exists.
    const ToolsWindowReach tools = [this]() -> ToolsWindow& { return *toolsWindow_; };
    drawingToolsPage = toolPage(bar, "drawingToolsPage");
    moreToolsPage = toolPage(bar, "moreToolsPage");
    pixelMoversPage = toolPage(bar, "pixelMoversPage");
    sprayPane = toolPage(bar, "sprayPane");

    std::vector<ToolButtonSpec> first = toolButtonSpecs(
        {QStringLiteral("Line"), QStringLiteral("Rounded Rectangle"), QStringLiteral("Rectangle"),
         QStringLiteral("Filled Rectangle"), QStringLiteral("Filled Round Rectangle"), QStringLiteral("Circle"),
         QStringLiteral("Filled Circle"), QStringLiteral("Pen"), QStringLiteral("Pencil"),
         QStringLiteral("Paint Brush"), QStringLiteral("Flood Fill"), QStringLiteral("Bezier Curve"),
         QStringLiteral("Polygon"), QStringLiteral("Filled Polygon"), QStringLiteral("Color Sampler"),
         QStringLiteral("Color Replacer"), QStringLiteral("Color Replacer Polygon"), QStringLiteral("Eraser"),
         QStringLiteral("Lime Green Marker")},
        tools);
    // The spray pane covers the page it is opened from, so it must be raised as well as shown. The
    // click also selects the same spray as the "Plain" button, so a spray is chosen even if
    // nothing on the pane is clicked.
    first.push_back({QStringLiteral("Sp"), tr("Spray Paint"), [this] {
                         sprayPane->show();
                         sprayPane->raise();
                         toolsWindow_->selectSpray(false);
                     }});
    first.push_back(toolButtonSpec(QStringLiteral("Clear Image"), tools));
    layToolButtons(drawingToolsPage, first, 2, kCell, kOrigin);

    layToolButtons(moreToolsPage,
                   toolButtonSpecs({QStringLiteral("Horizontal Gradient Fill"), QStringLiteral("Vertical Gradient Fill"),
                                    QStringLiteral("Xor Frame. Twice to replace background."),
                                    QStringLiteral("Gradient Globe"), QStringLiteral("Vertical Gradient Rectangle"),
                                    QStringLiteral("Horizontal Gradient Rectangle"), QStringLiteral("Lasso Outline"),
                                    QStringLiteral("Special Outline an Area"), QStringLiteral("Rectangle Outline"),
                                    QStringLiteral("Special Rectangle "), QStringLiteral("Capture Circular Area"),
                                    QStringLiteral("Special Outline Circlular Area"), QStringLiteral("Cut"),
                                    QStringLiteral("Replace a color with clipboard")},
                                   tools),
                   2, kCell, kOrigin);
    layFilterButtons(tools);

    PixelMovers::layArrows(pixelMoversPage, toolsWindow_);

    // "Back" only hides the pane: the page beneath appears again and the selected tool is not
    // touched.
    const struct {
        const char* text;
        const char* hint;
        std::function<void()> action;
    } sprays[] = {
        {"Mix", "Special Spray Paint pen line size * 5 pen color", [this] { toolsWindow_->selectSpray(true); }},
        {"Plain", "Solid Color Spray pen line size * 5 pen color", [this] { toolsWindow_->selectSpray(false); }},
        {"Fancy", "Gradient Spray pen line size * 5 ", [this] { toolsWindow_->selectFancySpray(); }},
        {"Back", "Back to Previous Tools", [this] { sprayPane->hide(); }},
    };
    int row = 0;
    for (const auto& spray : sprays) {
        QToolButton* button = makeToolButton(sprayPane, tr(spray.text), tr(spray.hint));
        // The buttons stack at y = 1, 25, 49 and 73, each as wide as the two columns of the other
        // panes together.
        button->setGeometry(1, 1 + row++ * kCell.height(), 60, kCell.height());
        connect(button, &QToolButton::clicked, this, spray.action);
    }
    sprayPane->hide();

    // Each entry carries the address of the member to fill, so one loop can both make the buttons
    // and store them. The order must match the array in showPage, because the loop index becomes
    // the page index.
    const struct {
        QToolButton** button;
        const char* name;
        const char* hint;
    } pageButtons[] = {{&drawingToolsPageButton, "drawingToolsPageButton", "Drawing tools"},
                       {&moreToolsPageButton, "moreToolsPageButton", "More tools"},
                       {&pixelMoversPageButton, "pixelMoversPageButton", "Pixel movers"}};
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = makeToolButton(bar, QString::number(i + 1), tr(pageButtons[i].hint));
        button->setObjectName(QLatin1String(pageButtons[i].name));
        button->setGeometry(1 + i * 20, 1, 20, 22);
        *pageButtons[i].button = button;
        // The index is captured by value; a reference would dangle once the loop has ended.
        connect(button, &QToolButton::clicked, this, [this, i] { showPage(i); });
    }
    // A child that is not hidden explicitly appears together with its parent, so these calls leave
    // the first page as the one to open with.
    moreToolsPage->hide();
    pixelMoversPage->hide();
}

// The page filters below the second page's tool buttons; "Soften Light" here
// softens the page's edges (not the Tools window's light soften, which is
// "Blur Image" here) and takes the undo snapshot first, as the other filter
// buttons do.
void ToolPanes::layFilterButtons(const ToolsWindowReach& tools)
{
    std::vector<ToolButtonSpec> filters = toolButtonSpecs(
        {QStringLiteral("Blur Image"), QStringLiteral("Darken Image"), QStringLiteral("Lighten Image")}, tools);
    // The lambda runs at the click, so the undo step is recorded for the page as it is then,
    // before the softening alters it.
    filters.push_back({QStringLiteral("SL"), QStringLiteral("Soften Light"), [this] {
                           page_.page().change(Page::Undo::Before);
                           softenPageEdges(page_, page_.progressBar(), 32);
                       }});
    filters.push_back({QStringLiteral("CW"), QStringLiteral("Clean up offwhite pixels"), [this] {
                           // The preview is handed a copy of the picture, taken at the click,
                           // rather than the page's own.
                           colorTint_->showPreview(page_.picture().copy());
                           colorTint_->show();
                       }});
    // The 14 tool buttons above fill 7 rows of two, so the filters start at y = 1 + 7 * 24 + 4 =
    // 173. Adding a row of tools means raising the 7, or the two grids overlap.
    layToolButtons(moreToolsPage, filters, 2, kCell, QPoint(kOrigin.x(), kOrigin.y() + 7 * kCell.height() + 4));
}

// An index outside 0 to 2 would hide all three pages. The spray pane is hidden too, since it could
// otherwise cover the page just chosen.
void ToolPanes::showPage(int index)
{
    QFrame* pages[] = {drawingToolsPage, moreToolsPage, pixelMoversPage};
    for (int j = 0; j < 3; ++j)
        pages[j]->setVisible(j == index);
    sprayPane->hide();
}

int ToolPanes::fitPages()
{
    int bottom = 0;
    for (QFrame* pane : {drawingToolsPage, moreToolsPage, pixelMoversPage, sprayPane}) {
        // bottom() is the last row a child covers, so adding 2 leaves one free row below it. The
        // spray pane's last button ends at row 96, which gives a height of 98.
        pane->resize(pane->width(), pane->childrenRect().bottom() + 2);
        // Hidden panes keep their geometry and count as well. The result is in the bar's
        // coordinates: the spray pane, 98 high from y = 24, contributes 122.
        bottom = std::max(bottom, pane->geometry().bottom() + 1);
    }
    return bottom;
}
