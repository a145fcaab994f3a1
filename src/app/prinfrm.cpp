/*
 * Sets up an empty window with its name, title and starting size.
 */
#include "app/prinfrm.h"

TPrinfrm::TPrinfrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Prinfrm"));
    setWindowTitle(QStringLiteral("Print Previewer"));
    resize(640, 480);
}
