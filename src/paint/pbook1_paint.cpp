// The main window's paint-tool set-up: the page's tools and mouse routing, the
// pen re-apply timer, and leaving the zoom view.
#include "app/pbook1.h"

#include <QFrame>
#include <QTabWidget>
#include <QTimer>

#include "app/windows.h"
#include "controls/zoomimage.h"
#include "paint/form3.h"
#include "paint/gradform1.h"
#include "paint/pagemouse.h"
#include "paint/pagetools.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

void TPbook1::buildPaintTools()
{
    pagetools = new PageTools(ptbox1, this);
    installPageMouse(this, ptbox1);
    // Never started: its handler is called directly wherever the pen must be re-applied.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    buildToolPanes();
    buildColorBar();
    buildSwatches();
    buildColorPanel();
    buildClipControls();
    buildHoldPaste();
    buildHolderPanel();
    buildMoverControls();
    buildZoomSpot();
}

void TPbook1::gradientColorManager()
{
    gradform1->show();
    gradform1->repaint();
    gradform1->setcolorstretch();
    Form3->showgrad();
    Form3->Panel7->show();
    Form3->Panel7->raise();
}
