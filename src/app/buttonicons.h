// The pictures of the buttons and menu items that have a common meaning, in
// one table for the main window, the Tools window and the tool panes they
// share.
#pragma once

class QWidget;

// Gives every tool button, push button and menu item under `window` (a
// window or a panel of one) that the table names its picture. A control is
// found by "window/control" objectNames, the window being the top-level one;
// a tool button also by its hint (the Tools window's buttons and their twins
// on the main window share hints). Hints and captions stay as they are.
void applyIcons(QWidget* window);
