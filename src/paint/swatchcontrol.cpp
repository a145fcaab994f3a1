/*
 * Paints a swatch from a colour set it only refers to, so the set must outlive the control.
 */
#include "paint/swatchcontrol.h"

#include <QPainter>

#include "paint/swatchcolors.h"

SwatchControl::SwatchControl(const SwatchColors& colors, int index, QWidget* parent)
    : ClickableControl(parent), colors_(colors), index_(index)
{
}

void SwatchControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(platform::toQColor(colors_.color(index_)));
    // A one pixel outline reaches one pixel past the rectangle's size, hence the -1 on both sides.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
