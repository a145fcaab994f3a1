// Where the main window starts: centred-ish at 600 x 590, except on a screen
// exactly 480 lines high, where it fills 640 x 480 from the top-left corner.
#pragma once

#include <QRect>
#include <QSize>

QRect mainWindowStartRect(QSize screen);
