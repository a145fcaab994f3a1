// Placing top-level windows on the screen the way the windows expect: by the
// screen's size, the window's outer frame counted in.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace platform {

// The primary screen's size in pixels.
QSize screenSize();

// Where a window of the given outer size goes beside the anchor window's outer
// frame: against its right edge when the screen has room there, else against
// its left edge; level with its top, raised as far as needed to stay on the
// screen. Nothing when the screen has room on neither side.
std::optional<QPoint> placeBeside(const QRect& anchor, const QSize& size, const QRect& screen);

// left := screen width div 2 - width div 2, top likewise.
void centreOnScreen(QWidget* window);

// Marks a window to stay above the main window: a tool window (a dialog stays
// a dialog) that keepOverMainWindow later gives the main window as parent.
void setStayOnTop(QWidget* window);
// Whether setStayOnTop marked the window.
bool staysOnTop(const QWidget* window);

} // namespace platform
