/*
 * Turns Qt's mouse events into the control's own signals. A left press arms leftPressed_; the next
 * left release disarms it and counts as a click if it lands inside the control.
 */
#include "controls/clickablecontrol.h"

#include <QMouseEvent>

ClickableControl::ClickableControl(QWidget* parent) : QWidget(parent) {}

void ClickableControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void ClickableControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The release that ends a double click is not a further click.
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
    // A double click's second press arrives here instead of in mousePressEvent, so it is reported
    // as a mouse down too, while leftPressed_ stays clear.
    emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void ClickableControl::mouseMoveEvent(QMouseEvent* event)
{
    emit OnMouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void ClickableControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        if (rect().contains(pos))
            emit OnClick();
    }
    emit OnMouseUp(event->button(), event->modifiers(), pos);
}
