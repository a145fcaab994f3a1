// Letting the user get at the windows under the program's stay-on-top
// windows: each visible one drops below the others and stays on top again
// only once it is activated.
#pragma once

namespace platform {

// Affects the program's top-level windows that are visible and marked to stay
// on top (setStayOnTop).
void normaliseStayOnTop();

} // namespace platform
