/*
 * The threshold rises one step per pass: with 200 rows, rows 3, 5 and 7 pass first.
 */
#include "platform/ui/rowprogress.h"

namespace platform::ui {

RowProgress::RowProgress(int rows) : step_(rows / 100.0), threshold_(step_) {}

bool RowProgress::passes(int row)
{
    if (row <= threshold_)
        return false;
    threshold_ += step_;
    return true;
}

} // namespace platform::ui
