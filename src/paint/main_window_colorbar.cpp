// The main window's colour bar under the page (colour box, colour grid,
// gradient strip, "L" and "R", pen width), the mouse position label and the
// colour ribbon of the side panel.
#include "app/main_window.h"

#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/windows.h"
#include "paint/colorgrid.h"
#include "paint/eventhook.h"
#include "paint/tools_window.h"
#include "paint/pagetools.h"
#include "paint/pixel_movers.h"
#include "paint/toolbuttongrid.h"
#include "paint/tools/colorbox.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"

namespace {

// The colour chosen in a colour dialog, if it was confirmed.
bool askColour(QWidget* parent, platform::TColor current, platform::TColor& chosen)
{
    // A cancelled dialog leaves chosen untouched. current is passed by value, so a caller may hand
    // in the same variable for both, as the "L" and "R" buttons do.
    QColorDialog dialog(platform::toQColor(current), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = platform::fromQColor(dialog.selectedColor());
    return true;
}

// The cast is unchecked, so callers must first have seen a mouse event type. The position is
// relative to the control that got the event and is rounded to whole pixels: (10.6, 3.2) becomes
// (11, 3).
QPoint mousePoint(QEvent* event)
{
    return static_cast<QMouseEvent*>(event)->position().toPoint();
}

} // namespace

// Places the controls from left to right at fixed positions in panelcolor, without a layout. The
// handlers read toolsWindow when an event arrives, not while the bar is built. buildSwatches
// measures against cogrid, SpeedButton11 and spinpen, so this has to run before it.
void MainWindow::buildColorBar()
{
    Image12 = new platform::ImageControl(panelcolor);
    Image12->setObjectName(QStringLiteral("Image12"));
    Image12->setToolTip(tr("Click here for more colors"));
    Image12->setGeometry(2, 0, 40, 32);
    Image12->setBitmap(platform::makeBitmap(40, 40));
    EventHook::install(Image12, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const QPoint p = mousePoint(event);
            toolsWindow->colourBoxClicked(static_cast<QMouseEvent*>(event)->button(), p.x(), p.y());
        }
    });

    cogrid = new ColorGrid(panelcolor);
    cogrid->setObjectName(QStringLiteral("cogrid"));
    cogrid->setGeometry(44, 2, 96, 28);
    // Copies both colours whichever one changed, then has the colour box redrawn. The colours
    // travel from the grid to the tools window here, not back.
    connect(cogrid, &ColorGrid::changed, this, [this] {
        toolsWindow->forecolor = cogrid->foregroundColor();
        toolsWindow->backcolor = cogrid->backgroundColor();
        toolsWindow->showColourBox();
    });

    imgrad = new platform::ImageControl(panelcolor);
    imgrad->setObjectName(QStringLiteral("imgrad"));
    imgrad->setToolTip(tr("Gradient Color Manager"));
    imgrad->setGeometry(142, 5, 117, 22);
    imgrad->setBitmap(platform::makeBitmap(117, 22));
    EventHook::install(imgrad, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease)
            gradientColorManager();
    });

    SpeedButton11 = makeToolButton(panelcolor, QStringLiteral("L"), tr("Left or draw color"));
    SpeedButton11->setObjectName(QStringLiteral("SpeedButton11"));
    SpeedButton11->setGeometry(262, 5, 20, 22);
    // "L" sets the background colour, as it always has, whatever its hint says.
    connect(SpeedButton11, &QToolButton::clicked, this, [this] {
        if (askColour(this, toolsWindow->backcolor, toolsWindow->backcolor))
            toolsWindow->showColourBox();
    });
    SpeedButton12 = makeToolButton(panelcolor, QStringLiteral("R"), tr("Right or fill color"));
    SpeedButton12->setObjectName(QStringLiteral("SpeedButton12"));
    SpeedButton12->setGeometry(284, 5, 20, 22);
    connect(SpeedButton12, &QToolButton::clicked, this, [this] {
        if (askColour(this, toolsWindow->forecolor, toolsWindow->forecolor))
            toolsWindow->showColourBox();
    });

    spinpen = new QSpinBox(panelcolor);
    spinpen->setObjectName(QStringLiteral("spinpen"));
    spinpen->setToolTip(tr("Line thickness"));
    spinpen->setRange(0, 999); // typed values above 90 are set back to 90
    spinpen->setValue(1);
    // At least 48 by 22 pixels, but larger where the style needs it: a minimum hint of 60 by 20
    // gives 60 by 22. buildSwatches reads the resulting right edge to place its own controls.
    spinpen->setGeometry(QRect(QPoint(306, 5), spinpen->minimumSizeHint().expandedTo(QSize(48, 22))));
    // Connected after setValue(1), so the starting value does not run spinpenChange.
    connect(spinpen, &QSpinBox::valueChanged, this, &MainWindow::spinpenChange);
}

// Spreads a new pen width to the box tool, the tools window, the spray and the page's canvas. A
// width of 30, for example, gives a spray size of 150.
void MainWindow::spinpenChange(int value)
{
    if (value > 90) {
        // Setting 90 emits valueChanged again, so a typed 120 runs this method a second time with
        // 90. That inner call does the work, and the outer one must return without passing 120 on.
        spinpen->setValue(90);
        return;
    }
    pixelMovers->setBoxWidth(value);
    // The spin box can change before the tools window exists. The box width above is set even
    // then, while the rest is left alone.
    if (!toolsWindow)
        return;
    toolsWindow->penwidth = value;
    spraysize = value * 5;
    toolsWindow->strokewidth = toolsWindow->penwidth;
    pagetools->canvas.setPenWidth(value);
    // Width 0 is stored like the others but not shown.
    if (value > 0)
        toolsWindow->showPenWidth();
}

// Panel1 must already have a QVBoxLayout that contains panco1: the cast gives null for another
// layout type, and setStretchFactor finds panco1 by looking through that layout.
void MainWindow::buildColorPanel()
{
    auto* column = qobject_cast<QVBoxLayout*>(Panel1->layout());
    coord1 = new QLabel(Panel1);
    coord1->setObjectName(QStringLiteral("coord1"));
    column->insertWidget(2, coord1);

    // As tall as it can be up to 220 pixels: with the hold-paste holder
    // under it the side panel has less room, and the ribbon scrolls.
    panco1->setMinimumHeight(60);
    panco1->setMaximumHeight(220);
    column->setStretchFactor(panco1, 100);
    auto* inside = new QVBoxLayout(panco1);
    inside->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(panco1);
    inside->addWidget(scroll);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    Image6 = new platform::ImageControl;
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setBitmap(colorbox::makeColorRibbon(40, 1000));
    // The scroll area does not resize its widget by default, so the ribbon needs its full size set
    // here for there to be something to scroll.
    Image6->resize(40, 1000);
    Image6->setCursor(Qt::CrossCursor);
    // Without tracking, Qt sends moves just while a button is held, and hovercolor would not
    // follow a free pointer.
    Image6->setMouseTracking(true);
    scroll->setWidget(Image6);
    EventHook::install(Image6, [this](QEvent* event) {
        if (event->type() == QEvent::MouseMove) {
            const QImage& ribbon = Image6->bitmap();
            const QPoint p = mousePoint(event);
            // While a button is held, moves keep coming from outside the control, where there is
            // no pixel to read. The last colour met on the ribbon then stays in hovercolor.
            if (ribbon.rect().contains(p))
                toolsWindow->hovercolor = platform::fromQRgb(ribbon.pixel(p));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The button is handed over without a position; the colour under the pointer has
            // already reached the tools window through the moves before.
            toolsWindow->pickFromRibbon(static_cast<QMouseEvent*>(event)->button());
        }
    });
}
