/*
 * Shows the part of a bitmap that a ZoomRect selects, stretched to the control's size. The setters
 * pass the request to the ZoomRect, which applies the limits and answers whether anything moved;
 * only then does repaintIf ask for a repaint. paintEvent renders into a temporary image and draws
 * that in one go.
 */
#include "controls/zoomimage.h"

#include "platform/raster/stretchcopy.h"

#include <QPainter>

TZoomImage::TZoomImage(QWidget* parent) : ClickableControl(parent)
{
    resize(160, 160);
}

int TZoomImage::zoomValue() const
{
    // The percentage is worked out from the control's present size, so resizing the control
    // changes it while the rectangle stays put.
    return rect_.zoomValue(size());
}

void TZoomImage::setZoomValue(int z)
{
    repaintIf(rect_.setZoomValue(z, size()));
}

void TZoomImage::setXCenter(int v)
{
    repaintIf(rect_.setXCenter(v));
}

void TZoomImage::setYCenter(int v)
{
    repaintIf(rect_.setYCenter(v));
}

void TZoomImage::setVistop(int v)
{
    repaintIf(rect_.setTop(v));
}

void TZoomImage::setVisleft(int v)
{
    repaintIf(rect_.setLeft(v));
}

void TZoomImage::setVisbottom(int v)
{
    repaintIf(rect_.setBottom(v));
}

void TZoomImage::setVisright(int v)
{
    repaintIf(rect_.setRight(v));
}

void TZoomImage::setInvert(bool v)
{
    if (v == Invert())
        return;
    mode_ = v ? platform::StretchMode::WhiteOnBlack : platform::StretchMode::BlackOnWhite;
    update();
}

void TZoomImage::setBitmap(const QImage& bitmap)
{
    bitmap_ = bitmap.convertToFormat(QImage::Format_RGB32);
    // Nothing shows through a bitmap that covers the control exactly.
    setAttribute(Qt::WA_OpaquePaintEvent, !bitmap_.isNull() && bitmap_.size() == size());
    rect_.reset(bitmap_.size());
    update();
}

void TZoomImage::repaintIf(bool changed)
{
    if (changed)
        update();
}

void TZoomImage::paintEvent(QPaintEvent*)
{
    if (zoomcode != ZoomToolCode || !rect_.hasImage())
        return;
    // The rectangle's right and bottom are exclusive but QRect's corner points are inclusive,
    // hence the -1: edges 0 and 160 cover pixels 0 to 159.
    const QRect shown(QPoint(visleft(), vistop()), QPoint(visright() - 1, visbottom() - 1));
    QImage view(size(), QImage::Format_RGB32);
    platform::stretchCopy(view, view.rect(), bitmap_, shown, platform::RasterOp::Copy, mode_);
    QPainter painter(this);
    painter.drawImage(0, 0, view);
}

void TZoomImage::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class emits OnClick and OnMouseUp first; the repaint is then asked for even if no
    // handler moved the rectangle.
    ClickableControl::mouseReleaseEvent(event);
    update();
}
