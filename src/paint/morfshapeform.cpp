/*
 * Builds a bare 300 by 240 window, kept on top and centred on the screen.
 */
#include "paint/morfshapeform.h"

#include "platform/screenplace.h"

Tmorfshapeform::Tmorfshapeform(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("morfshapeform"));
    setWindowTitle(QStringLiteral("Morf Shapes"));
    resize(300, 240);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}
