// The main window's paint-tool set-up: the page's tools and mouse routing, the
// pen re-apply timer, and leaving the zoom view.
#include "app/main_window.h"

#include <QFrame>
#include <QTabWidget>
#include <QTimer>

#include "app/windows.h"
#include "controls/zoomimage.h"
#include "paint/tools_window.h"
#include "paint/pagemouse.h"
#include "paint/pagetools.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

void MainWindow::buildPaintTools()
{
    pagetools = new PageTools(ptbox1, this);
    installPageMouse(this, ptbox1);
    // Never started: its handler is called directly wherever the pen must be re-applied.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    buildToolPanes();
    buildColorParts();
    buildClipControls();
    buildHoldPaste();
    buildHolderPanel();
    buildMoverControls();
    buildZoomSpot();
}
