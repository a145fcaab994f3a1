#include "paint/form4.h"

TForm4::TForm4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral(""));
    resize(200, 150);
}
