// The commands that reshape the whole page: paste as a new page, resize the
// image or the canvas, flip, mirror and the turn by 90 degrees.
#include "app/main_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryFile>

#include "app/clipboard_unavailable_dialog.h"
#include "app/jpeg_quality_dialog.h"
#include "app/pageops/pageops.h"
#include "app/resize_dialog.h"
#include "app/windows.h"
#include "model/picturebuffer.h"
#include "paint/page_area.h"
#include "paint/tools_window.h"
#include "paint/pagecleanup.h"
#include "paint/pagetools.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/ui/progressstepper.h"

void MainWindow::pasteAsNewPage()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    if (!pageArea->askToSaveChanges())
        return;
    pageArea->scrollToCorner();
    // Without a picture on the clipboard the page stays as it was.
    if (!pasteFromToolbar())
        return;
    pageArea->pageView()->setBitmap(pageArea->clipView()->bitmap().copy());
    setWindowTitle(QStringLiteral("Temp.bmp"));
    pageArea->refitPage();
    toolsWindow->prepareForTool(5);
    pageArea->setModified(true);
}

namespace {

bool askPageSize()
{
    resizeDialog->startFrom(ResizeDialog::StartingSize::Page);
    return resizeDialog->exec() == QDialog::Accepted;
}

QSize askedSize()
{
    return {std::max(10, resizeDialog->chosenSize().width()), std::max(10, resizeDialog->chosenSize().height())};
}

// The page shrunk by the JPEG decoder's scale: written at full quality and
// read back at 1/scale, which averages the pixels as a plain stretch does
// not. True when the page was replaced.
bool shrinkThroughJpeg(const QString& tempFolder, int scale)
{
    QTemporaryFile temporary(tempFolder + QStringLiteral("clpcache/resizeXXXXXX.jpg"));
    if (!temporary.open())
        return false;
    temporary.close();
    if (!pageArea->saveJpeg(temporary.fileName()))
        return false;
    const PictureBuffer::Picture shrunk =
        PictureBuffer::read(temporary.fileName(), scale == 2 ? 1 : scale == 4 ? 2 : 3);
    if (!shrunk.ok())
        return false;
    pageArea->pageView()->setBitmap(shrunk.bitmap);
    cleanUpPageOffWhite(*pageArea, pageArea->progressBar(), 8);
    return true;
}

} // namespace

void MainWindow::resizeImage()
{
    if (askPageSize())
        resizeToAskedSize();
}

void MainWindow::resizeToAskedSize()
{
    const QSize size = askedSize();
    bool changed = false;
    if (resizeDialog->bestQualityHalving()) {
        const int scale = pageops::jpegShrinkScale(pageArea->pageView()->bitmap().size(), size);
        if (scale != 0) {
            jpegQualityDialog->setQuality(100);
            changed = shrinkThroughJpeg(settings_.tempFolder, scale);
        }
    }
    jpegQualityDialog->setQuality(100);
    if (pageArea->pageView()->bitmap().size() != size) {
        pageArea->pageView()->setBitmap(pageops::stretched(pageArea->pageView()->bitmap(), size));
        pageArea->pageView()->resize(size);
        resizeDialog->resized = 1;
        changed = true;
    }
    if (changed)
        pageArea->setModified(true);
    pageArea->refitPage();
}

void MainWindow::resizeCanvas()
{
    toolsWindow->prepareForTool(5);
    if (!askPageSize())
        return;
    const QRgb newArea = platform::toQRgb(pageArea->pageTools->canvas.brushColor());
    pageArea->pageView()->setBitmap(pageops::canvasResized(pageArea->pageView()->bitmap(), askedSize(), newArea));
    pageArea->setModified(true);
    pageArea->refitPage();
    pageArea->keepUndoCopy(pageArea->pageView()->bitmap().copy());
}

namespace {

// The undo snapshot keeps the page as it was, so Undo brings it back.
void reworkRows(QImage (*rework)(const QImage&, const pageops::RowHook&))
{
    const QImage page = pageArea->pageView()->bitmap();
    if (page.height() < 1)
        return;
    pageArea->keepUndoCopy(page);
    QImage result;
    {
        platform::ui::ProgressStepper progress(pageArea->progressBar(), page.height());
        result = rework(page, [&progress](int y) { progress.row(y); });
    }
    pageArea->pageView()->setBitmap(result);
    pageArea->setModified(true);
}

} // namespace

void MainWindow::flipVertical()
{
    reworkRows(&pageops::flipped);
}

void MainWindow::mirrorHorizontal()
{
    reworkRows(&pageops::mirrored);
}

void MainWindow::rotate90Degrees()
{
    const QImage before = pageArea->pageView()->bitmap();
    QImage turned;
    {
        platform::ui::ProgressStepper progress(progressBar, before.width());
        turned = pageops::turnedRight(before, [&progress](int y) { progress.row(y); });
    }
    pageArea->pageView()->setBitmap(turned);
    pageArea->pageView()->resize(turned.size());
    pageArea->refitPage();
    // Undo goes back to the page as it was before the turn.
    pageArea->keepUndoCopy(before);
    pageArea->setModified(true);
}
