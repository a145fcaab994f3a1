/*
 * Builds the bare scrambler window: object name, title and starting size.
 */
#include "scrambler/scramble1.h"

Tscramble1::Tscramble1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scramble1"));
    setWindowTitle(QStringLiteral("Tessaloom image scrambler"));
    resize(760, 560);
}
