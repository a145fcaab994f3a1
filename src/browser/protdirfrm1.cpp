/*
 * Sets the dialog's object name, title and starting size, nothing more.
 */
#include "browser/protdirfrm1.h"

Tprotdirfrm1::Tprotdirfrm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("protdirfrm1"));
    setWindowTitle(QStringLiteral("Image Database Structure"));
    resize(440, 360);
}
