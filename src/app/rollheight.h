// Rolling the main window up to its menu and down to the screen's bottom: the
// heights it passes through, so the window seems to slide.
#pragma once

#include <QList>

// From a height of at least 85: every multiple of 20 from the height down to
// 85, then 84. Empty when the window is already rolled up.
QList<int> rollUpHeights(int height);

// To screenHeight - 40 - top: every multiple of 20 from the height up to that
// target, then the target itself. Empty when the window is already taller.
QList<int> rollDownHeights(int height, int top, int screenHeight);
