#include "app/aboutfrm1.h"

#include "platform/screenplace.h"

Taboutfrm1::Taboutfrm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutfrm1"));
    setWindowTitle(QStringLiteral("About Quillmoor"));
    resize(400, 300);
    platform::centreOnScreen(this);
}
