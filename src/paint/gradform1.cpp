/*
 * Builds the gradient stretch window: its title, its starting size and its stay-on-top setting.
 */
#include "paint/gradform1.h"

#include "platform/screenplace.h"

Tgradform1::Tgradform1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("gradform1"));
    setWindowTitle(QStringLiteral("Use a stretch of gradient color "));
    resize(360, 300);
    platform::setStayOnTop(this);
}
