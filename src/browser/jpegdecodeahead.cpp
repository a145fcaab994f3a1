#include "browser/jpegdecodeahead.h"

#include "browser/pictureresize.h"
#include "platform/codecs/filebytes.h"

#include <algorithm>
#include <utility>

namespace {

// Drawing ahead holds a second picture beside the one shown; for very large
// pictures that memory is not worth the time saved.
constexpr qint64 kMostPixelsAhead = 16'000'000;

bool sameOptions(const platform::JpegDecodeOptions& a, const platform::JpegDecodeOptions& b)
{
    return a.scale == b.scale && a.grayscale == b.grayscale && a.colors256 == b.colors256 &&
           a.fastDct == b.fastDct;
}

} // namespace

JpegDecodeAhead::JpegDecodeAhead()
{
    worker_.setMaxThreadCount(1);
    worker_.setExpiryTimeout(-1);
}

void JpegDecodeAhead::start(const QString& path, const platform::JpegDecodeOptions& shown,
                            std::optional<QSize> speedWanted)
{
    if (files_.size() > 1)
        files_.erase(files_.begin()); // work still under way fills what it owns itself
    auto drawn = std::make_shared<Drawn>();
    auto done = std::make_shared<std::promise<void>>();
    files_.push_back({shown, drawn, done->get_future().share()});
    worker_.start([drawn, done, path, shown, speedWanted] {
        const QSize size = platform::readWholeFile(path, &drawn->bytes, nullptr) ? platform::jpegSize(drawn->bytes)
                                                                                  : QSize();
        if (!size.isEmpty() && qint64(size.width()) * size.height() <= kMostPixelsAhead) {
            JpegDrawing& drawing = drawn->drawing;
            drawing.options = shown;
            if (speedWanted)
                drawing.options.scale = std::max(shown.scale, speedDecodeScale(size, *speedWanted));
            drawing.picture = platform::decodeJpeg(drawn->bytes, drawing.options);
        }
        done->set_value();
    });
}

JpegDrawing JpegDecodeAhead::take(const QByteArray& data, const platform::JpegDecodeOptions& shown)
{
    if (data.isEmpty())
        return {};
    for (File& file : files_) {
        if (!sameOptions(file.shown, shown))
            continue;
        file.done.wait();
        if (file.drawn->bytes != data)
            continue;
        // Handed over once; the bytes go too, so no later take matches.
        file.drawn->bytes.clear();
        return std::exchange(file.drawn->drawing, {});
    }
    return {};
}

void JpegDecodeAhead::clear()
{
    worker_.waitForDone();
    files_.clear();
}
