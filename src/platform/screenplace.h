// Placing top-level windows on the screen the way the windows expect: by the
// screen's size, the window's outer frame counted in.
#pragma once

#include <QSize>

class QWidget;

namespace platform {

// The primary screen's size in pixels.
QSize screenSize();

// left := screen width div 2 - width div 2, top likewise.
void centreOnScreen(QWidget* window);

// Marks a window to stay above the program's ordinary windows.
void setStayOnTop(QWidget* window);

} // namespace platform
