/*
 * Sets up an empty window titled "Rotate image", 320 by 240.
 */
#include "paint/rotateform.h"

Trotateform::Trotateform(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rotateform"));
    setWindowTitle(QStringLiteral("Rotate image"));
    resize(320, 240);
}
