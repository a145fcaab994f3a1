/*
 * Paints the feedback of a drag over the page: a rubber band, a clicked outline and a frame. Each
 * is kept as state and drawn afresh in paintEvent; the methods that set or clear them just record
 * it and ask for a repaint, and those that set something also raise the layer above its siblings.
 * The filter on the page keeps both the same size with a shared origin, so points need no
 * conversion.
 */
#include "paint/pageoverlay.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/raster/closedshapes.h"

PageOverlay::PageOverlay(QWidget* page) : QWidget(page)
{
    setObjectName(QStringLiteral("pageoverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(page->rect());
    // A child widget outside a layout does not grow with its parent, so the page's resize events
    // are watched.
    page->installEventFilter(this);
    show();
}

void PageOverlay::showBand(Band kind, QPoint from, QPoint to)
{
    band_ = kind;
    from_ = from;
    to_ = to;
    raise();
    update();
}

void PageOverlay::hideBand()
{
    if (band_ == Band::None)
        return;
    band_ = Band::None;
    update();
}

void PageOverlay::setOutline(const QList<QPoint>& points)
{
    outline_ = points;
    raise();
    update();
}

void PageOverlay::clearOutline()
{
    if (outline_.isEmpty())
        return;
    outline_.clear();
    update();
}

void PageOverlay::setFrame(const QRect& inside)
{
    // An unchanged frame costs no repaint, so this may be called on every mouse move.
    if (frame_ == inside)
        return;
    frame_ = inside;
    raise();
    update();
}

void PageOverlay::clearFrame()
{
    if (frame_.isNull())
        return;
    frame_ = QRect();
    update();
}

bool PageOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only looked at, not consumed, so the page still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void PageOverlay::paintEvent(QPaintEvent* event)
{
    if (band_ == Band::None && outline_.size() < 2 && frame_.isNull())
        return;
    QPainter painter(this);
    if (!frame_.isNull()) {
        painter.setPen(QPen(Qt::black, 1));
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height.
        // For an inside of 10..13 the lines fall on 9 and 14, just clear of it. Drawn before the
        // composition mode changes, the frame is plain black, not inverted.
        painter.drawRect(frame_.adjusted(-1, -1, 0, 0));
    }
    // A black pen in not-xor inverts the page under it, as bands always looked.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(Qt::black, 1));
    // Starts at the second point, as each edge joins a point to the one before it; neighbours that
    // coincide give no edge.
    for (qsizetype i = 1; i < outline_.size(); ++i)
        if (outline_[i - 1] != outline_[i])
            painter.drawLine(outline_[i - 1], outline_[i]);
    if (band_ == Band::None)
        return;
    if (band_ == Band::Line) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(from_, to_);
        return;
    }
    // The figure's one-pixel rim, row by row as the page draws the figure, so
    // the band covers exactly the pixels the finished shape will fill out to.
    platform::ClosedShape shape;
    shape.kind = band_ == Band::Rectangle ? platform::ShapeKind::Rectangle
               : band_ == Band::RoundRect ? platform::ShapeKind::RoundRect
                                          : platform::ShapeKind::Ellipse;
    // Sorted, so the drag may run in any direction from its start.
    shape.box = {std::min(from_.x(), to_.x()), std::min(from_.y(), to_.y()), std::max(from_.x(), to_.x()),
                 std::max(from_.y(), to_.y())};
    if (band_ == Band::RoundRect) {
        shape.cornerWidth = 20;
        shape.cornerHeight = 16;
    }
    const platform::FigureRows rows(shape, platform::PenStyle::InsideFrame, 1);
    const QRect dirty = event->rect();
    const qint64 top = std::max<qint64>(shape.box.top, dirty.top());
    // QRect::bottom() is the last row inside, while the loop stops before its end, hence the 1: a
    // dirty area of rows 5 to 7 gives 8.
    const qint64 bottom = std::min<qint64>(shape.box.bottom, qint64(dirty.bottom()) + 1);
    for (qint64 y = top; y < bottom; ++y) {
        const platform::FigureRows::Row row = rows.row(y);
        for (const platform::Span& rim : {row.leftPen, row.rightPen})
            if (!rim.isEmpty())
                painter.fillRect(QRect(int(rim.x0), int(y), int(rim.x1 - rim.x0), 1), Qt::black);
    }
}
