#include "animation/gifmaker.h"

#include <QFileInfo>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "animation/framefile.h"
#include "platform/codecs/colourreduction.h"
#include "platform/codecs/gifwriter.h"
#include "platform/localfiles.h"

namespace {

// A frame read, reduced to 256 colours and encoded, ready to be joined.
struct ReducedFrame {
    QImage bitmap;
    platform::EncodedGifFrame encoded;
};

// Workers take entries in order but no further ahead of the consumer than a
// few per thread, so memory stays a handful of frames whatever the list length.
class FramePipeline {
public:
    FramePipeline(const QStringList& entries, int delayMs, int threads)
        : entries_(entries), delayMs_(delayMs), window_(std::max(2, threads * 2))
    {
        for (int t = 0; t < threads; ++t)
            workers_.emplace_back([this] { work(); });
    }

    ~FramePipeline()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : workers_)
            t.join();
    }

    // Entry i's frame, nullopt when it named no readable picture; i counts up from 0.
    std::optional<ReducedFrame> take(int i)
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return done_.size() > size_t(i - consumed_) && done_[size_t(i - consumed_)]; });
        std::optional<ReducedFrame> frame = std::move(results_.front());
        results_.pop_front();
        done_.pop_front();
        ++consumed_;
        wake_.notify_all();
        return frame;
    }

private:
    void work()
    {
        for (;;) {
            int i;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || (next_ < entries_.size() && next_ < consumed_ + window_); });
                if (stopping_)
                    return;
                i = int(next_++);
                results_.emplace_back();
                done_.push_back(false);
            }
            std::optional<ReducedFrame> frame = read(entries_[i], delayMs_);
            {
                std::lock_guard lock(mutex_);
                results_[size_t(i - consumed_)] = std::move(frame);
                done_[size_t(i - consumed_)] = true;
            }
            ready_.notify_all();
        }
    }

    static std::optional<ReducedFrame> read(const QString& path, int delayMs)
    {
        if (!platform::localPathExists(path))
            return std::nullopt;
        try {
            LoadedFrame frame = loadFrame(path);
            if (!frame.ok())
                return std::nullopt;
            platform::EncodedGifFrame encoded =
                platform::encodeGifFrame(platform::reduceTo256Colours(frame.bitmap), delayMs);
            return ReducedFrame{std::move(frame.bitmap), std::move(encoded)};
        } catch (const std::bad_alloc&) {
            return std::nullopt; // a frame too large for memory is left out like an unreadable one
        }
    }

    const QStringList& entries_;
    const int delayMs_;
    const qsizetype window_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;  // workers: room in the window, or stop
    std::condition_variable ready_; // consumer: a frame is done
    qsizetype next_ = 0;            // next entry a worker takes
    qsizetype consumed_ = 0;        // entries taken by the consumer
    std::deque<std::optional<ReducedFrame>> results_; // from entry consumed_ on
    std::deque<bool> done_;
    bool stopping_ = false;
};

} // namespace

AnimatedGif makeAnimatedGif(const QStringList& entries, int delayMs, int loopCount,
                            const std::function<void(int)>& beforeEntry, int threads)
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::max(1, std::min<int>(threads, int(entries.size())));

    AnimatedGif out;
    platform::GifAnimationWriter writer;
    writer.begin();
    {
        FramePipeline pipeline(entries, delayMs, threads);
        for (int i = 0; i < entries.size(); ++i) {
            if (beforeEntry)
                beforeEntry(i);
            std::optional<ReducedFrame> frame = pipeline.take(i);
            if (!frame) {
                out.skipped << entries[i];
                continue;
            }
            writer.addEncodedFrame(std::move(frame->encoded), loopCount);
            out.lastFrame = std::move(frame->bitmap);
            ++out.frames;
        }
    }
    if (out.frames == 0) {
        out.error = QStringLiteral("No file of the list could be read as a picture.");
        return out;
    }
    platform::CodecResult result;
    out.bytes = writer.end(&result);
    if (out.bytes.isEmpty())
        out.error = result.message;
    return out;
}
