/*
 * Sets up the script window: its object name, title and starting size.
 */
#include "animation/scriptwriterfrm1.h"

TScriptwriterfrm1::TScriptwriterfrm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Scriptwriterfrm1"));
    setWindowTitle(QStringLiteral("Script Writer - Position Foreground Images on a background set"));
    resize(760, 560);
}
