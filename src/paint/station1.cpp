/*
 * Sets up a bare 520 by 400 window that is asked to stay on top and centred once sized.
 */
#include "paint/station1.h"

#include "platform/screenplace.h"

Tstation1::Tstation1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("station1"));
    setWindowTitle(QStringLiteral("Image Fader and Transitioner"));
    resize(520, 400);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}
