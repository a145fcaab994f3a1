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

// How a window gets onto the frame placeOnScreen gives it: the inside it is
// to have, and whether that is done by moving its frame's corner (a window the
// window manager has framed) or by setting the inside (one not framed yet,
// whose frame Qt does not know). inside is the window's geometry now, margins
// those of the frame it has or will have, least the smallest inside that
// shows all of it. Nothing when the window is in place already.
struct WindowMove {
    QRect inside;
    bool byFrame = false;
};
std::optional<WindowMove> moveOnScreen(const QRect& inside, const QMargins& margins, bool framed, const QSize& least,
                                       const QRect& available, const std::vector<Bar>& bars);

// From now on each window, as it is shown, is placed by placeOnScreen
// against the bars of the other visible windows: their menu bars and the
// panels marked with keepClearOf. A window kept on top is placed again after
// the program moves or sizes it while it shows.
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
