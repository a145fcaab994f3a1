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
    if (!pageArea_->askToSaveChanges())
        return;
    pageArea_->scrollToCorner();
    // Without a picture on the clipboard the page stays as it was.
    if (!pasteFromToolbar())
        return;
    pageArea_->pageView()->setBitmap(pageArea_->clipView()->bitmap().copy());
    page_->setName(QStringLiteral("Temp.bmp"));
    pageArea_->refitPage();
    // Choosing the tool marks the new page modified.
    windows_.toolsWindow->prepareForTool(5);
}

namespace {

bool askPageSize(ResizeDialog& dialog)
{
    dialog.startFrom(ResizeDialog::StartingSize::Page);
    return dialog.exec() == QDialog::Accepted;
}

QSize askedSize(const ResizeDialog& dialog)
{
    return {std::max(10, dialog.chosenSize().width()), std::max(10, dialog.chosenSize().height())};
}

// The page shrunk by the JPEG decoder's scale: written at full quality and
// read back at 1/scale, which averages the pixels as a plain stretch does
// not. The picture buffer, its name and its decode scale are left as they were.
void shrinkThroughJpeg(PageArea& area, const QString& tempFolder, int scale)
{
    QTemporaryFile temporary(tempFolder + QStringLiteral("clpcache/resizeXXXXXX.jpg"));
    if (!temporary.open())
        return;
    temporary.close();
    if (!area.saveJpeg(temporary.fileName()))
        return;
    const PictureBuffer::Picture shrunk =
        PictureBuffer::read(temporary.fileName(), scale == 2 ? 1 : scale == 4 ? 2 : 3);
    if (!shrunk.ok())
        return;
    area.page().change(Page::Undo::Keep, [&shrunk](QImage& page) { page = shrunk.bitmap; });
    cleanUpPageOffWhite(area, area.progressBar(), 8);
}

} // namespace

void MainWindow::resizeImage()
{
    if (askPageSize(*windows_.resizeDialog))
        resizeToAskedSize();
}

void MainWindow::resizeToAskedSize()
{
    const QSize size = askedSize(*windows_.resizeDialog);
    if (windows_.resizeDialog->bestQualityHalving()) {
        const int scale = pageops::jpegShrinkScale(page_->picture().size(), size);
        if (scale != 0) {
            windows_.jpegQualityDialog->setQuality(100);
            shrinkThroughJpeg(*pageArea_, settings_.tempFolder, scale);
        }
    }
    windows_.jpegQualityDialog->setQuality(100);
    if (page_->picture().size() != size) {
        page_->change(Page::Undo::Keep, [&size](QImage& page) { page = pageops::stretched(page, size); });
        windows_.resizeDialog->resized = 1;
    }
    // Undo keeps the page as it was resized, as after a load.
    pageArea_->refitPage();
}

void MainWindow::resizeCanvas()
{
    windows_.toolsWindow->prepareForTool(5);
    if (!askPageSize(*windows_.resizeDialog))
        return;
    const QRgb newArea = platform::toQRgb(pageArea_->pageTools->canvas.brushColor());
    const QSize size = askedSize(*windows_.resizeDialog);
    page_->change(Page::Undo::After,
                  [newArea, size](QImage& page) { page = pageops::canvasResized(page, size, newArea); });
    pageArea_->refitPage();
}

namespace {

// The undo snapshot keeps the page as it was, so Undo brings it back.
void reworkRows(PageArea& area, QImage (*rework)(const QImage&, const pageops::RowHook&))
{
    if (area.page().picture().height() < 1)
        return;
    area.page().change(Page::Undo::Before, [&area, rework](QImage& page) {
        platform::ui::ProgressStepper progress(area.progressBar(), page.height());
        page = rework(page, [&progress](int y) { progress.row(y); });
    });
}

} // namespace

void MainWindow::flipVertical()
{
    reworkRows(*pageArea_, &pageops::flipped);
}

void MainWindow::mirrorHorizontal()
{
    reworkRows(*pageArea_, &pageops::mirrored);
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
