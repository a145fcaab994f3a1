// The main window's paint-tool set-up: the tool panes, colour parts, holders,
// pixel movers and zoom spots around the page.
#include "app/main_window.h"

#include <QBoxLayout>
#include <QFrame>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "controls/zoomimage.h"
#include "paint/page_area.h"
#include "paint/tools_window.h"
#include "paint/pagetools.h"
#include "paint/pixel_movers.h"
#include "paint/tool_panes.h"
#include "paint/zoom_spots.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

// Builds the paint tools in the order they need each other: the tool panes first, since the pixel
// movers are given a page from them, and the movers before the zoom spots, which take a reference
// to them. The rest of the set-up ties these parts to the tabs, the toolbar and the Zoom tab by
// signals. The last two methods pass requests on to the movers and spots, so they may be called
// only once this has run.
void MainWindow::buildPaintTools()
{
    toolPanes = named(new ToolPanes(*pageArea_, windows_.toolsWindow, windows_.colorTint, innerToolBar), "toolPanes");
    buildColorParts();
    buildHoldPaste();
    buildHolderPanel();
    buildMovers();
    buildZoomSpots();
}

void MainWindow::buildMovers()
{
    pixelMovers = named(new PixelMovers(*pageArea_, *pageArea_->pageTools, paintTools_, windows_.informationDialog,
                                        toolPanes->moverPage(), this, [this] { pageArea_->outlineRestart(); }),
                        "pixelMovers");
    connect(pixelMovers, &PixelMovers::moverModeEnded, pageArea_, &PageArea::dropClipPictures);
    // This fires at each tab change, in mover mode or not, so endMoverMode has to bear being
    // called when there is nothing to end.
    connect(tabs, &PageControl::currentChanged, pixelMovers, &PixelMovers::endMoverMode);
    // A button sends pressed before clicked, so mover mode has ended by the time the button's own
    // command runs. On clicked, the order would hang on which connection was made first.
    for (QToolButton* button : {pasteButton, copyPageButton, pasteFromFileButton, printButton, imageFaderButton,
                                animationManagerButton, imageBrowserButton, pasteToFileButton})
        connect(button, &QToolButton::pressed, pixelMovers, &PixelMovers::endMoverMode);
}

void MainWindow::buildZoomSpots()
{
    zoomSpots = named(new ZoomSpots(*pageArea_, *pageArea_->pageTools, paintTools_, *pixelMovers, windows_.toolsWindow,
                                    windows_.informationDialog, sidePanelColumn),
                      "zoomSpots");
    // With any other kind of layout the cast gives null, and the spots are not added to it.
    if (auto* column = qobject_cast<QBoxLayout*>(sidePanelColumn->layout()))
        column->addWidget(zoomSpots);
    // From armed until finished, the Zoom tab's on button and the zoom area button are both off,
    // so the button can't offer a second spot meanwhile. Each armed needs its finished, or both
    // stay off.
    connect(zoomSpots, &ZoomSpots::armed, this, [this](int code) {
        setZoomOnEnabled(false);
        pageArea_->setPenForTool(code);
        zoomAreaButton->setEnabled(false);
    });
    connect(zoomSpots, &ZoomSpots::finished, this, [this] {
        zoomAreaButton->setEnabled(true);
        setZoomOnEnabled(true);
    });
    // Redo is turned off directly here; the page's redoAvailable signal can turn it on again.
    connect(zoomSpots, &ZoomSpots::applied, this, [this] { redoButton->setEnabled(false); });
    connect(zoomAreaButton, &QToolButton::clicked, this, [this] {
        sidePanel->show();
        zoomSpots->offerMagnifications(zoomAreaButton);
    });
}

void MainWindow::dropUnplacedZoomSpot()
{
    zoomSpots->dropUnplacedSpot();
}

void MainWindow::prepareMoversForTool()
{
    pixelMovers->prepareForTool();
}
