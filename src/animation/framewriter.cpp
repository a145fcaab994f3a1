#include "animation/framewriter.h"

#include <algorithm>

#include "platform/codecs/bmpcodec.h"
#include "platform/raster/rowbands.h"

FrameWriter::FrameWriter(int workers)
{
    const int count = workers > 0 ? workers : std::max(1, platform::workerThreads() - 1);
    capacity_ = std::size_t(2 * count);
    workers_.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        workers_.emplace_back([this] { work(); });
}

FrameWriter::~FrameWriter()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

bool FrameWriter::write(const QImage& frame, const QString& path)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.size() < capacity_ || failedOrder_ >= 0; });
    if (failedOrder_ >= 0)
        return false;
    queue_.push_back({queuedCount_++, frame, path});
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool FrameWriter::finish(platform::CodecResult* result)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return (queue_.empty() && busy_ == 0) || failedOrder_ >= 0; });
    // A failure stops the queue, but frames already being written finish.
    changed_.wait(lock, [this] { return busy_ == 0; });
    queue_.clear();
    if (failedOrder_ < 0)
        return true;
    if (result)
        *result = failure_;
    return false;
}

void FrameWriter::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || (!queue_.empty() && failedOrder_ < 0); });
        if (queue_.empty() || failedOrder_ >= 0)
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        changed_.notify_all();
        platform::CodecResult result;
        const bool ok = platform::writeBmp(job.frame, job.path, &result, platform::WriteDurability::Unsynced);
        job.frame = QImage(); // released outside the lock
        lock.lock();
        --busy_;
        if (!ok && (failedOrder_ < 0 || job.order < failedOrder_)) {
            failedOrder_ = job.order;
            failure_ = result;
        }
        changed_.notify_all();
    }
}

namespace inbetween {

bool writeFrame(const QImage& frame, const QString& path)
{
    return platform::writeBmp(frame, path, nullptr, platform::WriteDurability::Unsynced);
}

} // namespace inbetween
