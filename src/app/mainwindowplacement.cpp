/*
 * Works out the main window's first rectangle from the screen size alone.
 */
#include "app/mainwindowplacement.h"

QRect mainWindowStartRect(QSize screen)
{
    if (screen.height() == 480)
        return QRect(0, 0, 640, 480);
    // On a 1920 x 1080 screen this gives left 690 and top 260, slightly right of and below the
    // true centre.
    return QRect(screen.width() / 2 - 270, screen.height() / 2 - 280, 600, 590);
}
