// The pixel movers: a box of the page nudged one pixel in one of eight directions.
#pragma once

#include <QImage>
#include <QPoint>

namespace pmovers {

// The step of a mover code 101..108 (right, left, up, down, down-left,
// down-right, up-left, up-right); (0, 0) for any other code.
QPoint stepOf(int code);

// Moves the w x h box at (x, y) one step in the direction of `code`. Only the
// part of the box on the page moves; the row or column it leaves keeps its
// pixels, so that edge is doubled. `backup` receives the box's pixels.
void MoveBox(QImage& page, QImage& backup, int x, int y, int code, int w, int h);

// The box a click moves: w x h with its last pixel two above and left of the mouse.
inline QPoint boxOrigin(QPoint mouse, int w, int h) { return {mouse.x() - w - 1, mouse.y() - h - 1}; }

} // namespace pmovers
