// A GIF as read from a file: it stays a GIF (with all its frames for display)
// until a caller converts it to a bitmap.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>

namespace platform {

struct GifFrame {
    QImage image;    // Format_ARGB32 of the whole screen; transparent where nothing is drawn
    int delayMs = 0;
};

struct GifPicture {
    QSize size;               // the logical screen
    QList<GifFrame> frames;
    int loopCount = -1;       // -1: no looping extension; 0: endless; else the repeat count

    bool isNull() const { return frames.isEmpty(); }
    bool isAnimated() const { return frames.size() > 1; }

    // The first frame drawn on white, as a Format_RGB32 bitmap.
    QImage picture() const;
};

} // namespace platform
