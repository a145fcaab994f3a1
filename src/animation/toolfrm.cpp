#include "animation/toolfrm.h"

#include "platform/screenplace.h"

TToolfrm::TToolfrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Toolfrm"));
    setWindowTitle(QStringLiteral("Use Cursor box or polygon to move parts of the image to make animation frames."));
    resize(760, 560);
    platform::setStayOnTop(this);
}
