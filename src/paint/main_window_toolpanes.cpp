// The main window's inner tool bar: three pages of buttons that twin the
// Tools window's, and the spray pane.
#include "app/main_window.h"

#include <QFrame>
#include <QSpinBox>
#include <QToolButton>

#include "app/windows.h"
#include "paint/color_tint_window.h"
#include "paint/tools_window.h"
#include "paint/pagecleanup.h"
#include "platform/imagecontrol.h"
#include "paint/toolbuttongrid.h"

namespace {

// The panes share one rectangle, starting at y 24 below the row of page buttons, so they lie on
// top of each other and are switched by showing and hiding. The filled background keeps a lower
// pane from showing through.
QFrame* toolPane(QWidget* parent, const char* name)
{
    auto* pane = new QFrame(parent);
    pane->setObjectName(QLatin1String(name));
    pane->setAutoFillBackground(true);
    pane->setGeometry(0, 24, 62, 420);
    return pane;
}

// Two columns of 30 from x 1 end at 61, just inside the 62 pixel pane.
constexpr QSize kCell(30, 24);
constexpr QPoint kOrigin(1, 1);

// The page filters below the second page's tool buttons; "Soften Light" here
// softens the page's edges (not the Tools window's light soften, which is
// "Blur Image" here) and takes the undo snapshot first, as the other filter
// buttons do.
void softenPane(QFrame* pane)
{
    std::vector<ToolButtonSpec> filters = toolButtonSpecs(
        {QStringLiteral("Blur Image"), QStringLiteral("Darken Image"), QStringLiteral("Lighten Image")});
    filters.push_back({QStringLiteral("SL"), QStringLiteral("Soften Light"), [] {
                           mainWindow->Image2->setBitmap(mainWindow->ptbox1->bitmap());
                           softenedges(true, 32);
                       }});
    filters.push_back({QStringLiteral("CW"), QStringLiteral("Clean up offwhite pixels"), [] {
                           // The window gets a copy, so the page itself is not changed by opening
                           // it.
                           colorTint->previewPicture->setBitmap(mainWindow->ptbox1->bitmap().copy());
                           colorTint->show();
                       }});
    // The 14 tool buttons of this page take seven rows of two, so the filters start at 1 + 7 * 24
    // + 4 = 173. Adding a row of tools above means raising the 7.
    layToolButtons(pane, filters, 2, kCell, QPoint(kOrigin.x(), kOrigin.y() + 7 * kCell.height() + 4));
}

} // namespace

// Must run before buildMoverControls, which looks up the mover buttons made here and reads the
// place of SpinEdit4.
void MainWindow::buildToolPanes()
{
    panelt = toolPane(paneltools, "panelt");
    paneltmore = toolPane(paneltools, "paneltmore");
    paneltmover = toolPane(paneltools, "paneltmover");
    Panel8 = toolPane(paneltools, "Panel8");

    // Only names are given, so toolButtonSpecs has to find the rest of each button by them. Keep
    // their spelling as it is, odd ones and trailing spaces included, unless the specs change too.
    std::vector<ToolButtonSpec> first = toolButtonSpecs(
        {QStringLiteral("Line"), QStringLiteral("Rounded Rectangle"), QStringLiteral("Rectangle"),
         QStringLiteral("Filled Rectangle"), QStringLiteral("Filled Round Rectangle"), QStringLiteral("Circle"),
         QStringLiteral("Filled Circle"), QStringLiteral("Pen"), QStringLiteral("Pencil"),
         QStringLiteral("Paint Brush"), QStringLiteral("Flood Fill"), QStringLiteral("Bezier Curve"),
         QStringLiteral("Polygon"), QStringLiteral("Filled Polygon"), QStringLiteral("Color Sampler"),
         QStringLiteral("Color Replacer"), QStringLiteral("Color Replacer Polygon"), QStringLiteral("Eraser"),
         QStringLiteral("Lime Green Marker")});
    // Panel8 is laid over the first page, which stays visible beneath it, so "Back" only has to
    // hide Panel8. The plain spray is selected at once, as if "Plain" had been clicked.
    first.push_back({QStringLiteral("Sp"), tr("Spray Paint"), [this] {
                         Panel8->show();
                         Panel8->raise();
                         toolsWindow->selectSpray(false);
                     }});
    first.push_back(toolButtonSpec(QStringLiteral("Clear Image")));
    layToolButtons(panelt, first, 2, kCell, kOrigin);

    layToolButtons(paneltmore,
                   toolButtonSpecs({QStringLiteral("Horizontal Gradient Fill"), QStringLiteral("Vertical Gradient Fill"),
                                    QStringLiteral("Xor Frame. Twice to replace background."),
                                    QStringLiteral("Gradient Globe"), QStringLiteral("Vertical Gradient Rectangle"),
                                    QStringLiteral("Horizontal Gradient Rectangle"), QStringLiteral("Lasso Outline"),
                                    QStringLiteral("Special Outline an Area"), QStringLiteral("Rectangle Outline"),
                                    QStringLiteral("Special Rectangle "), QStringLiteral("Capture Circular Area"),
                                    QStringLiteral("Special Outline Circlular Area"), QStringLiteral("Cut"),
                                    QStringLiteral("Replace a color with clipboard")}),
                   2, kCell, kOrigin);
    softenPane(paneltmore);

    // The arrows, the hints, the object names and the tool codes run in the same order and must be
    // changed together: index 4 is the down-left arrow, named pm5, with code 105.
    const char* arrows[] = {"→", "←", "↑", "↓", "↙", "↘", "↖", "↗"};
    const char* moverHints[] = {"Move Pixels Right",   "Move Pixels Left",      "Move Pixels Up",
                                "Move Pixels Down",    "Move Pixels Down Left", "Move Pixels Down RIght",
                                "Move Pixels Up Left", "Move Pixels Up Right"};
    for (int m = 0; m < 8; ++m) {
        QToolButton* button = makeToolButton(paneltmover, QString::fromUtf8(arrows[m]), tr(moverHints[m]));
        // buildMoverControls finds the button by this name to connect its frame display.
        button->setObjectName(QStringLiteral("pm%1").arg(m + 1));
        // Fills two columns row by row: m = 5 lands in column 1, row 2, at (31, 49). The four rows
        // end at y 97, which leaves room for the spin box at 100.
        button->setGeometry(kOrigin.x() + (m % 2) * kCell.width(), kOrigin.y() + (m / 2) * kCell.height(),
                            kCell.width(), kCell.height());
        connect(button, &QToolButton::clicked, this, [m] { toolsWindow->selectTool(101 + m); });
    }
    SpinEdit3 = new QSpinBox(paneltmover);
    SpinEdit3->setObjectName(QStringLiteral("SpinEdit3"));
    // A provisional range; buildMoverControls narrows both boxes and sets their starting values.
    SpinEdit3->setRange(1, 4000);
    SpinEdit3->setGeometry(1, 100, 60, 22);
    SpinEdit4 = new QSpinBox(paneltmover);
    SpinEdit4->setObjectName(QStringLiteral("SpinEdit4"));
    SpinEdit4->setRange(1, 4000);
    SpinEdit4->setGeometry(1, 124, 60, 22);

    const struct {
        const char* text;
        const char* hint;
        std::function<void()> action;
    } sprays[] = {
        {"Mix", "Special Spray Paint pen line size * 5 pen color", [] { toolsWindow->selectSpray(true); }},
        {"Plain", "Solid Color Spray pen line size * 5 pen color", [] { toolsWindow->selectSpray(false); }},
        {"Fancy", "Gradient Spray pen line size * 5 ", [] { toolsWindow->selectFancySpray(); }},
        {"Back", "Back to Previous Tools", [this] { Panel8->hide(); }},
    };
    int row = 0;
    for (const auto& spray : sprays) {
        QToolButton* button = makeToolButton(Panel8, tr(spray.text), tr(spray.hint));
        // The post-increment puts the four buttons at y 1, 25, 49 and 73.
        button->setGeometry(1, 1 + row++ * kCell.height(), 60, kCell.height());
        // The connection keeps its own copy of the function, so it outlives the local table.
        connect(button, &QToolButton::clicked, this, spray.action);
    }
    Panel8->hide();

    QFrame* pages[] = {panelt, paneltmore, paneltmover};
    // Pointers to the members themselves, so the loop can fill in SpeedButton21 to SpeedButton23
    // as it creates the buttons.
    QToolButton** pageButtons[] = {&SpeedButton21, &SpeedButton22, &SpeedButton23};
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = makeToolButton(paneltools, QString::number(i + 1), QString());
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(21 + i));
        button->setGeometry(1 + i * 20, 1, 20, 22);
        *pageButtons[i] = button;
        // pages is captured by value, which copies the array of pointers; a reference would dangle
        // once this method returns.
        connect(button, &QToolButton::clicked, this, [this, pages, i] {
            for (int j = 0; j < 3; ++j)
                pages[j]->setVisible(j == i);
            // An open spray pane would otherwise cover the page just chosen.
            Panel8->hide();
        });
    }
    // Leaves panelt as the page shown at the start.
    paneltmore->hide();
    paneltmover->hide();
}
