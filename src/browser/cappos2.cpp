/*
 * A bare tool window that sets its name, title and size and stays on top.
 */
#include "browser/cappos2.h"

#include "platform/screenplace.h"

Tcappos2::Tcappos2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cappos2"));
    setWindowTitle(QStringLiteral("Capture Box Controls"));
    resize(280, 200);
    platform::setStayOnTop(this);
}
