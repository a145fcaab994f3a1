// The image page: refit, one-level undo and redo, the save question, the
// number check and the page's size in the status bar.
#include "app/main_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>

#include "animation/zoom_tab.h"
#include "app/pagename.h"
#include "paint/captureframe.h"
#include "paint/zoom_spots.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"

platform::ImageControl* MainWindow::pageView() const
{
    return ptbox1;
}

bool MainWindow::refitPage()
{
    return initpages();
}

QImage MainWindow::undoCopy() const
{
    return Image2->bitmap();
}

void MainWindow::keepUndoCopy(const QImage& before)
{
    Image2->setBitmap(before);
}

bool MainWindow::isModified() const
{
    return pagemodified;
}

void MainWindow::setModified(bool modified)
{
    pagemodified = modified;
}

bool MainWindow::askToSaveChanges()
{
    return checktosave();
}

bool MainWindow::saveAs()
{
    return domysave();
}

QString MainWindow::pageName() const
{
    return windowTitle();
}

void MainWindow::setPageName(const QString& name)
{
    setWindowTitle(name);
}

bool MainWindow::initpages()
{
    if (!pagesready)
        return false;
    zoomSpots->endOnNewPage();
    const bool wasMaximised = isMaximized();
    setWindowState(windowState() & ~Qt::WindowMaximized);

    // Shrinking the page first lets the scroll box forget the old extent.
    ptbox1->setGeometry(10, 10, 10, 10);
    refitScrollContent();
    platform::ui::letRun();
    pageScrollArea->update();

    const QSize size = ptbox1->bitmap().size();
    ptbox1->setGeometry(QRect(QPoint(10, 10), size));
    clpmap1->resize(size);
    zoomTab->fitToPage();
    Image2->setGeometry(ptbox1->geometry());
    refitScrollContent();
    pageScrollArea->repaint();
    platform::ui::letRun();

    clpmap1->setBitmap(platform::makeBitmap(1, 1));
    Image2->setBitmap(ptbox1->bitmap().copy());
    if (Image2->bitmap().isNull() && !ptbox1->bitmap().isNull()) {
        platform::ui::messageBox(this, tr("Not enough Resources"), tr("Error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return false;
    }
    undoButton->setEnabled(true);
    redoButton->setEnabled(true);

    zoomTab->applyZoomValue();
    // Every command that gives the page a new size refits it here.
    showPageSizeShort();
    if (wasMaximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}

void MainWindow::takeUndoCopy(const QImage& copy)
{
    const QSize oldSize = ptbox1->bitmap().size();
    ptbox1->setBitmap(copy);
    pagemodified = true;
    if (ptbox1->bitmap().size() == oldSize)
        return;
    // A copy of another size (from before a turn) needs the page refitted,
    // but the refit must not take the snapshot that Undo and Redo swap with.
    const QImage snapshot = Image2->bitmap();
    initpages();
    Image2->setBitmap(snapshot);
}

void MainWindow::undoPage()
{
    redoButton->setEnabled(true);
    redo->setBitmap(ptbox1->bitmap());
    takeUndoCopy(Image2->bitmap());
}

void MainWindow::redoPage()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    takeUndoCopy(redo->bitmap());
    redoButton->setEnabled(false);
    redo->setBitmap(ptbox1->bitmap());
    undoButton->setEnabled(true);
    QGuiApplication::restoreOverrideCursor();
}

bool MainWindow::checktosave()
{
    if (!pagemodified)
        return true;
    switch (platform::ui::confirm(this, tr("Save changes to %1?").arg(fileNamePart(windowTitle())))) {
    case platform::ui::Answer::Yes:
        // Going on after a save that did not happen would lose the page.
        return domysave();
    case platform::ui::Answer::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::blankPicture(platform::ImageControl* image)
{
    image->setBitmap(platform::makeBitmap(10, 10));
}

void MainWindow::showPageSizeLong()
{
    const QImage& page = ptbox1->bitmap();
    pageSizeLabel->setText(QStringLiteral("Width:%1 Height:%2").arg(page.width()).arg(page.height()));
}

void MainWindow::showPageSizeShort()
{
    const QImage& page = ptbox1->bitmap();
    if (!page.isNull())
        pageSizeLabel->setText(QStringLiteral("   %1x%2").arg(page.width()).arg(page.height()));
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    showPageSizeShort();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pageStatusBar && event->type() == QEvent::Resize)
        showPageSizeLong();
    if (watched == pageToolBar && event->type() == QEvent::Resize)
        toolBarBanner->resize(pageToolBar->size());
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::placeCaptureFrame(const QRect& box)
{
    if (!capbox)
        return;
    capbox->setGeometry(box.translated(ptbox1->pos()));
    capbox->raise();
}

void MainWindow::showCaptureFrame(bool shown)
{
    if (capbox)
        capbox->setVisible(shown);
}
