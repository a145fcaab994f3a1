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
#include "model/page.h"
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
    page_->setName(QStringLiteral("Temp.bmp"));
    pageArea->refitPage();
    // Choosing the tool marks the new page modified.
    toolsWindow->prepareForTool(5);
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
// not. The picture buffer, its name and its decode scale are left as they were.
void shrinkThroughJpeg(const QString& tempFolder, int scale)
{
    QTemporaryFile temporary(tempFolder + QStringLiteral("clpcache/resizeXXXXXX.jpg"));
    if (!temporary.open())
        return;
    temporary.close();
    if (!pageArea->saveJpeg(temporary.fileName()))
        return;
    const PictureBuffer::Picture shrunk =
        PictureBuffer::read(temporary.fileName(), scale == 2 ? 1 : scale == 4 ? 2 : 3);
    if (!shrunk.ok())
        return;
    pageArea->page().change(Page::Undo::Keep, [&shrunk](QImage& page) { page = shrunk.bitmap; });
    cleanUpPageOffWhite(*pageArea, pageArea->progressBar(), 8);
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
    if (resizeDialog->bestQualityHalving()) {
        const int scale = pageops::jpegShrinkScale(page_->picture().size(), size);
        if (scale != 0) {
            jpegQualityDialog->setQuality(100);
            shrinkThroughJpeg(settings_.tempFolder, scale);
        }
    }
    jpegQualityDialog->setQuality(100);
    if (page_->picture().size() != size) {
        page_->change(Page::Undo::Keep, [&size](QImage& page) { page = pageops::stretched(page, size); });
        resizeDialog->resized = 1;
    }
    // Undo keeps the page as it was resized, as after a load.
    pageArea->refitPage();
}

void MainWindow::resizeCanvas()
{
    toolsWindow->prepareForTool(5);
    if (!askPageSize())
        return;
    const QRgb newArea = platform::toQRgb(pageArea->pageTools->canvas.brushColor());
    page_->change(Page::Undo::After,
                  [newArea](QImage& page) { page = pageops::canvasResized(page, askedSize(), newArea); });
    pageArea->refitPage();
}

namespace {

// The undo snapshot keeps the page as it was, so Undo brings it back.
void reworkRows(QImage (*rework)(const QImage&, const pageops::RowHook&))
{
    if (pageArea->page().picture().height() < 1)
        return;
    pageArea->page().change(Page::Undo::Before, [rework](QImage& page) {
        platform::ui::ProgressStepper progress(pageArea->progressBar(), page.height());
        page = rework(page, [&progress](int y) { progress.row(y); });
    });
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
    // Undo goes back to the page as it was before the turn; the page's views
    // refit to its new shape.
    page_->change(Page::Undo::Before, [this](QImage& page) {
        platform::ui::ProgressStepper progress(progressBar, page.width());
        page = pageops::turnedRight(page, [&progress](int y) { progress.row(y); });
    });
}
