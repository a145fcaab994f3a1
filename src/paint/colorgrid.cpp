/*
 * Draws two rows of eight colour cells and turns mouse releases into a choice of foreground or
 * background. Painting and hit testing both go through cellRect, so a click always meets the cell
 * drawn there.
 */
#include "paint/colorgrid.h"

#include <QMouseEvent>
#include <QPainter>

ColorGrid::ColorGrid(QWidget* parent)
    : QWidget(parent),
      colours_{0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
               0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF}
{
}

// Whole-number division leaves spare pixels at the right and bottom: a width of 100 gives cells of
// 12 and 4 columns in no cell, where cellAt returns -1.
QRect ColorGrid::cellRect(int index) const
{
    const int w = width() / kColumns, h = height() / kRows;
    return QRect((index % kColumns) * w, (index / kColumns) * h, w, h);
}

int ColorGrid::cellAt(QPoint p) const
{
    for (int i = 0; i < kColumns * kRows; ++i)
        if (cellRect(i).contains(p))
            return i;
    return -1;
}

void ColorGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < kColumns * kRows; ++i) {
        const QRect cell = cellRect(i);
        painter.fillRect(cell, platform::toQColor(colours_[i]));
        // When one cell is both choices, it is marked FG only.
        if (i == fore_ || i == back_) {
            painter.setPen(i == fore_ ? Qt::white : Qt::black);
            painter.drawText(cell, Qt::AlignCenter, i == fore_ ? QStringLiteral("FG") : QStringLiteral("BG"));
        }
    }
}

void ColorGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0)
        return;
    if (event->button() == Qt::LeftButton)
        fore_ = cell;
    else if (event->button() == Qt::RightButton)
        back_ = cell;
    else
        return;
    // Picking the same cell again also emits changed().
    update();
    emit changed();
}
