/*
 * Builds a 320 by 240 options dialog, kept on top and centred on the screen.
 */
#include "paint/options1.h"

#include "platform/screenplace.h"

Toptions1::Toptions1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("options1"));
    setWindowTitle(QStringLiteral("Options"));
    resize(320, 240);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}
