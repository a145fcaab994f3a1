#include "app/jpop1.h"

#include "platform/screenplace.h"

Tjpop1::Tjpop1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jpop1"));
    setWindowTitle(QStringLiteral("Jpeg Save Image Quality Options"));
    resize(360, 220);
    platform::centreOnScreen(this);
}
