// The next picture of a batch drawn on another thread while the current one
// is still being worked on: as it will be shown or, when a Speed resize of a
// known size follows and the decoder can reduce it, only at the scale that
// resize needs, so each file is decoded once. A picture is handed over only
// for the very bytes the caller read itself and the very options it shows
// with, so what is shown and written never depends on the guess. One worker
// thread serves every file, kept for as long as this object lives.
#pragma once

#include "platform/codecs/jpegcodec.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <future>
#include <memory>
#include <optional>
#include <vector>

// A picture as the decoder drew it, with the options it drew it with.
struct JpegDrawing {
    QImage picture;
    platform::JpegDecodeOptions options;
};

class JpegDecodeAhead {
public:
    JpegDecodeAhead();
    JpegDecodeAhead(const JpegDecodeAhead&) = delete;
    JpegDecodeAhead& operator=(const JpegDecodeAhead&) = delete;
    ~JpegDecodeAhead() { clear(); }

    // Starts reading path and drawing it with shown or, with speedWanted,
    // at the scale Speed would decode it at for that size when the decoder
    // can reduce it further than shown does. Of what was started before, the
    // drawing of the last file started stays for the taking; older ones are
    // dropped.
    void start(const QString& path, const platform::JpegDecodeOptions& shown,
               std::optional<QSize> speedWanted = std::nullopt);

    // The drawing of data started with shown (waiting for it if need be),
    // handed over once; a null picture when none was started for exactly
    // these bytes and options, and for data that did not decode, so the
    // caller decodes it itself.
    JpegDrawing take(const QByteArray& data, const platform::JpegDecodeOptions& shown);

    // Drops whatever was started, waiting for the work under way.
    void clear();

private:
    struct Drawn {
        QByteArray bytes;
        JpegDrawing drawing;
    };
    struct File {
        platform::JpegDecodeOptions shown;
        std::shared_ptr<Drawn> drawn; // filled by the worker before done is set
        std::shared_future<void> done;
    };
    std::vector<File> files_; // oldest first
    QThreadPool worker_;
};
