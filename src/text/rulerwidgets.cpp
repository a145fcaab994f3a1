/*
 * Paints the ruler's strip and its triangles, and turns resizing and mouse input into signals.
 * Neither widget computes an indent or moves itself; that is left to whoever receives the signals.
 * The caption's start and the markers' width come from the constants the placing functions are
 * declared beside, so a change to the gutter or width belongs there, not here.
 */
#include "text/rulerwidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "text/rulergeometry.h"

RulerPanel::RulerPanel(QWidget* parent) : QWidget(parent)
{
    QFont small = font();
    small.setPointSize(6);
    setFont(small);
}

void RulerPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void RulerPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(ruler::kGutter, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs,
                     caption_);
}

void RulerPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

RulerMarker::RulerMarker(Points points, QWidget* parent) : QWidget(parent), points_(points)
{
    setFixedSize(ruler::kMarkerWidth, 8);
    setCursor(Qt::SizeHorCursor);
}

void RulerMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The last pixel is at size - 1: a 9 by 8 marker has corners at x 0 and 8 and its tip at 8 / 2
    // = 4, which equals kMarkerCentre.
    const int w = width() - 1;
    const int h = height() - 1;
    const QPolygon triangle = points_ == Points::Down ? QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(w / 2, h)})
                                                      : QPolygon({QPoint(w / 2, 0), QPoint(w, h), QPoint(0, h)});
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawPolygon(triangle);
}

void RulerMarker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(event->position().toPoint().x());
}

void RulerMarker::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void RulerMarker::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag Qt keeps sending moves to the pressed widget, so x may be negative or larger
    // than 8.
    emit moved(event->position().toPoint().x());
}

void RulerMarker::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit released(event->position().toPoint().x());
}
