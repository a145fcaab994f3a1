/*
 * Builds an empty window that stays on top, sized first and then centred.
 */
#include "paint/cappos1.h"

#include "platform/screenplace.h"

Tcappos1::Tcappos1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cappos1"));
    setWindowTitle(QStringLiteral("Capture Box"));
    resize(260, 200);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}
