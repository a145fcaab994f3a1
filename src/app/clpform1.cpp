#include "app/clpform1.h"

Tclpform1::Tclpform1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clpform1"));
    setWindowTitle(QStringLiteral("Clipboard unavailable"));
    resize(360, 160);
}
