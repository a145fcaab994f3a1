// Long work runs on the one interface thread and lets the interface run
// between steps. While it does, the user can click another command; a command
// that must not start in the middle of long work checks isBusy() and refuses.
#pragma once

namespace platform::ui {

// Handles the events waiting now (repaints, clicks on a stop box) and returns.
void letRun();

// Marks long work in progress for as long as it lives; guards nest.
class BusyGuard {
public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

bool isBusy();

} // namespace platform::ui
