/*
 * Draws a bar and the letters L and R under an ordinary horizontal slider to mark a span of its
 * values. setSelection stores the two ends and asks for a repaint; paintEvent turns them into
 * positions with xOf, and the size hints reserve the height the letters need.
 */
#include "paint/selectionslider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

SelectionSlider::SelectionSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
}

namespace {

QFont letterFont(const QFont& font)
{
    QFont small = font;
    small.setPointSize(7);
    return small;
}

} // namespace

QSize SelectionSlider::minimumSizeHint() const
{
    return QSlider::minimumSizeHint() + QSize(0, QFontMetrics(letterFont(font())).height() + 4);
}

QSize SelectionSlider::sizeHint() const
{
    return QSlider::sizeHint() + QSize(0, QFontMetrics(letterFont(font())).height() + 4);
}

// The ends are stored as given, neither ordered nor clamped; paintEvent and xOf deal with that.
void SelectionSlider::setSelection(int start, int end)
{
    if (start == start_ && end == end_)
        return;
    start_ = start;
    end_ = end;
    update();
}

// Follows the centre of the handle, which travels the groove's width less its own. With a groove
// at 0 of width 200, a handle of 10 and a range of 0 to 100, value 50 gives 5 + 95 = 100. Values
// outside the range land on its ends.
int SelectionSlider::xOf(int value) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int span = groove.width() - handle.width();
    return groove.x() + handle.width() / 2
           + QStyle::sliderPositionFromValue(minimum(), maximum(), std::clamp(value, minimum(), maximum()), span);
}

void SelectionSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    // Below the groove: the span as a bar, with its ends lettered.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    QPainter painter(this);
    // The bar needs its ends in order, but the letters below use start_ and end_ directly, so L
    // stays with the start even when it lies to the right.
    const int left = xOf(std::min(start_, end_));
    const int right = xOf(std::max(start_, end_));
    const int barTop = groove.bottom() + 2;
    // Both corners are included, so the bar is three pixels high: a groove ending at 20 puts it on
    // 22 to 24 and the letters from 25.
    painter.fillRect(QRect(QPoint(left, barTop), QPoint(right, barTop + 2)), palette().color(QPalette::Highlight));
    painter.setFont(letterFont(font()));
    painter.setPen(palette().color(QPalette::WindowText));
    const int top = barTop + 3;
    const int letter = painter.fontMetrics().horizontalAdvance(QLatin1Char('L'));
    painter.drawText(QRect(xOf(start_) - letter, top, 2 * letter, height() - top), Qt::AlignCenter,
                     QStringLiteral("L"));
    painter.drawText(QRect(xOf(end_) - letter, top, 2 * letter, height() - top), Qt::AlignCenter,
                     QStringLiteral("R"));
}
