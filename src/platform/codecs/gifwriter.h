// GIF writing through giflib: animations are begun, given their frames one by
// one and ended; the end yields the GIF89a file's bytes. Each frame is reduced
// to 256 colours (exactly when it has no more) with its own colour table.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/colourreduction.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

// One frame's share of an animated GIF file: its control extension, image
// descriptor, colour table and LZW stream. No frame's share depends on
// another's, so many can be encoded at once and joined in order.
struct EncodedGifFrame {
    QByteArray bytes; // empty when encoding failed
    int width = 0;
    int height = 0;
    QString error;
};

// Delay in milliseconds, stored in hundredths (10 ms -> 1).
EncodedGifFrame encodeGifFrame(const IndexedImage& pixels, int delayMs);

class GifAnimationWriter {
public:
    void begin();
    // Delay in milliseconds, stored in hundredths (10 ms -> 1). The first
    // frame's loopCount goes into the looping extension (0 plays for ever);
    // later frames' counts are ignored. Pixels of transparentColour, when
    // given, become the frame's transparent colour.
    void addFrame(const QImage& frame, int delayMs, std::optional<QRgb> transparentColour = {},
                  int loopCount = 0);
    // The same for a frame already reduced to 256 colours (reduceTo256Colours),
    // so callers can reduce many frames at once.
    void addReducedFrame(const IndexedImage& pixels, int delayMs, int loopCount = 0);
    // The same for a frame already encoded (encodeGifFrame).
    void addEncodedFrame(EncodedGifFrame frame, int loopCount = 0);
    // The file's bytes, empty with a failure when no frame was added. The
    // logical screen is as large as the largest frame; frames sit at (0, 0).
    QByteArray end(CodecResult* result = nullptr);

private:
    std::vector<EncodedGifFrame> frames_;
    int loopCount_ = 0;
};

// One frame, no transparency, a 10 ms delay and endless looping: the form of
// every single-picture GIF the program saves.
QByteArray encodeGif(const QImage& image, CodecResult* result = nullptr);
bool writeGif(const QImage& image, const QString& path, CodecResult* result = nullptr);

} // namespace platform
