/*
 * Gives the dialog its object name, title and 480 x 360 starting size.
 */
#include "scrambler/openscramfrm1.h"

TOpenScramfrm1::TOpenScramfrm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OpenScramfrm1"));
    setWindowTitle(QStringLiteral("Open Scrambled Image"));
    resize(480, 360);
}
