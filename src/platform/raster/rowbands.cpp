#include "platform/raster/rowbands.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <QThreadPool>

namespace platform {

namespace {

std::atomic<int> chosenThreads{0};

// One split loop's shared state. Pool threads that start after the caller
// has finished find it closed and leave; the caller waits only for those
// that got in, so a pool busy with other work can never hold it up.
class BandJob {
public:
    BandJob(int rows, int band, const std::function<void(int, int)>& work) : rows_(rows), band_(band), work_(&work) {}

    void takeBands()
    {
        for (int first = next_.fetch_add(band_); first < rows_; first = next_.fetch_add(band_))
            (*work_)(first, std::min(rows_, first + band_));
    }
    void helpFromPool()
    {
        {
            std::lock_guard lock(mutex_);
            if (closed_)
                return;
            ++inside_;
        }
        takeBands();
        std::lock_guard lock(mutex_);
        if (--inside_ == 0)
            left_.notify_all();
    }
    void closeAndWait()
    {
        std::unique_lock lock(mutex_);
        closed_ = true;
        left_.wait(lock, [this] { return inside_ == 0; });
    }

private:
    const int rows_, band_;
    const std::function<void(int, int)>* work_;
    std::atomic<int> next_{0};
    std::mutex mutex_;
    std::condition_variable left_;
    int inside_ = 0;
    bool closed_ = false;
};

// Threads kept for the split loops: a picture filter, or a frame of a long
// run, would otherwise start and end a thread per core every time. Never
// deleted, so no exit path has to wait for it.
QThreadPool& bandPool()
{
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setExpiryTimeout(-1);
        return made;
    }();
    return *pool;
}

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
    const auto job = std::make_shared<BandJob>(rows, band, work);
    QThreadPool& pool = bandPool();
    if (pool.maxThreadCount() < threads - 1)
        pool.setMaxThreadCount(threads - 1);
    for (int t = 1; t < threads; ++t)
        pool.start([job] { job->helpFromPool(); });
    if (atRow)
        for (int y = 0; y < rows; ++y)
            atRow(y);
    job->takeBands();
    job->closeAndWait();
}

} // namespace platform
