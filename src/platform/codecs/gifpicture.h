// A GIF as read from a file: it stays a GIF until a caller converts it to a
// bitmap. Its frames are kept as the file holds them (colour indexes for each
// frame's own rectangle), so a long animation costs a byte a pixel of what it
// stores; GifComposer draws the screen as it looks at any one frame.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <cstdint>

namespace platform {

// What becomes of a frame's rectangle before the next frame is drawn.
enum class GifDisposal {
    Keep,       // left as drawn (also for "unspecified" and unknown values)
    Background, // cleared to the screen's background
    Previous    // put back as it was before the frame was drawn
};

struct GifFrame {
    QRect rect;               // where the file places the frame on the screen
    QByteArray pixels;        // colour indexes, a byte each, rows in the file's order;
                              // only whole rows decoded (fewer when the data was cut short)
    bool interlaced = false;  // rows stored in the four-pass order
    QList<QRgb> colours;      // opaque; shared by the frames that use the global table;
                              // indexes past its end are black
    int transparentIndex = -1;
    GifDisposal disposal = GifDisposal::Keep;
    int delayMs = 0;

    int rowsDecoded() const { return rect.width() > 0 ? int(pixels.size() / rect.width()) : 0; }
};

struct GifPicture {
    QSize size;               // the logical screen
    QList<GifFrame> frames;
    int loopCount = -1;       // -1: no looping extension; 0: endless; else the repeat count

    bool isNull() const { return frames.isEmpty(); }
    bool isAnimated() const { return frames.size() > 1; }

    // The memory the frames hold: their pixels, their own colour tables and
    // their records. The screen is not part of it; it exists only while a
    // frame is composed.
    std::int64_t storedBytes() const;

    // The first frame drawn on white, as a Format_RGB32 bitmap; null when the
    // screen cannot be allocated.
    QImage picture() const;
};

// The bytes a frame adds to GifPicture::storedBytes, its colour table counted
// only when it is the frame's own.
std::int64_t gifFrameStoredBytes(const GifFrame& frame, bool ownTable);

} // namespace platform
