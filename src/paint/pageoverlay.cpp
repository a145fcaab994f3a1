#include "paint/pageoverlay.h"

#include <QEvent>
#include <QPainter>

PageOverlay::PageOverlay(QWidget* page) : QWidget(page)
{
    setObjectName(QStringLiteral("pageoverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(page->rect());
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

bool PageOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PageOverlay::paintEvent(QPaintEvent*)
{
    if (band_ == Band::None)
        return;
    QPainter painter(this);
    // A black pen in not-xor inverts the page under it, as bands always looked.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    const QRect box = QRect(from_, to_).normalized().adjusted(0, 0, -1, -1);
    switch (band_) {
    case Band::Line:
        painter.drawLine(from_, to_);
        break;
    case Band::Rectangle:
        painter.drawRect(box);
        break;
    case Band::RoundRect:
        painter.drawRoundedRect(box, 10, 8);
        break;
    case Band::Ellipse:
        painter.drawEllipse(box);
        break;
    case Band::None:
        break;
    }
}
