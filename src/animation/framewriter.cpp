/*
 * Moves frames through three stages whose shared state is guarded by one mutex: write() numbers a
 * frame into queue_, a worker encodes it to a staged file without the lock, and commitReady()
 * renames staged files once the lower numbers are in place. A failure recorded in failedOrder_ is
 * not reset, so it ends the writer's run for good. A caller may draw into blankFrame(), calls
 * write() for each frame and then finish() to learn the outcome, which the destructor does not
 * report.
 */
#include "animation/framewriter.h"

#include <algorithm>

#include "platform/codecs/bmpcodec.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"
#include "platform/raster/stretchcopy.h"

FrameWriter::FrameWriter(int workers)
{
    // If workerThreadsNow() gives 4, there are three workers and room for six waiting frames; if
    // it gives 1, there are no workers and write() does the work itself.
    const int count = workers > 0 ? workers : platform::workerThreadsNow() - 1;
    capacity_ = std::size_t(std::max(2, 2 * count));
    workers_.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        workers_.emplace_back([this] { work(); });
}

FrameWriter::~FrameWriter()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so that a worker which has just tested its condition cannot go to
        // sleep and miss the notification.
        closing_ = true;
    }
    jobQueued_.notify_all();
    // A worker leaves only when queue_ is empty or a frame has failed, so without a failure the
    // frames still queued are written before the joins return.
    for (std::thread& worker : workers_)
        worker.join();
}

QImage FrameWriter::blankFrame(QSize size)
{
    {
        std::lock_guard lock(mutex_);
        const auto fits = std::find_if(spare_.begin(), spare_.end(), [size](const QImage& f) { return f.size() == size; });
        if (fits != spare_.end()) {
            QImage frame = std::move(*fits);
            spare_.erase(fits);
            return frame;
        }
    }
    return platform::newBitmap(size.width(), size.height());
}

bool FrameWriter::write(const QImage& frame, const QString& path)
{
    std::unique_lock lock(mutex_);
    if (workers_.empty()) {
        if (failedOrder_ >= 0)
            return false;
        Job job{queuedCount_++, frame, path};
        lock.unlock();
        writeOut(std::move(job), callerBytes_, lock);
        return failedOrder_ < 0;
    }
    // A failure has to end this wait too: workers then take no more jobs, and a full queue would
    // never get room.
    changed_.wait(lock, [this] { return queue_.size() < capacity_ || failedOrder_ >= 0; });
    if (failedOrder_ >= 0)
        return false;
    queue_.push_back({queuedCount_++, frame, path});
    lock.unlock();
    jobQueued_.notify_one();
    return true;
}

bool FrameWriter::finish(platform::CodecResult* result, int* failedFrame)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return (queue_.empty() && busy_ == 0) || failedOrder_ >= 0; });
    // A failure stops the queue, but frames already being written finish, and
    // those before the failed one still go into place.
    changed_.wait(lock, [this] { return busy_ == 0; });
    // After a failure this drops the frames not yet started and the staged ones behind the failed
    // frame, which are never renamed.
    queue_.clear();
    staged_.clear();
    if (failedOrder_ < 0)
        return true;
    if (result)
        *result = failure_;
    if (failedFrame)
        *failedFrame = failedOrder_;
    return false;
}

void FrameWriter::fail(int order, const platform::CodecResult& result)
{
    // Workers can fail out of order. If frame 5 fails and then frame 3, frame 3 is the one
    // reported, as in a one-by-one run.
    if (failedOrder_ < 0 || order < failedOrder_) {
        failedOrder_ = order;
        failure_ = result;
    }
}

// Renames the staged frames that are next in order; called with the lock
// held. The committed ones go to done, to be let go (and the files they
// replaced removed) once the lock is given up.
void FrameWriter::commitReady(std::vector<std::unique_ptr<platform::StagedFile>>& done)
{
    // With frames 3 and 4 staged and nextCommit_ at 2 nothing happens; once frame 2 is staged, all
    // three are renamed in one call.
    for (auto next = staged_.find(nextCommit_); next != staged_.end() && (failedOrder_ < 0 || nextCommit_ < failedOrder_);
         next = staged_.find(nextCommit_)) {
        platform::CodecResult result;
        if (!next->second->commit(&result)) {
            fail(nextCommit_, result);
            return;
        }
        done.push_back(std::move(next->second));
        staged_.erase(next);
        ++nextCommit_;
    }
}

void FrameWriter::work()
{
    QByteArray bytes; // kept from frame to frame
    std::unique_lock lock(mutex_);
    for (;;) {
        jobQueued_.wait(lock, [this] { return closing_ || (!queue_.empty() && failedOrder_ < 0); });
        if (queue_.empty() || failedOrder_ >= 0)
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Raised under the same lock that takes the job, so finish() cannot see an empty queue
        // while a frame is still on its way.
        ++busy_;
        lock.unlock();
        changed_.notify_all();
        writeOut(std::move(job), bytes, lock);
        --busy_;
        changed_.notify_all();
    }
}

// Called without the lock; returns holding it.
void FrameWriter::writeOut(Job job, QByteArray& bytes, std::unique_lock<std::mutex>& lock)
{
    platform::CodecResult result;
    auto staged = std::make_unique<platform::StagedFile>(job.path);
    const bool ok = platform::encodeBmp(job.frame, &bytes, &result) && staged->write(bytes, &result);
    // True only when no other QImage shares the pixels. A shared frame would be copied on the next
    // drawing, so keeping it as a spare would save no memory request.
    const bool reusable = job.frame.isDetached();
    if (!reusable)
        job.frame = QImage(); // released outside the lock
    lock.lock();
    if (reusable && spare_.size() < capacity_)
        spare_.push_back(std::move(job.frame));
    if (ok)
        staged_.emplace(job.order, std::move(staged));
    else
        fail(job.order, result);
    std::vector<std::unique_ptr<platform::StagedFile>> committed;
    commitReady(committed);
    if (!committed.empty()) {
        lock.unlock();
        committed.clear();
        lock.lock();
    }
}

namespace inbetween {

QImage targetFrame(const QImage& work, QSize size, platform::StretchMode mode, FrameWriter* writer)
{
    if (work.size() == size && work.format() == QImage::Format_RGB32)
        return work;
    QImage target = writer ? writer->blankFrame(size) : platform::newBitmap(size.width(), size.height());
    platform::stretchCopy(target, target.rect(), work, work.rect(), platform::RasterOp::Copy, mode);
    return target;
}

bool writeFrame(const QImage& frame, const QString& path)
{
    return platform::writeBmp(frame, path, nullptr, platform::WriteDurability::Unsynced);
}

} // namespace inbetween
