// Drives a progress bar through row-by-row work: shown at the start, one step
// per hundredth of the rows with the interface let run at each step, hidden at
// the end (also when the work leaves early).
#pragma once

#include <QPointer>
#include <QProgressBar>

#include "platform/ui/rowprogress.h"

namespace platform::ui {

class ProgressStepper {
public:
    ProgressStepper(QProgressBar* bar, int rows, int startPosition = 1);
    ~ProgressStepper();
    ProgressStepper(const ProgressStepper&) = delete;
    ProgressStepper& operator=(const ProgressStepper&) = delete;

    // Call at the start of each row (0, 1, 2, ...).
    void row(int y);
    // Hides the bar now; the destructor does it otherwise.
    void finish();

private:
    QPointer<QProgressBar> bar_;
    RowProgress steps_;
};

} // namespace platform::ui
