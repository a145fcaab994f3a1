/*
 * Sets up a 360 by 200 dialog and places it at the screen's top right corner.
 */
#include "app/linkform.h"

#include "platform/screenplace.h"

Tlinkform::Tlinkform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("linkform"));
    setWindowTitle(QStringLiteral("Finding Link. Press OK to begin..."));
    resize(360, 200);
    move(platform::screenSize().width() - frameGeometry().width(), 0);
}
