#include "paint/colortint1.h"

#include "platform/screenplace.h"

// An empty window of 420 by 360 that stays on top of others.
Tcolortint1::Tcolortint1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("colortint1"));
    setWindowTitle(QStringLiteral("colortint1"));
    resize(420, 360);
    platform::setStayOnTop(this);
}
