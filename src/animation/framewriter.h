// Writes a run of frames as BMP files while the caller computes the next
// ones: each frame handed in is encoded and written on a worker thread. At
// most a few frames wait, so memory stays bounded however long the run, and
// every file holds exactly the bytes a one-by-one run writes. The frames are
// generated output that can be made again, so they skip the wait for the disk
// (still through a temporary file and a rename: no half-written frame ever
// carries its name).
#pragma once

#include <QImage>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/codecs/codecresult.h"

class FrameWriter {
public:
    // workers 0: one per core, less the caller's.
    explicit FrameWriter(int workers = 0);
    ~FrameWriter();
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    // Queues frame for path, waiting while the queue is full. False once a
    // write has failed; nothing more is then queued.
    bool write(const QImage& frame, const QString& path);
    // Waits until every queued frame is written. False when any write
    // failed; result then holds the failure of the earliest such frame.
    bool finish(platform::CodecResult* result = nullptr);

private:
    struct Job {
        int order;
        QImage frame;
        QString path;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::size_t capacity_;
    int queuedCount_ = 0;
    int busy_ = 0;
    bool closing_ = false;
    int failedOrder_ = -1;
    platform::CodecResult failure_;
    std::vector<std::thread> workers_;
};

namespace inbetween {

// Writes one frame of the frame maker's loop as a bitmap file at path, the
// same way FrameWriter does (temporary file and rename, no wait for the
// disk); false when it could not be written (an old file is then as it was).
bool writeFrame(const QImage& frame, const QString& path);

} // namespace inbetween
