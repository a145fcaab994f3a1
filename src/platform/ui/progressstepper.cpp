/*
 * Moves a bar one step whenever the row count passes a threshold, and hides and resets it at the
 * end.
 */
#include "platform/ui/progressstepper.h"

#include "platform/ui/letrun.h"

namespace platform::ui {

ProgressStepper::ProgressStepper(QProgressBar* bar, int rows, int startPosition)
    : bar_(bar), steps_(rows)
{
    if (!bar_)
        return;
    bar_->setValue(qBound(bar_->minimum(), startPosition, bar_->maximum()));
    bar_->show();
}

ProgressStepper::~ProgressStepper()
{
    finish();
}

void ProgressStepper::row(int y)
{
    if (!steps_.passes(y))
        return;
    if (bar_ && bar_->value() < bar_->maximum())
        bar_->setValue(bar_->value() + 1);
    // Runs without a bar too; events handled here may delete the bar, and bar_ then turns null.
    letRun();
}

void ProgressStepper::finish()
{
    if (!bar_)
        return;
    bar_->hide();
    bar_->setValue(bar_->minimum());
}

} // namespace platform::ui
