/*
 * Sets up an empty dialog with a title and starting size.
 */
#include "browser/fnamefrm1.h"

Tfnamefrm1::Tfnamefrm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fnamefrm1"));
    setWindowTitle(QStringLiteral("File Group File Rename"));
    resize(400, 300);
}
