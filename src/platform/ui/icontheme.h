// Where the pictures of buttons and menu items come from: the freely licensed
// Breeze icon theme where it has a fitting one, the program's own small SVGs
// (its "icons" folder) where it has none. Without the theme installed the
// program runs as before, showing only its own pictures.
#pragma once

#include <QString>

namespace platform::ui {

// Points the icon look-up at the theme in the system's data folders and at
// the program's own icon folder. Run at start-up, before any window is built.
void setUpIconTheme(const QString& ownIconFolder);

} // namespace platform::ui

#include <QIcon>

namespace platform::ui {

// The theme's icon of that name, looked up when it is first drawn or asked
// about rather than now: a window's buttons are mostly on pages nobody has
// opened yet, and each look-up searches the theme's folders.
QIcon themeIconWhenUsed(const QString& name);

} // namespace platform::ui
