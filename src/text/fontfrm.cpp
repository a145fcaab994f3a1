/*
 * Builds a bare titled window, sized before it is centred on the screen.
 */
#include "text/fontfrm.h"

#include "platform/screenplace.h"

TFontfrm::TFontfrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Fontfrm"));
    setWindowTitle(QStringLiteral("Add Font Tags"));
    resize(420, 360);
    platform::centreOnScreen(this);
}
