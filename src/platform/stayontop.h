// The program's stay-on-top windows: tool windows of the main window, which
// the user can send down.
#pragma once

class QWidget;

namespace platform {

// Gives every window marked by setStayOnTop the main window as parent, so it
// stays above the main window (and only above it).
void keepOverMainWindow(QWidget* main);

// Each visible one drops below the others and stays on top again only once it
// is activated.
void normaliseStayOnTop();

} // namespace platform
