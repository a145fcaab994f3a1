// The frame around the image page: what the page asks of the tabs, the side
// panel and the status bar, and the status bar's size panel as the window
// changes size.
#include "app/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolButton>

#include "animation/zoom_tab.h"
#include "paint/page_area.h"
#include "paint/pixel_movers.h"
#include "paint/zoom_spots.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"

PageArea& MainWindow::page() const
{
    return *pageArea;
}

void MainWindow::wirePage()
{
    pageArea->showSizeIn(pageSizeLabel);
    pageArea->showProgressIn(progressBar);
    pageArea->setPastePanel(pastePanel);
    pageArea->setMouseParts(pixelMovers, zoomSpots);
    connect(undoButton, &QToolButton::clicked, pageArea, &PageArea::undoPage);
    connect(redoButton, &QToolButton::clicked, pageArea, &PageArea::redoPage);
    connect(pageArea, &PageArea::undoAvailable, undoButton, &QToolButton::setEnabled);
    connect(pageArea, &PageArea::redoAvailable, redoButton, &QToolButton::setEnabled);
    // A maximised window is let down while the page is refitted and put back after.
    connect(pageArea, &PageArea::refitStarting, this, [this] {
        zoomSpots->endOnNewPage();
        maximisedBeforeRefit = isMaximized();
        setWindowState(windowState() & ~Qt::WindowMaximized);
    });
    connect(pageArea, &PageArea::pageSizeChanged, zoomTab, &ZoomTab::fitToPage);
    connect(pageArea, &PageArea::refitFinished, this, [this] {
        zoomTab->applyZoomValue();
        if (maximisedBeforeRefit)
            setWindowState(windowState() | Qt::WindowMaximized);
    });
    connect(pageArea, &PageArea::paintTabWanted, this, &MainWindow::showPaintTab);
    connect(pageArea, &PageArea::pastePageWanted, this, &MainWindow::showPastePage);
    connect(pageArea, &PageArea::colorPanelWanted, this, &MainWindow::showColorPanel);
    connect(pageArea, &PageArea::mousePositionShown, mousePositionLabel, &QLabel::setText);
    connect(pageArea, &PageArea::clipAvailable, this, &MainWindow::enablePasteToFile);
    connect(pageArea, &PageArea::zoomViewPanelHidden, zoomTab, &ZoomTab::hideViewPanel);
    connect(pageArea, &PageArea::zoomViewCursorReset, zoomTab, &ZoomTab::unsetViewCursor);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    pageArea->showPageSizeShort();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pageStatusBar && event->type() == QEvent::Resize)
        pageArea->showPageSizeLong();
    if (watched == pageToolBar && event->type() == QEvent::Resize)
        toolBarBanner->resize(pageToolBar->size());
    return QMainWindow::eventFilter(watched, event);
}
