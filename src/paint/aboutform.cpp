/*
 * Builds a small window that stays on top and holds one image control, placed by fixed coordinates
 * and not by a layout.
 */
#include "paint/aboutform.h"

#include "platform/imagecontrol.h"
#include "platform/screenplace.h"

Taboutform::Taboutform(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutform"));
    setWindowTitle(QStringLiteral("Segmorph"));
    resize(360, 280);
    platform::setStayOnTop(this);
    Image1 = new platform::ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 10, 200, 200);
}
