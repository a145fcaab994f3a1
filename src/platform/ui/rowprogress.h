// When long row-by-row work moves its progress bar: one step each time the row
// passes another hundredth of the rows. The step is a real number, so fewer
// than a hundred rows step at (nearly) every row and a large picture steps
// about a hundred times in all.
#pragma once

namespace platform::ui {

class RowProgress {
public:
    explicit RowProgress(int rows);

    // Called at the start of each row, rows counted from 0 upwards; true when
    // the bar should advance by one before this row is worked.
    bool passes(int row);

private:
    double step_;
    double threshold_;
};

} // namespace platform::ui
