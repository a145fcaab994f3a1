// The hourglass while long work runs: set when made, restored when it goes
// out of scope, so an early return or an error never leaves it behind; and
// the normal cursor back after work that set it more than once.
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

// The normal cursor again, however many hourglasses long work left set.
inline void normalCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace platform::ui
