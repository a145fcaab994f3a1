// How a scramble reports its progress. Each pass and each turn moves its
// caller's bar (0 to 100) by up to 24 steps: with R rows to work, one step
// each time the row about to be worked passes another R / 25 rows. The five
// steps of a full scramble or unscramble so move it by up to 120 in all, and
// the caller's bar stops at 100.
#pragma once

#include <functional>
#include <vector>

namespace scrambler {

// Called once for every step the caller's bar should move on by.
using ProgressStep = std::function<void()>;

// The rule for one pass or turn of `rows` rows.
class StepProgress {
public:
    StepProgress(int rows, const ProgressStep& progress);

    // Call with each row index, 0 upwards, before that row is worked.
    void row(int y)
    {
        if (y > threshold_)
            advance();
    }
    // Rows from..to - 1 in order, for work done a block of rows at a time.
    void rows(int from, int to)
    {
        for (int y = from; y < to; ++y)
            row(y);
    }

private:
    void advance();

    const ProgressStep* progress_;
    double step_;
    double threshold_;
};

// Several steps worked together in one sweep: the sweep says how much of the
// whole it has done and the steps' rows are reported up to that point, so the
// bar moves exactly as often as it would for the steps one after another.
class StepSequenceProgress {
public:
    StepSequenceProgress(std::vector<int> stepRows, const ProgressStep& progress);

    // done out of total parts of the sweep are finished.
    void reach(long long done, long long total);

private:
    std::vector<int> stepRows_;
    const ProgressStep& progress_;
    long long allRows_ = 0;
    long long reported_ = 0;
    std::size_t step_ = 0;
    int rowInStep_ = 0;
    StepProgress current_;
};

} // namespace scrambler
