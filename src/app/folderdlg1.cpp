/*
 * Sets up a dialog with its name, title and starting size, centred on screen.
 */
#include "app/folderdlg1.h"

#include "platform/screenplace.h"

Tfolderdlg1::Tfolderdlg1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("folderdlg1"));
    setWindowTitle(QStringLiteral("Choose a folder"));
    resize(420, 320);
    platform::centreOnScreen(this);
}
