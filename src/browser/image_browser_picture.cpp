// The picture view's commands: crop and zoom by drag, resize, save, copy,
// paste onto the picture, and the clip of the web view.
#include "browser/image_browser.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

#include "app/information_dialog.h"
#include "app/resize_dialog.h"
#include "app/saveaswrite.h"
#include "app/windows.h"
#include "browser/jpeg_decode_boxes.h"
#include "browser/paste_positioner.h"
#include "browser/pictureedits.h"
#include "browser/pictureresize.h"
#include "browser/picturefilenames.h"
#include "browser/selectionframe.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/radiogroup.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/waitcursor.h"
#include "platform/webview.h"

using Kind = platform::ImageControl::PictureKind;

QImage ImageBrowser::pictureBitmap()
{
    if (pictureBox->pictureKind() == Kind::Gif)
        convertToBitmap();
    return pictureBox->bitmap();
}

void ImageBrowser::setPicture(const QImage& picture)
{
    pictureBox->setBitmap(picture);
    fitPicture();
}

bool ImageBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != pictureBox)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pictureMousePress(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        pictureMouseMove(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        pictureMouseRelease(static_cast<QMouseEvent*>(event));
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void ImageBrowser::pictureMousePress(QMouseEvent* event)
{
    if (slideShow->isPlaying()) {
        slideShow->pause(); // a click on a running show pauses it
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    if (!viewModeRow->cropping() && !viewModeRow->zooming())
        return;
    boxStarted = 1;
    dragStart_ = event->position().toPoint();
    selectionFrame->setGeometry(QRect(dragStart_, QSize(2, 2)));
    selectionFrame->show();
    selectionFrame->raise();
    boxDragging = 1;
}

void ImageBrowser::pictureMouseMove(QMouseEvent* event)
{
    const bool boxes = viewModeRow->cropping() || viewModeRow->zooming();
    pictureBox->setCursor(boxes ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    if (!boxDragging)
        return;
    const QRect area = selectionArea(dragStart_, event->position().toPoint());
    selectionFrame->setGeometry(area.isEmpty() ? QRect(area.topLeft(), QSize(2, 2)) : area);
}

void ImageBrowser::pictureMouseRelease(QMouseEvent* event)
{
    if (!boxDragging)
        return;
    boxStarted = 0;
    boxDragging = 0;
    const QRect area = selectionArea(dragStart_, event->position().toPoint());
    selectionFrame->setGeometry(area);
    finishSelection();
}

void ImageBrowser::finishSelection()
{
    const QRect selected = selectionFrame->geometry();
    selectionFrame->setGeometry(QRect(selected.topLeft(), QSize(2, 2)));
    if (!isSelectionWanted(selected) || (!viewModeRow->cropping() && !viewModeRow->zooming()))
        return;
    const QImage picture = pictureBitmap();
    const QRect area = areaOnPicture(selected, picture.size());
    if (area.isEmpty())
        return;
    setPicture(croppedPicture(picture, area, viewModeRow->zooming()));
    if (cropToClipboard) {
        QGuiApplication::clipboard()->setImage(pictureBox->bitmap());
        cropToClipboard = 0;
    }
    pictureBox->update();
}

bool ImageBrowser::resizePicture()
{
    if (pictureBox->pictureKind() != Kind::Bitmap)
        return true;
    const bool fromPageWas = resizeDialog->startsFromPage();
    resizeDialog->startFrom(ResizeDialog::StartingSize::PictureBuffer);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int answer = resizeDialog->exec();
    resizeDialog->startFrom(fromPageWas ? ResizeDialog::StartingSize::Page : ResizeDialog::StartingSize::Kept);
    if (answer == QDialog::Accepted) {
        const QSize wanted = resizeTarget(resizeDialog->chosenSize().width(), resizeDialog->chosenSize().height());
        const auto reduction = resizeDialog->bestQualityHalving() ? Reduction::BestQuality : Reduction::Speed;
        const int scale =
            reduction == Reduction::BestQuality ? reductionScaleIndex(pictureBox->bitmap().size(), wanted) : 0;
        const QString temporary = platform::programFolder() + QStringLiteral("bin/$TEMP$.JPG");
        const platform::JpegDecodeOptions decode = jpegDecodeBoxes->options(scale);
        platform::CodecResult result;
        QImage resized;
        if (reduction == Reduction::Speed && shownJpeg_ && shownJpeg_->bitmapKey == pictureBox->bitmap().cacheKey() &&
            decoderCanReduce(shownJpeg_->picture.data, wanted, shownJpeg_->picture.options)) {
            resized = speedResizedJpeg(shownJpeg_->picture.data, wanted, shownJpeg_->picture.options, nullptr,
                                       &decodeAhead_);
            speedWanted_ = wanted;
        }
        if (resized.isNull())
            resized = resizedPicture(pictureBox->bitmap(), wanted, reduction, temporary, decode, &result);
        setPicture(resized);
        if (!result.ok())
            platform::ui::showCannotCreate(this, temporary, result.message);
        else if (scale != 0)
            viewModeRow->setDecodeScale(scale);
        setWindowTitle(currentFile);
    }
    platform::ui::normalCursor();
    if (answer != QDialog::Accepted)
        return false;
    if (informationDialog->mbox(QStringLiteral("Save Resized Image?"), QString(), QString(), QString(), QString(),
                        InformationDialog::YesNo) == 0)
        savePicture();
    return true;
}

void ImageBrowser::savePicture()
{
    if (pictureBox->pictureKind() == Kind::Empty)
        return;
    const QString captionExt = upperExtension(windowTitle());
    int filter = 1;
    if (captionExt == QLatin1String(".JPG") || captionExt == QLatin1String(".JPEG"))
        filter = 2;
    else if (captionExt == QLatin1String(".GIF"))
        filter = 3;
    // The chosen filter's extension is added below, where the name is fixed up.
    platform::ui::FileDialogOptions options;
    options.confirmOverwrite = true;
    const QString chosen = platform::ui::getSaveFileName(
        this, QString(), currentFile, QStringLiteral("Bitmap (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg|GIF (*.gif)|*.gif"),
        &filter, options);
    if (chosen.isEmpty())
        return;
    QString name = chosen;
    QString ext = upperExtension(name);
    if (filter == 2 && ext != QLatin1String(".JPG") && ext != QLatin1String(".JPEG"))
        name += QStringLiteral(".jpg");
    else if (filter == 3 && ext != QLatin1String(".GIF"))
        name += QStringLiteral(".gif");
    else if (filter == 1 && ext != QLatin1String(".BMP"))
        name += QStringLiteral(".bmp");
    // The dialog asked about the name as typed; a name that grew an
    // extension is asked about here.
    if (name != chosen && !overwriteConfirmed(this, name))
        return;
    ext = upperExtension(name);
    const QImage picture = pictureBitmap();
    if (ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG")) {
        saveAsJpeg(name);
    } else if (ext == QLatin1String(".GIF")) {
        saveAsGif(name);
    } else {
        platform::CodecResult result;
        if (!platform::writeBmp(picture, name, &result)) {
            platform::ui::showCannotCreate(this, name, result.message);
            return;
        }
        currentFile = name;
        setWindowTitle(name);
    }
    setFileListFolder(fileListFolder());
    update();
}

void ImageBrowser::copyPicture()
{
    if (pictureBox->pictureKind() == Kind::Empty)
        return;
    QGuiApplication::clipboard()->setImage(pictureBitmap());
}

void ImageBrowser::copyImage()
{
    pictureBox->update();
    copyPicture();
}

void ImageBrowser::pasteIntoPicture()
{
    pastingBox->setChecked(false);
    const QImage clip = QGuiApplication::clipboard()->image();
    if (clip.isNull()) {
        informationDialog->mbox(QStringLiteral("Clipboard not available"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    pastedPicture->setBitmap(clip.convertToFormat(QImage::Format_RGB32));
    pastedPicture->setGeometry(QRect(QPoint(1, 1), clip.size()));
    selectionFrame->setGeometry(QRect(QPoint(0, 0), clip.size() + QSize(4, 4)));
    selectionFrame->show();
    pastedPicture->show();
    pastedPicture->raise();
    selectionFrame->raise();
    pastingBox->setChecked(true);
    pastePositioner->startPaste();
}

void ImageBrowser::pasteOntoImage()
{
    const QImage clip = QGuiApplication::clipboard()->image();
    if (clip.isNull()) {
        platform::ui::messageBox(this, QStringLiteral("Clipboard Not Available"), QStringLiteral("Error"));
        return;
    }
    pastedPicture->setBitmap(clip.convertToFormat(QImage::Format_RGB32));
    pastePositioner->startPaste();
}

void ImageBrowser::clipWebView()
{
    showMaximized();
    platform::ui::letRun();
    const QSize size = webView->size();
    const QRect grab(0, 10, size.width() - 30, size.height() - 10);
    if (grab.width() <= 0 || grab.height() <= 0)
        return;
    // Every row of the grab is copied: the picture is exactly the grab's size.
    setPicture(webView->grab(grab).toImage().convertToFormat(QImage::Format_RGB32));
    selectPictureView();
    setWindowTitle(QStringLiteral("temp.bmp"));
    convertToBitmap();
    if (handToPage())
        close();
}
