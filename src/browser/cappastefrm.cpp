#include "browser/cappastefrm.h"

#include "platform/screenplace.h"

Tcappastefrm::Tcappastefrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cappastefrm"));
    setWindowTitle(QStringLiteral("Paste positioner"));
    resize(280, 200);
    platform::setStayOnTop(this);
}
