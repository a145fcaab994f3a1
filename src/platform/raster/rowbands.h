// Pixel loops over large pictures split into bands of rows that run at once
// on the machine's cores.
#pragma once

#include <functional>

namespace platform {

// How many threads the split loops use: one per core unless set. Setting 1
// runs every loop on the calling thread alone; any other count gives the
// same pixels, so a test can compare the two.
int workerThreads();
void setWorkerThreads(int threads); // 0 = one per core

// Runs work(first, end) over bands that together cover rows [0, rows) once,
// several bands at a time. The bands must write nothing another band reads.
// atRow, when given, is called for every row in order on the calling thread
// alone (it may let the interface run), while the bands are worked on.
void forRowBands(int rows, const std::function<void(int first, int end)>& work,
                 const std::function<void(int row)>& atRow = {});

} // namespace platform
