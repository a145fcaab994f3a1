// The pictures of the buttons and menu items that have a common meaning, in
// one table for the main window, the Tools window and the tool panes they
// share.
#pragma once

class QWidget;

// Gives every tool button and menu item under `window` that the table names
// its picture. A button is found by "window/button" objectNames, else by its
// objectName, else by its hint (the Tools window's buttons and their twins on
// the main window share hints); a menu item by its objectName. Hints and
// captions stay as they are.
void applyIcons(QWidget* window);
