/*
 * Draws a dash-dot outline along its own edge and hides itself on mouse movement.
 */
#include "paint/clipframe.h"

#include <QPainter>

ClipFrame::ClipFrame(QWidget* parent) : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClipFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    painter.setBrush(Qt::NoBrush);
    // drawRect() with a 1-pixel pen reaches one pixel further right and down, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ClipFrame::mouseMoveEvent(QMouseEvent*)
{
    hide();
}
