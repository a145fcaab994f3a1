/*
 * Paints a caption turned about the control's centre, on a box of its own colour when opaque and
 * with optional shades when transparent. Angle, look and shades live in a TLabelStyle whose
 * OnChange signal is wired to update(), so edits made directly on the style repaint the label.
 * paintEvent works out the turned text's origin, then draws the box, the shades and the text in
 * that order, each over the last.
 */
#include "controls/labelrotate.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace {

int truncated(double v)
{
    return static_cast<int>(std::trunc(v));
}

} // namespace

// The style is a child of the label, so Qt deletes it along with the label. The box colour is
// taken from the palette once, here; a later palette change does not alter it.
TMyLabelRotate::TMyLabelRotate(QWidget* parent)
    : ClickableControl(parent), labelStyle_(new TLabelStyle(this)),
      color_(palette().color(QPalette::Window))
{
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    f.setBold(true);
    setFont(f);
    connect(labelStyle_, &TLabelStyle::OnChange, this, qOverload<>(&QWidget::update));
}

void TMyLabelRotate::setLabelStyle(const TLabelStyle& s)
{
    labelStyle_->Assign(s);
    update();
}

void TMyLabelRotate::setMyTransparent(bool v)
{
    if (v == myTransparent_)
        return;
    myTransparent_ = v;
    update();
}

void TMyLabelRotate::setCaption(const QString& v)
{
    if (v == caption_)
        return;
    caption_ = v;
    update();
}

void TMyLabelRotate::setColor(const QColor& v)
{
    if (v == color_)
        return;
    color_ = v;
    update();
}

void TMyLabelRotate::paintEvent(QPaintEvent*)
{
    const TLabelStyle& style = *labelStyle_;
    const int angle = style.Angle();
    const double cosA = std::cos(angle * DegToRad);
    const double sinA = std::sin(angle * DegToRad);

    // An opaque label shows no shades; the style keeps its look for when the
    // label turns transparent again.
    const T3DEffectShort look = myTransparent_ ? style.AStyle3D() : A3dNormal;
    // These shifts are added before the turning, in the control's own axes, so the lit side stays
    // at the upper left whatever the angle.
    int leftTopOffset = 0;
    int rightBottomOffset = 0;
    if (look == A3dRaised) {
        leftTopOffset = -1;
        rightBottomOffset = 1;
    } else if (look == A3dResit) {
        leftTopOffset = 1;
        rightBottomOffset = -1;
    }

    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int tw = metrics.horizontalAdvance(caption_);
    const int th = metrics.height();
    const int cx = width() / 2;
    const int cy = height() / 2;
    // Steps back from the centre by half the text's width and height along the turned axes. At 90
    // degrees with tw 100 and th 20 this gives (cx - 10, cy + 50), from where the text runs
    // upwards.
    const QPoint origin(cx - truncated(tw / 2.0 * cosA) - truncated(th / 2.0 * sinA),
                        cy + truncated(tw / 2.0 * sinA) - truncated(th / 2.0 * cosA));

    if (!myTransparent_) {
        const double w = tw + 10;
        const double h = th + 7;
        const int a = truncated(w / 2 * cosA);
        const int b = truncated(h / 2 * sinA);
        const int c = truncated(w / 2 * sinA);
        const int d = truncated(h / 2 * cosA);
        // The corners go round the box from the text's top-left, by way of top-right and
        // bottom-right, to bottom-left; another order would make the sides cross.
        const QPolygon box({QPoint(cx - a - b, cy + c - d), QPoint(cx + a - b, cy - c - d),
                            QPoint(cx + a + b, cy - c + d), QPoint(cx - a + b, cy + c + d)});
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawPolygon(box);
    }

    // The origin is the top-left of the text cell; the text turns about it
    // counter-clockwise, as on screen y grows downwards.
    const auto drawAt = [&](QPoint at, const QColor& colour) {
        // Without save and restore the next call's shift and turn would add to this one's.
        painter.save();
        painter.translate(at);
        painter.rotate(-angle);
        painter.setPen(colour);
        // drawText takes a point on the baseline, so the ascent brings the cell's top to the
        // origin.
        painter.drawText(QPoint(0, metrics.ascent()), caption_);
        painter.restore();
    };
    if (look != A3dNormal) {
        if (look != A3dShadowed)
            drawAt(origin + QPoint(leftTopOffset, leftTopOffset), style.AShadeLeftTop());
        const QPoint shade = look == A3dShadowed
                                 ? QPoint(style.AHShadeOffSet(), style.AVShadeOffSet())
                                 : QPoint(rightBottomOffset, rightBottomOffset);
        drawAt(origin + shade, style.AShadeRightBottom());
    }
    drawAt(origin, palette().color(QPalette::WindowText));
}
