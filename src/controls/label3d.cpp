/*
 * Draws a caption up to three times, shifted copies in the shade colours first and the real text
 * last, so that the shades show only at its edges. The setters store a value and ask for a
 * repaint, and paintEvent reads the stored state afresh.
 */
#include "controls/label3d.h"

#include <QPainter>

namespace {

constexpr int MeasureFlags = Qt::TextExpandTabs | Qt::TextShowMnemonic;
constexpr int TextFlags = MeasureFlags | Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

TLabel3d::TLabel3d(QWidget* parent) : ClickableControl(parent) {}

// Stores and repaints only on a real difference, so setting the same value again costs no repaint.
template <typename T>
void TLabel3d::assign(T& field, const T& v)
{
    if (field == v)
        return;
    field = v;
    update();
}

void TLabel3d::setCaption(const QString& v)
{
    assign(caption_, v);
    // Layouts cache the size hint, which depends on the caption, so they must be told to ask
    // again.
    updateGeometry();
}

void TLabel3d::setAStyle3D(T3DEffect v)
{
    assign(style_, v);
}

void TLabel3d::setAShadeRightBottom(const QColor& v)
{
    assign(shadeRightBottom_, v);
}

void TLabel3d::setAShadeLeftTop(const QColor& v)
{
    if (!shadeLTSet_)
        assign(shadeLeftTop_, v);
}

void TLabel3d::setAHShadeOffSet(int v)
{
    assign(hOffset_, v);
}

void TLabel3d::setAVShadeOffSet(int v)
{
    assign(vOffset_, v);
}

void TLabel3d::setAShadeLTSet(bool v)
{
    // Setting the flag twice would put white aside and lose the real shade.
    if (v == shadeLTSet_)
        return;
    shadeLTSet_ = v;
    if (v) {
        // setAShadeLeftTop does nothing while the flag holds, so the shade kept here stays as it
        // was until the flag is cleared.
        savedShadeLeftTop_ = shadeLeftTop_;
        shadeLeftTop_ = Qt::white;
    } else {
        shadeLeftTop_ = savedShadeLeftTop_;
    }
    update();
}

void TLabel3d::setTransparent(bool v)
{
    assign(transparent_, v);
}

QSize TLabel3d::sizeHint() const
{
    // An empty caption still takes the room of one character.
    const bool blank = caption_.isEmpty() || caption_ == QLatin1String("&");
    // Measured without TextWordWrap: the hint is the room the caption needs with only its own line
    // breaks, though painting may wrap it in a narrower control.
    return fontMetrics().boundingRect(QRect(), MeasureFlags, blank ? QStringLiteral(" ") : caption_).size();
}

void TLabel3d::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setFont(font());

    const auto drawAt = [&](QPoint offset, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(rect().translated(offset), TextFlags, caption_);
    };
    switch (style_) {
    case Raised3d:
        drawAt({1, 1}, shadeRightBottom_);
        drawAt({-1, -1}, shadeLeftTop_);
        break;
    case Resit3d:
        drawAt({1, 1}, shadeLeftTop_);
        drawAt({-1, -1}, shadeRightBottom_);
        break;
    case Shadowed3d:
        // With the starting offsets 5 and -5 the shadow lies to the right of and above the text,
        // as y grows downwards.
        drawAt({hOffset_, vOffset_}, shadeRightBottom_);
        break;
    case Normal3d:
        break;
    }
    drawAt({0, 0}, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
}
