#include "platform/raster/rowbands.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include <QThreadPool>

#include <fcntl.h>
#include <unistd.h>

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
    // On a line of its own: every band taken writes it, and the fields above
    // are read for every band.
    alignas(64) std::atomic<int> next_{0};
    alignas(64) std::mutex mutex_;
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

// Runs work over bands of `band` rows handed out in order, on `threads`
// threads (the caller one of them); atRow as forRowBands gives it.
void runBands(int rows, int band, int threads, const std::function<void(int first, int end)>& work,
              const std::function<void(int row)>& atRow)
{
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

// Runs every row on the calling thread, atRow before each.
void runInTurn(int rows, const std::function<void(int first, int end)>& work,
               const std::function<void(int row)>& atRow)
{
    for (int y = 0; y < rows; ++y) {
        if (atRow)
            atRow(y);
        work(y, y + 1);
    }
}

int coresOfMachine() { return std::max(1, int(std::thread::hardware_concurrency())); }

// The cores not taken by runnable threads other than the caller, from the
// kernel's count of runnable threads at this moment (the fourth field of
// /proc/loadavg, "running/all"); every core when it cannot be read.
int coresFreeNow()
{
    const int cores = coresOfMachine();
    const int file = ::open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return cores;
    char text[128];
    const ssize_t got = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (got <= 0)
        return cores;
    text[got] = '\0';
    int running = 0;
    if (std::sscanf(text, "%*f %*f %*f %d/", &running) != 1)
        return cores;
    return std::clamp(cores - (running - 1), 1, cores);
}

} // namespace

int workerThreads()
{
    const int chosen = chosenThreads.load(std::memory_order_relaxed);
    return chosen > 0 ? chosen : coresOfMachine();
}

void setWorkerThreads(int threads) { chosenThreads.store(std::max(0, threads), std::memory_order_relaxed); }

int workerThreadsNow()
{
    const int chosen = chosenThreads.load(std::memory_order_relaxed);
    return chosen > 0 ? chosen : coresFreeNow();
}

void forRowBands(int rows, const std::function<void(int first, int end)>& work,
                 const std::function<void(int row)>& atRow, int threadCount)
{
    if (rows <= 0)
        return;
    const int threads = std::min(threadCount > 0 ? threadCount : workerThreads(), rows);
    if (threads == 1)
        return runInTurn(rows, work, atRow);
    // Small bands handed out in order keep every core busy even when the
    // machine is shared and one thread falls behind.
    runBands(rows, std::clamp(rows / (threads * 8), 1, 64), threads, work, atRow);
}

void RowWave::waitAbove(int column) const
{
    if (!above_)
        return;
    // A short spin first: the row above usually gets there within the time
    // it takes to put a thread to sleep and wake it.
    for (int spin = 0; spin < 64; ++spin) {
        if (above_->load(std::memory_order_acquire) >= column)
            return;
        relax();
    }
    for (int seen = above_->load(std::memory_order_acquire); seen < column;
         seen = above_->load(std::memory_order_acquire))
        above_->wait(seen, std::memory_order_acquire);
}

void RowWave::reached(int column)
{
    if (!own_)
        return;
    own_->store(column, std::memory_order_release);
    own_->notify_all();
}

void RowWave::relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

void forRowsInWavefront(int rows, const std::function<void(int row, RowWave& wave)>& work,
                        const std::function<void(int row)>& atRow)
{
    if (rows <= 0)
        return;
    // A front goes at the pace of its slowest row, and a thread that loses its
    // core for a moment holds up every row after it: a quarter of the free
    // cores is left to the rest of the machine, unless a count was chosen.
    const int chosen = chosenThreads.load(std::memory_order_relaxed);
    const int threads = std::min(chosen > 0 ? chosen : std::max(1, coresFreeNow() * 3 / 4), rows);
    if (threads == 1) {
        RowWave alone(nullptr, nullptr);
        return runInTurn(rows, [&](int row, int) { work(row, alone); }, atRow);
    }
    // One slot per row, each on a cache line of its own, so a row reporting
    // its progress does not disturb the threads reading its neighbours'.
    struct alignas(64) Slot {
        std::atomic<int> reached{0};
    };
    const std::unique_ptr<Slot[]> reports(new Slot[std::size_t(rows)]);
    runBands(rows, 1, threads,
             [&](int row, int) {
                 RowWave wave(row > 0 ? &reports[row - 1].reached : nullptr, &reports[row].reached);
                 work(row, wave);
                 wave.reached(RowWave::kWholeRow);
             },
             atRow);
}

} // namespace platform
