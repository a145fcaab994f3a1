/*
 * Carries pictures between controls as Qt image data. A press on an ImageDragSource runs the whole
 * drag, while an ImageDropSite takes only image data, converts it through draggedImage() and
 * passes it on with imageDropped, leaving its own bitmap as it was.
 */
#include "animation/imagedrag.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

QImage draggedImage(const QMimeData* data)
{
    if (!data || !data->hasImage())
        return QImage();
    const QImage image = qvariant_cast<QImage>(data->imageData());
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

void ImageDragSource::mousePressEvent(QMouseEvent* event)
{
    if (bitmap().isNull())
        return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setImageData(bitmap());
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(bitmap().scaled(64, 64, Qt::KeepAspectRatio)));
    drag->exec(Qt::CopyAction);
    event->accept();
}

void ImageDragSource::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports the second press of a quick pair as a double click, so without this it would
    // start no drag.
    mousePressEvent(event);
}

ImageDropSite::ImageDropSite(QWidget* parent) : platform::ImageControl(parent)
{
    setAcceptDrops(true);
}

void ImageDropSite::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasImage())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageDropSite::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasImage())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageDropSite::dropEvent(QDropEvent* event)
{
    const QImage image = draggedImage(event->mimeData());
    if (image.isNull()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit imageDropped(image);
}

void ImageDropSite::paintEvent(QPaintEvent* event)
{
    platform::ImageControl::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is made smaller to keep the right and bottom lines inside the control.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
