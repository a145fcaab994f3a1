// Draws a GIF's screen as it looks at a given frame: each frame's decoded rows
// over what the frames before it left, after their disposals. Only one screen
// is held, so showing a long animation costs one picture, not one per frame.
#pragma once

#include "platform/codecs/gifpicture.h"

#include <QImage>

namespace platform {

class GifComposer {
public:
    // The background shows where no frame has drawn and where a frame is
    // cleared: transparent gives a Format_ARGB32 screen, an opaque colour a
    // Format_RGB32 one (a GIF's pixels are either fully drawn or not at all,
    // so composing on white equals drawing the transparent screen on white).
    explicit GifComposer(GifPicture picture, QRgb background = qRgba(0, 0, 0, 0));

    int frameCount() const { return int(picture_.frames.size()); }
    int delayMs(int index) const { return picture_.frames.at(index).delayMs; }

    // The screen while frame `index` (0-based) shows. Composing goes forward
    // from the frame last composed, or from the first one for a step back.
    // A null image for an index out of range or when the screen cannot be
    // allocated. The image is this composer's own screen: let go of it
    // before asking for another frame, or it is copied.
    const QImage& frame(int index);

private:
    bool restart();
    void disposeCurrent();
    void draw(const GifFrame& frame);

    GifPicture picture_;
    QRgb background_;
    QImage screen_;
    QImage underCurrent_; // what a "put back" frame covered, for its disposal
    QRect currentRect_;   // the current frame's rectangle within the screen
    int current_ = -1;
    QImage none_;
};

// The screen row that the file's row `fileRow` of an interlaced frame of
// `height` rows belongs on.
int interlacedRow(int fileRow, int height);

} // namespace platform
