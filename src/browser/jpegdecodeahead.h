// The next picture of a batch drawn on other threads while the current one is
// still being worked on: once as it will be shown and, when a reduction by the
// decoder is expected, once at that reduced scale. A picture is handed over
// only for the very bytes the caller read itself and the very decode options
// it asks for, so what is shown and written never depends on the guess.
#pragma once

#include "platform/codecs/jpegcodec.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <future>
#include <optional>
#include <vector>

class JpegDecodeAhead {
public:
    JpegDecodeAhead() = default;
    JpegDecodeAhead(const JpegDecodeAhead&) = delete;
    JpegDecodeAhead& operator=(const JpegDecodeAhead&) = delete;
    ~JpegDecodeAhead() { clear(); }

    // Starts reading path and drawing it with shown; with speedWanted, also
    // at the scale Speed would decode it at for that size, when the decoder
    // can reduce it further than shown does. Of what was started before, the
    // drawings of the last file started stay for the taking; older ones are
    // dropped.
    void start(const QString& path, const platform::JpegDecodeOptions& shown,
               std::optional<QSize> speedWanted = std::nullopt);

    // The picture data draws to with options, when it was started for exactly
    // these bytes and options (waiting for it if need be); null otherwise, and
    // for data that did not decode, so the caller decodes it itself.
    QImage take(const QByteArray& data, const platform::JpegDecodeOptions& options);

    // Drops whatever was started, waiting for the threads at work.
    void clear();

private:
    struct Drawing {
        platform::JpegDecodeOptions options; // for a Speed drawing, those it reduces
        std::optional<QSize> speedWanted;
        std::future<QImage> picture;
    };
    struct File {
        std::shared_future<QByteArray> bytes;
        std::vector<Drawing> drawings;
    };
    std::vector<File> files_; // oldest first
};
