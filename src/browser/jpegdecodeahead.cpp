#include "browser/jpegdecodeahead.h"

#include "browser/pictureresize.h"
#include "platform/codecs/filebytes.h"

namespace {

// Drawing ahead holds a second picture beside the one shown; for very large
// pictures that memory is not worth the time saved.
constexpr qint64 kMostPixelsAhead = 16'000'000;

bool sameOptions(const platform::JpegDecodeOptions& a, const platform::JpegDecodeOptions& b)
{
    return a.scale == b.scale && a.grayscale == b.grayscale && a.colors256 == b.colors256 &&
           a.fastDct == b.fastDct;
}

// The options Speed draws data with for wanted, when the decoder reduces it
// further than options do.
std::optional<platform::JpegDecodeOptions> speedOptions(const QByteArray& data, QSize wanted,
                                                        const platform::JpegDecodeOptions& options)
{
    if (!decoderCanReduce(data, wanted, options))
        return std::nullopt;
    platform::JpegDecodeOptions reduced = options;
    reduced.scale = speedDecodeScale(platform::jpegSize(data), wanted);
    return reduced;
}

} // namespace

void JpegDecodeAhead::start(const QString& path, const platform::JpegDecodeOptions& shown,
                            std::optional<QSize> speedWanted)
{
    if (files_.size() > 1)
        files_.erase(files_.begin()); // each future's destructor waits for its thread
    File& file = files_.emplace_back();
    file.bytes = std::async(std::launch::async, [path] {
                     QByteArray data;
                     const QSize size = platform::readWholeFile(path, &data, nullptr) ? platform::jpegSize(data)
                                                                                      : QSize();
                     if (size.isEmpty() || qint64(size.width()) * size.height() > kMostPixelsAhead)
                         data.clear();
                     return data;
                 }).share();
    const auto draw = [&file, &shown](std::optional<QSize> wanted) {
        file.drawings.push_back({shown, wanted, std::async(std::launch::async, [bytes = file.bytes, shown, wanted] {
                                     const QByteArray& data = bytes.get();
                                     if (data.isEmpty())
                                         return QImage();
                                     const auto options = wanted ? speedOptions(data, *wanted, shown) : shown;
                                     return options ? platform::decodeJpeg(data, *options) : QImage();
                                 })});
    };
    draw(std::nullopt);
    if (speedWanted)
        draw(speedWanted);
}

QImage JpegDecodeAhead::take(const QByteArray& data, const platform::JpegDecodeOptions& options)
{
    if (data.isEmpty())
        return {};
    for (File& file : files_) {
        if (file.bytes.get() != data)
            continue;
        for (auto it = file.drawings.begin(); it != file.drawings.end(); ++it) {
            const auto drawn = it->speedWanted ? speedOptions(data, *it->speedWanted, it->options) : it->options;
            if (!drawn || !sameOptions(*drawn, options))
                continue;
            QImage picture = it->picture.get();
            file.drawings.erase(it);
            return picture;
        }
    }
    return {};
}

void JpegDecodeAhead::clear()
{
    files_.clear(); // each future's destructor waits for its thread
}
