// Pictures dragged between the main window's transfer tab and its drop sites.
// A drag carries the bitmap itself, so any site that takes images takes it.
#pragma once

#include <QImage>

#include "platform/imagecontrol.h"

class QMimeData;

// The bitmap a drag carries; null when it carries no image.
QImage draggedImage(const QMimeData* data);

// An image control that starts dragging its bitmap as soon as a mouse button
// goes down on it.
class ImageDragSource : public platform::ImageControl {
    Q_OBJECT
public:
    using platform::ImageControl::ImageControl;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// An image control that takes dropped images and refuses anything else. A
// dashed outline marks it, so an empty site shows where to drop.
class ImageDropSite : public platform::ImageControl {
    Q_OBJECT
public:
    explicit ImageDropSite(QWidget* parent = nullptr);

signals:
    void imageDropped(const QImage& image);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
