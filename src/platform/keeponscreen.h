// Every window opens where the user can see and use it: wholly inside the
// screen's available area, title bar included, and never over another
// window's menu bar or tool bar.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

// Where a window of the given outer size goes: inside available, moved off
// every bar it would cover (beside the bar's window when there is room, else
// below the bar). The size shrinks only where the screen is too small, and
// never below least. Pure: the rules behind keepWindowsOnScreen.
struct Bar {
    QRect area;         // the bar, in screen coordinates
    QRect windowFrame;  // the outer frame of the window it belongs to
};
QRect placeOnScreen(const QRect& frame, const QSize& least, const QRect& available, const std::vector<Bar>& bars);

// From now on each window, as it is shown, is placed by placeOnScreen
// against the bars of the other visible windows: their menu bars and the
// panels marked with keepClearOf.
void keepWindowsOnScreen();

// Places a window that is already shown by the same rules.
void bringOnScreen(QWidget* window);

// Puts the window's controls into a scroll area, so that on a screen too
// small for them the window still fits and scrolls; its menu bar stays put.
// The window keeps its size.
void scrollWhenTooTall(QWidget* window);

// Marks a panel as a tool bar that no other window may open over.
void keepClearOf(QWidget* bar);

// The outer frame the window has or, before it was first shown, the one it
// will have: the window manager's frame is taken to be as wide as that of a
// window shown already.
QRect expectedFrame(const QWidget* window);

} // namespace platform
