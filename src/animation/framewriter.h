// Writes a run of frames as BMP files while the caller computes the next
// ones: each frame handed in is encoded and written to a temporary file on a
// worker thread, and the temporary files are renamed into place strictly in
// the order the frames were handed in. So the files left are exactly those a
// one-by-one run leaves: after a failed frame, no later frame takes its name
// and any file already there is untouched. At most a few frames wait, so
// memory stays bounded however long the run. The frames are generated output
// that can be made again, so they skip the wait for the disk.
#pragma once

#include <QImage>
#include <QString>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/codecs/codecresult.h"
#include "platform/codecs/filebytes.h"
#include "platform/raster/drawstyles.h"

class FrameWriter {
public:
    // workers 0: one per core free at the start, less the caller's. With
    // no core free but the caller's, each frame is written in write(), in
    // turn, as a one-thread run does: handing frames between threads that
    // must wait their turn on busy cores costs more than it gains.
    explicit FrameWriter(int workers = 0);
    ~FrameWriter();
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    // A picture of size to draw the next frame in: one whose frame has been
    // written and that nothing else holds, when there is one, so that a long
    // run does not keep asking the system for fresh memory. Its pixels are
    // left as they were.
    QImage blankFrame(QSize size);
    // Queues frame for path, waiting while the queue is full. False once a
    // write has failed; nothing more is then queued.
    bool write(const QImage& frame, const QString& path);
    // Waits until every queued frame is written. False when any write
    // failed; result then holds the failure of the earliest such frame and
    // failedFrame its place in the run (0 for the first frame handed in).
    bool finish(platform::CodecResult* result = nullptr, int* failedFrame = nullptr);

private:
    struct Job {
        int order;
        QImage frame;
        QString path;
    };
    void work();
    void writeOut(Job job, QByteArray& bytes, std::unique_lock<std::mutex>& lock);
    void fail(int order, const platform::CodecResult& result);
    void commitReady(std::vector<std::unique_ptr<platform::StagedFile>>& done);

    std::mutex mutex_;
    // A job queued, or the writer closing: one worker is woken per job.
    std::condition_variable jobQueued_;
    // Room in the queue, a frame done or a failure, for the caller.
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::vector<QImage> spare_;
    // Frames written to their temporary files but waiting for an earlier one.
    std::map<int, std::unique_ptr<platform::StagedFile>> staged_;
    int nextCommit_ = 0;
    std::size_t capacity_;
    int queuedCount_ = 0;
    int busy_ = 0;
    bool closing_ = false;
    int failedOrder_ = -1;
    platform::CodecResult failure_;
    std::vector<std::thread> workers_;
    QByteArray callerBytes_; // the file bytes when write() writes the frame itself
};

namespace inbetween {

// The frame to save for a work picture at the target size: the work picture
// itself when it has that size already (the writer then holds it, and the
// next frame's work picture detaches from it), else the work picture
// stretched in mode onto a blank frame, from the writer when there is one.
QImage targetFrame(const QImage& work, QSize size, platform::StretchMode mode, FrameWriter* writer);

// Writes one frame as a bitmap file at path, the same way FrameWriter does
// (temporary file and rename, no wait for the disk); false when it could not
// be written (an old file is then as it was).
bool writeFrame(const QImage& frame, const QString& path);

} // namespace inbetween
