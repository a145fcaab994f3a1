/*
 * Keeps the values that shape a rotated label and emits OnChange through Changed() when a setter
 * alters something visible. A setter given the present value returns early, which spares the
 * listening label a repaint.
 */
#include "controls/labelstyle.h"

TLabelStyle::TLabelStyle(QObject* parent) : QObject(parent) {}

void TLabelStyle::Changed()
{
    emit OnChange();
}

void TLabelStyle::setAngle(int v)
{
    // Angles are not wrapped round: 360 gives 0, but so do 450 and -90.
    if (v < 0 || v > 359)
        v = 0;
    if (v == angle_)
        return;
    angle_ = v;
    Changed();
}

void TLabelStyle::setAStyle3D(T3DEffectShort v)
{
    if (v == style_)
        return;
    style_ = v;
    Changed();
}

void TLabelStyle::setAShadeRightBottom(const QColor& v)
{
    if (v == shadeRightBottom_)
        return;
    shadeRightBottom_ = v;
    Changed();
}

void TLabelStyle::setAShadeLeftTop(const QColor& v)
{
    if (shadeLTSet_ || v == shadeLeftTop_)
        return;
    shadeLeftTop_ = v;
    Changed();
}

void TLabelStyle::setAShadeLTSet(bool v)
{
    // Setting the flag twice would put white aside and lose the real shade.
    if (v == shadeLTSet_)
        return;
    shadeLTSet_ = v;
    // The shade in use must be read before the next line replaces it, both to put it aside and to
    // tell whether the visible colour changed.
    const QColor before = shadeLeftTop_;
    shadeLeftTop_ = v ? Qt::white : savedShadeLeftTop_;
    if (v)
        savedShadeLeftTop_ = before;
    // Only the raised and sunken looks draw the left-top shade.
    if ((style_ == A3dResit || style_ == A3dRaised) && shadeLeftTop_ != before)
        Changed();
}

void TLabelStyle::setAHShadeOffSet(int v)
{
    if (v == hOffset_)
        return;
    hOffset_ = v;
    // The offset is kept under the other looks too, and counts once the shadowed look is chosen.
    if (style_ == A3dShadowed)
        Changed();
}

void TLabelStyle::setAVShadeOffSet(int v)
{
    if (v == vOffset_)
        return;
    vOffset_ = v;
    if (style_ == A3dShadowed)
        Changed();
}

void TLabelStyle::Assign(const TLabelStyle& other)
{
    setAngle(other.Angle());
    setAStyle3D(other.AStyle3D());
    setAShadeRightBottom(other.AShadeRightBottom());
    setAShadeLeftTop(other.AShadeLeftTop());
    setAShadeLTSet(other.AShadeLTSet());
    setAHShadeOffSet(other.AHShadeOffSet());
    setAVShadeOffSet(other.AVShadeOffSet());
    // Reports once more, even when no setter found a difference.
    Changed();
}
