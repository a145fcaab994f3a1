/*
 * Names the dialog, titles it and sets its starting size.
 */
#include "scrambler/savescrambfrm.h"

Tsavescrambfrm::Tsavescrambfrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("savescrambfrm"));
    setWindowTitle(QStringLiteral("Save Image in Scrambled Form"));
    resize(480, 360);
}
