/*
 * Draws an inverting rim along the edges of a widget and paints nothing else.
 */
#include "paint/captureframe.h"

#include <QPainter>
#include <algorithm>

CaptureFrame::CaptureFrame(QWidget* parent, int rimWidth) : QWidget(parent), rimWidth_(rimWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CaptureFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With a black source this operation yields NOT destination, so the fills invert what is
    // there.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    const int w = width();
    const int h = height();
    const int rim = std::min({rimWidth_, (w + 1) / 2, (h + 1) / 2});
    if (rim <= 0)
        return;
    // Four bands that do not overlap, so no corner is inverted twice.
    painter.fillRect(QRect(0, 0, w, rim), Qt::black);
    painter.fillRect(QRect(0, h - rim, w, rim), Qt::black);
    // The side bands skip the rows of the other two: height 6 with rim 1 leaves rows 1 to 4.
    painter.fillRect(QRect(0, rim, rim, h - 2 * rim), Qt::black);
    painter.fillRect(QRect(w - rim, rim, rim, h - 2 * rim), Qt::black);
}
