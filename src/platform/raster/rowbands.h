// Pixel loops over large pictures split into bands of rows that run at once
// on the machine's cores, or into rows that follow each other in a staggered
// front where each row reads what the row above wrote.
#pragma once

#include <atomic>
#include <climits>
#include <functional>

namespace platform {

// How many threads the split loops use: one per core unless set. Setting 1
// runs every loop on the calling thread alone; any other count gives the
// same pixels, so a test can compare the two.
int workerThreads();
void setWorkerThreads(int threads); // 0 = one per core
// The count set, or else the cores that no other runnable thread holds just
// now (at least 1): for loops that wait on every thread they start, where a
// thread that shares its core with other work holds all the others up.
int workerThreadsNow();

// Runs work(first, end) over bands that together cover rows [0, rows) once,
// several bands at a time, on `threads` threads (0: workerThreads()). The
// bands must write nothing another band reads. atRow, when given, is called
// for every row in order on the calling thread alone (it may let the
// interface run), while the bands are worked on.
void forRowBands(int rows, const std::function<void(int first, int end)>& work,
                 const std::function<void(int row)>& atRow = {}, int threads = 0);

// A row's place in a wavefront: what the row above has done so far, and
// what this row has.
class RowWave {
public:
    static constexpr int kWholeRow = INT_MAX;

    RowWave(std::atomic<int>* above, std::atomic<int>* own) : above_(above), own_(own) {}
    // Returns once the row above has reported `column` or more (a finished
    // row counts as kWholeRow).
    void waitAbove(int column) const;
    // This row's work is done as far as `column`: the row below may now go
    // as far as that lets it.
    void reached(int column);

private:
    static void relax();

    std::atomic<int>* above_;
    std::atomic<int>* own_;
};

// Runs work(row, wave) once for every row of [0, rows), several rows at a
// time (three quarters of the cores free now, or the count chosen), for loops
// in which each row reads and writes what the row above wrote. Rows start in
// order; a row reports its progress through wave and waits through it for
// the row above to have got far enough, so rows follow each other in a
// staggered front. Each row's column order and what it reads are kept, so
// any thread count gives the same pixels. atRow as for forRowBands.
void forRowsInWavefront(int rows, const std::function<void(int row, RowWave& wave)>& work,
                        const std::function<void(int row)>& atRow = {});

} // namespace platform
