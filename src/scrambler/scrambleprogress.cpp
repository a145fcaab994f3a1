/*
 * Turns finished work into bar steps by replaying row numbers through StepProgress, one step
 * sequence after another.
 */
#include "scrambler/scrambleprogress.h"

#include <numeric>

namespace scrambler {

StepProgress::StepProgress(int rows, const ProgressStep& progress)
    : progress_(&progress), step_(rows / 25.0), threshold_(step_)
{
}

void StepProgress::advance()
{
    threshold_ += step_;
    if (*progress_)
        (*progress_)();
}

StepSequenceProgress::StepSequenceProgress(std::vector<int> stepRows, const ProgressStep& progress)
    : stepRows_(std::move(stepRows)), progress_(progress),
      allRows_(std::accumulate(stepRows_.begin(), stepRows_.end(), 0LL)),
      current_(stepRows_.empty() ? 0 : stepRows_.front(), progress)
{
}

void StepSequenceProgress::reach(long long done, long long total)
{
    if (total <= 0)
        return;
    // With 200 rows in all, 3 of 8 parts done gives 75; rows already reported are not repeated.
    const long long target = done >= total ? allRows_ : allRows_ * done / total;
    for (; reported_ < target; ++reported_) {
        // A loop, not a single test, so steps with zero rows are passed over.
        while (rowInStep_ >= stepRows_[step_]) {
            ++step_;
            rowInStep_ = 0;
            current_ = StepProgress(stepRows_[step_], progress_);
        }
        current_.row(rowInStep_++);
    }
}

} // namespace scrambler
