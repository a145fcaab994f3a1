#include "animation/moviedisplay.h"

#include "platform/screenplace.h"

TMoviedisplay::TMoviedisplay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Moviedisplay"));
    setWindowTitle(QStringLiteral("Movie display"));
    resize(420, 320);
    platform::setStayOnTop(this);
}
