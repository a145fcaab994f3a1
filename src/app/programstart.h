// What every start of the program does around its application object, shared
// by main() and the start-up timing.
#pragma once

#include <functional>

struct WindowTable;

// Before the application object exists.
void prepareProgramStart();

// Once it exists: the program's name set and its main window created into
// windows, not yet shown.
void startProgram(WindowTable& windows);

// Shows the main window startProgram() made and, as soon as it is on the
// screen, makes the other windows, after which its first show runs. The
// user's input waits until then, so no command finds a window missing.
// onScreen, when given, is called the moment the main window is on the
// screen, before the others are made.
void showProgram(WindowTable& windows, const std::function<void()>& onScreen = {});
