// The program's stay-on-top windows: letting the user get at the windows under
// them, and keeping them off what must never be hidden.
#pragma once

class QMenuBar;

namespace platform {

// Each visible one drops below the others and stays on top again only once it
// is activated. Affects the program's top-level windows that are visible and
// marked to stay on top (setStayOnTop).
void normaliseStayOnTop();

// From now on no stay-on-top window covers a modal dialog: while one is open,
// the windows it blocks drop below it and rise again when it closes. Nor does
// one show over the titles of the given menu bar: it moves down to just below.
void keepStayOnTopClear(QMenuBar* menuBar);

} // namespace platform
