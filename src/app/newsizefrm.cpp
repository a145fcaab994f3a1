/*
 * Sets up a dialog's name, title and 360 x 260 size, then centres it on the screen.
 */
#include "app/newsizefrm.h"

#include "platform/screenplace.h"

Tnewsizefrm::Tnewsizefrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("newsizefrm"));
    setWindowTitle(QStringLiteral("New Image Size"));
    resize(360, 260);
    platform::centreOnScreen(this);
}
