// The hourglass while long work runs: set when made, restored when it goes
// out of scope, so an early return or an error never leaves it behind.
#pragma once

#include <QGuiApplication>

namespace platform::ui {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform::ui
