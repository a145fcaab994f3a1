#include "animation/screentest1.h"

#include "platform/screenplace.h"

Tscreentest1::Tscreentest1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("screentest1"));
    setWindowTitle(QStringLiteral("Preview"));
    resize(320, 240);
    platform::setStayOnTop(this);
}
