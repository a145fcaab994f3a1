// The tabs' parts, the tab change, and what the rest of the frame asks of the
// Zoom tab.
#include "app/main_window.h"

#include <QAction>
#include <QFrame>
#include <QMenu>

#include "animation/methods_tab.h"
#include "animation/transfer_tab.h"
#include "animation/zoom_tab.h"
#include "app/framebuilding.h"
#include "paint/page_area.h"
#include "model/painttools.h"

// Fills the animation and scrambler tabs, and keeps the side panel, the paste panel and the Text
// menu in step with the tab in front. The remaining methods pass requests on to the Zoom tab,
// which must exist before they are called.
void MainWindow::buildTabButtons()
{
    transferTab = new TransferTab(*pageArea_, windows_.informationDialog, windows_.animationManager, windows_.frameCreator, windows_.jpegQualityDialog, animationTransferPage);
    putInTab(animationTransferPage, transferTab);
    connect(transferTab, &TransferTab::paintTabRequested, this, &MainWindow::showPaintTab);

    addScramblerTabs();

    putInTab(animationMethodsPage, new MethodsTab(windows_.animationManager, windows_.imageBrowser, animationMethodsPage));
}

// Works from the current tab alone, so it can also run when no tab has changed, as it does after
// the Text tab's htmlCopiedToPaint.
void MainWindow::tabChanged()
{
    QWidget* const tab = tabs->currentWidget();
    if (tab == paintPage) {
        sidePanel->show();
        leaveZoomView();
        // While a clip floats, the paste panel is left as it is.
        if (!paintTools_.clipFloating())
            hidePastePanel();
    } else if (tab == animationTransferPage) {
        sidePanel->show();
    } else if (tab == zoomPage) {
        sidePanel->show();
        hidePastePanel();
        zoomTab->showView();
    } else {
        sidePanel->hide();
    }
    textMenu->setEnabled(tab == textPage);
    // isHidden tells the panel's own state; isVisible would also be false while the window itself
    // is not yet shown, and would clear the tick.
    sidePanelAction->setChecked(!sidePanel->isHidden());
}

void MainWindow::showPaintTab()
{
    tabs->setCurrentWidget(paintPage);
}

void MainWindow::leaveZoomView()
{
    if (zoomTab->isViewing())
        zoomTab->leaveView();
}

void MainWindow::setZoomOnEnabled(bool enabled)
{
    zoomTab->setOnButtonEnabled(enabled);
}

void MainWindow::closeZoomForNewPage()
{
    zoomTab->closeForNewPage();
}

void MainWindow::resetZoomForNewPage()
{
    zoomTab->resetForNewPage();
}
