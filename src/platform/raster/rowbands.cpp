#include "platform/raster/rowbands.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace platform {

namespace {

std::atomic<int> chosenThreads{0};

} // namespace

int workerThreads()
{
    const int chosen = chosenThreads.load(std::memory_order_relaxed);
    return chosen > 0 ? chosen : std::max(1, int(std::thread::hardware_concurrency()));
}

void setWorkerThreads(int threads) { chosenThreads.store(std::max(0, threads), std::memory_order_relaxed); }

void forRowBands(int rows, const std::function<void(int first, int end)>& work,
                 const std::function<void(int row)>& atRow)
{
    if (rows <= 0)
        return;
    const int threads = std::min(workerThreads(), rows);
    if (threads == 1) {
        for (int y = 0; y < rows; ++y) {
            if (atRow)
                atRow(y);
            work(y, y + 1);
        }
        return;
    }
    // Small bands handed out in order keep every core busy even when the
    // machine is shared and one thread falls behind.
    const int band = std::clamp(rows / (threads * 8), 1, 64);
    std::atomic<int> next{0};
    auto takeBands = [&] {
        for (int first = next.fetch_add(band); first < rows; first = next.fetch_add(band))
            work(first, std::min(rows, first + band));
    };
    std::vector<std::thread> helpers;
    helpers.reserve(std::size_t(threads - 1));
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(takeBands);
    if (atRow)
        for (int y = 0; y < rows; ++y)
            atRow(y);
    takeBands();
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace platform
