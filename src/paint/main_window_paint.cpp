// The main window's paint-tool set-up: the page's tools and mouse routing, the
// pen re-apply timer, and leaving the zoom view.
#include "app/main_window.h"

#include <QBoxLayout>
#include <QFrame>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/windows.h"
#include "controls/zoomimage.h"
#include "paint/tools_window.h"
#include "paint/pagemouse.h"
#include "paint/pagetools.h"
#include "paint/pixel_movers.h"
#include "paint/tool_panes.h"
#include "paint/zoom_spots.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

// The order matters: buildMovers uses pagetools and the mover page of toolPanes, and
// buildZoomSpots takes a reference to the pixelMovers that buildMovers creates.
void MainWindow::buildPaintTools()
{
    pagetools = new PageTools(ptbox1, this);
    installPageMouse(this, ptbox1);
    // Never started: its handler is called directly wherever the pen must be re-applied.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    toolPanes = named(new ToolPanes(*this, innerToolBar), "toolPanes");
    buildColorParts();
    buildFloatingClip();
    buildHoldPaste();
    buildHolderPanel();
    buildMovers();
    buildZoomSpots();
}

void MainWindow::buildMovers()
{
    // outlineRestart is handed over as a callback, so PixelMovers can restart the outline without
    // calling the main window's method by name.
    pixelMovers = named(new PixelMovers(*this, *pagetools, toolPanes->moverPage(), this, [this] { outlineRestart(); }),
                        "pixelMovers");
    // The main window drops its own mask, clip and morph images when the movers report the end of
    // their mode, whichever way it ended.
    connect(pixelMovers, &PixelMovers::moverModeEnded, this, [this] {
        mask1->clear();
        clpmap1->clear();
        morfimage1 = QImage();
    });
    connect(tabs, &PageControl::currentChanged, pixelMovers, &PixelMovers::endMoverMode);
    // Connected to pressed, which a button emits before clicked, so the mode ends before the
    // command itself starts.
    for (QToolButton* button : {pasteButton, copyPageButton, pasteFromFileButton, printButton, imageFaderButton,
                                animationManagerButton, imageBrowserButton, pasteToFileButton})
        connect(button, &QToolButton::pressed, pixelMovers, &PixelMovers::endMoverMode);
}

void MainWindow::buildZoomSpots()
{
    zoomSpots = named(new ZoomSpots(*this, *pagetools, *pixelMovers, sidePanelColumn), "zoomSpots");
    // The cast gives null when the column has no box layout; the widget is then simply not added
    // to one.
    if (auto* column = qobject_cast<QBoxLayout*>(sidePanelColumn->layout()))
        column->addWidget(zoomSpots);
    // armed and finished are a pair: the zoom controls and the button disabled here stay so until
    // finished turns them on again, so a second spot can't be started from the button meanwhile.
    connect(zoomSpots, &ZoomSpots::armed, this, [this](int code) {
        setZoomOnEnabled(false);
        set_t(code);
        zoomAreaButton->setEnabled(false);
    });
    connect(zoomSpots, &ZoomSpots::finished, this, [this] {
        zoomAreaButton->setEnabled(true);
        setZoomOnEnabled(true);
    });
    // Once a spot is applied the page has changed, and redo is no longer offered.
    connect(zoomSpots, &ZoomSpots::applied, this, [this] { redoButton->setEnabled(false); });
    connect(zoomAreaButton, &QToolButton::clicked, this, [this] {
        sidePanel->show();
        zoomSpots->offerMagnifications(zoomAreaButton);
    });
}

// Forwards without a null test, as prepareMoversForTool does, so buildPaintTools must have run
// before either is called.
void MainWindow::dropUnplacedZoomSpot()
{
    zoomSpots->dropUnplacedSpot();
}

void MainWindow::prepareMoversForTool()
{
    pixelMovers->prepareForTool();
}
