// Esc, the key a desktop user presses to leave a window, does there what the
// window's Cancel or Close button (or its Done menu item) does.
#pragma once

class QAbstractButton;
class QAction;
class QWidget;

namespace platform::ui {

// Esc anywhere in window clicks button, so it asks what the button asks.
void pressOnEscape(QWidget* window, QAbstractButton* button);
void triggerOnEscape(QWidget* window, QAction* item);

} // namespace platform::ui
