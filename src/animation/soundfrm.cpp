/*
 * Names, titles and sizes the window, then makes it stay on top.
 */
#include "animation/soundfrm.h"

#include "platform/screenplace.h"

TSoundfrm::TSoundfrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Soundfrm"));
    setWindowTitle(QStringLiteral("Mediaplayer 1"));
    resize(420, 200);
    platform::setStayOnTop(this);
}
