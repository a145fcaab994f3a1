// The frame around the image page: what the page asks of the tabs, the side
// panel and the status bar, and the status bar's size panel as the window
// changes size.
#include "app/page_size_panel.h"
#include "model/page.h"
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
    return *pageArea_;
}

void MainWindow::wirePage()
{
    pageSizePanel = new PageSizePanel(*page_, pageSizeLabel, this);
    // The page's name is the main window's title.
    setWindowTitle(page_->name());
    connect(page_, &Page::nameChanged, this, &QWidget::setWindowTitle);
    pageArea_->showProgressIn(progressBar);
    connect(undoButton, &QToolButton::clicked, pageArea_, &PageArea::undoPage);
    connect(redoButton, &QToolButton::clicked, pageArea_, &PageArea::redoPage);
    connect(page_, &Page::undoAvailable, undoButton, &QToolButton::setEnabled);
    connect(page_, &Page::redoAvailable, redoButton, &QToolButton::setEnabled);
    connect(pageArea_, &PageArea::pageSizeChanged, zoomTab, &ZoomTab::fitToPage);
    connect(pageArea_, &PageArea::refitFinished, this, [this] {
        // Every command that gives the page a new size refits it here.
        pageSizePanel->showShort();
        zoomTab->applyZoomValue();
        if (maximisedBeforeRefit)
            setWindowState(windowState() | Qt::WindowMaximized);
    });
    connect(pageArea_, &PageArea::paintTabWanted, this, &MainWindow::showPaintTab);
    connect(pageArea_, &PageArea::pastePageWanted, this, &MainWindow::showPastePage);
    connect(pageArea_, &PageArea::colorPanelWanted, this, &MainWindow::showColorPanel);
    connect(pageArea_, &PageArea::mousePositionShown, mousePositionLabel, &QLabel::setText);
    connect(pageArea_, &PageArea::clipAvailable, this, &MainWindow::enablePasteToFile);
    connect(pageArea_, &PageArea::zoomViewPanelHidden, zoomTab, &ZoomTab::hideViewPanel);
    connect(pageArea_, &PageArea::zoomViewCursorReset, zoomTab, &ZoomTab::unsetViewCursor);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    pageSizePanel->showShort();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pageStatusBar && event->type() == QEvent::Resize)
        pageSizePanel->showLong();
    if (watched == pageToolBar && event->type() == QEvent::Resize)
        toolBarBanner->resize(pageToolBar->size());
    return QMainWindow::eventFilter(watched, event);
}
