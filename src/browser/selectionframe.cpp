/*
 * Draws a one-pixel frame over the picture and reports mouse presses on it through a signal.
 */
#include "browser/selectionframe.h"

#include <QMouseEvent>
#include <QPainter>

SelectionFrame::SelectionFrame(QWidget* parent) : QWidget(parent)
{
    // Qt then leaves the background unfilled, so the picture shows through inside the frame.
    setAttribute(Qt::WA_NoSystemBackground);
}

void SelectionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    // Black dots over a solid white line keep the frame visible on dark and light pictures alike.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
}

void SelectionFrame::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed();
}

void SelectionFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here, so it has to be passed on to emit
    // pressed() too.
    mousePressEvent(event);
}
