// The window table of the program a test runs: the test makes the windows
// into it and reaches them through it, as main() does with its own.
#pragma once

#include "app/windows.h"

WindowTable& windows();
