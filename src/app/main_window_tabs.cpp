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
#include "app/windows.h"
#include "paint/tools_window.h"

void MainWindow::buildTabButtons()
{
    transferTab = new TransferTab(*this, TabSheet2);
    putInTab(TabSheet2, transferTab);
    connect(transferTab, &TransferTab::paintTabRequested, this, [this] { PageControl1->setCurrentWidget(TabSheet1); });

    addScramblerTabs();

    putInTab(TabSheet7, new MethodsTab(TabSheet7));

    connect(PageControl1, &PageControl::currentChanged, this, &MainWindow::PageControl1Change);
}

void MainWindow::PageControl1Change()
{
    QWidget* const tab = PageControl1->currentWidget();
    if (tab == TabSheet1) {
        CoolBar1->show();
        leaveZoomView();
        if (!(toolsWindow && toolsWindow->pasting))
            hidePastePanel();
    } else if (tab == TabSheet2) {
        CoolBar1->show();
    } else if (tab == TabSheet3) {
        CoolBar1->show();
        hidePastePanel();
        zoomTab->showView();
    } else {
        CoolBar1->hide();
    }
    TextMenu->setEnabled(tab == TabSheet4);
    SidePanel1->setChecked(!CoolBar1->isHidden());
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
