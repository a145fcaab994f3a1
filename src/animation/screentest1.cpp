/*
 * Builds a preview window whose single picture control fills it to the edges and stretches what it
 * shows, so resizing the window rescales the picture with it.
 */
#include "animation/screentest1.h"

#include <QVBoxLayout>

#include "platform/imagecontrol.h"
#include "platform/screenplace.h"

Tscreentest1::Tscreentest1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("screentest1"));
    setWindowTitle(QStringLiteral("Preview"));
    Image1 = new platform::ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    resize(320, 240);
    platform::setStayOnTop(this);
}
