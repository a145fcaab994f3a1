/*
 * Plays an animated GIF's frames onto one persistent screen image and returns the screen as it
 * stands after the requested frame. Each frame builds on the ones before it, so going forward
 * disposes of the current frame and draws the next, while going back starts again from the
 * background. current_, currentRect_ and underCurrent_ describe the last frame drawn and must stay
 * in step with screen_.
 */
#include "platform/codecs/gifcomposer.h"

#include "platform/codecs/imagelimits.h"

#include <algorithm>

namespace platform {

// Maps a row's place in the file to its place in the picture. For height 10 the passes hold 2, 1,
// 2 and 5 rows: 0 and 8, then 4, then 2 and 6, then the odd ones. File row 3 is thus picture row
// 2.
int interlacedRow(int fileRow, int height)
{
    const int pass1 = (height + 7) / 8, pass2 = (height + 3) / 8, pass3 = (height + 1) / 4;
    if (fileRow < pass1)
        return fileRow * 8;
    fileRow -= pass1;
    if (fileRow < pass2)
        return 4 + fileRow * 8;
    fileRow -= pass2;
    if (fileRow < pass3)
        return 2 + fileRow * 4;
    fileRow -= pass3;
    return 1 + fileRow * 2;
}

GifComposer::GifComposer(GifPicture picture, QRgb background)
    : picture_(std::move(picture)), background_(background)
{
}

// The reference is to the shared screen, so a later call for another index changes what it shows.
// A bad index or failed allocation gives none_.
const QImage& GifComposer::frame(int index)
{
    if (index < 0 || index >= frameCount())
        return none_;
    if (screen_.isNull() || index < current_) {
        if (!restart())
            return none_;
    }
    while (current_ < index) {
        // After a restart current_ is -1 and there is no frame to dispose of.
        if (current_ >= 0)
            disposeCurrent();
        ++current_;
        draw(picture_.frames.at(current_));
    }
    return screen_;
}

bool GifComposer::restart()
{
    if (screen_.isNull()) {
        const bool opaque = qAlpha(background_) == 255;
        screen_ = allocateImage(picture_.size.width(), picture_.size.height(),
                                opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        if (screen_.isNull())
            return false;
    }
    screen_.fill(background_);
    underCurrent_ = QImage();
    current_ = -1;
    return true;
}

void GifComposer::disposeCurrent()
{
    const GifDisposal disposal = picture_.frames.at(current_).disposal;
    if (currentRect_.isEmpty() || disposal == GifDisposal::Keep)
        return;
    if (disposal == GifDisposal::Background) {
        for (int y = currentRect_.top(); y <= currentRect_.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(screen_.scanLine(y));
            // QRect's right() is the last column inside, hence the + 1 for the end of the range.
            std::fill(row + currentRect_.left(), row + currentRect_.right() + 1, background_);
        }
    } else if (!underCurrent_.isNull()) {
        const qsizetype bytes = qsizetype(currentRect_.width()) * 4;
        for (int y = 0; y < currentRect_.height(); ++y)
            std::copy_n(underCurrent_.constScanLine(y), bytes,
                        screen_.scanLine(currentRect_.top() + y) + currentRect_.left() * 4);
    }
    underCurrent_ = QImage();
}

void GifComposer::draw(const GifFrame& frame)
{
    // Clipped to the screen. A frame wholly outside leaves this empty, which also makes its
    // disposal do nothing.
    currentRect_ = frame.rect & screen_.rect();
    if (currentRect_.isEmpty())
        return;
    // Must be saved before any pixel is drawn. Only the clipped area is kept, so its rows count
    // from 0 when disposeCurrent puts them back.
    if (frame.disposal == GifDisposal::Previous)
        underCurrent_ = screen_.copy(currentRect_);

    // Indexes past the end of a short table come out black.
    QRgb colours[256];
    std::fill(std::begin(colours), std::end(colours), qRgb(0, 0, 0));
    std::copy_n(frame.colours.constData(), std::min<qsizetype>(frame.colours.size(), 256), colours);
    const int width = frame.rect.width(), height = frame.rect.height();
    // A frame starting at column -3 has its first 3 pixels of each row skipped.
    const int skip = currentRect_.left() - frame.rect.left(), count = currentRect_.width();
    const int transparent = frame.transparentIndex;
    // A partly decoded frame draws only the rows it has; the rest of the screen keeps its earlier
    // content. The interlace mapping still needs the full height.
    const int rows = std::min(frame.rowsDecoded(), height);
    const auto* pixels = reinterpret_cast<const uchar*>(frame.pixels.constData());
    for (int r = 0; r < rows; ++r) {
        const int y = frame.rect.top() + (frame.interlaced ? interlacedRow(r, height) : r);
        if (y < currentRect_.top() || y > currentRect_.bottom())
            continue;
        const uchar* in = pixels + qsizetype(r) * width + skip;
        QRgb* out = reinterpret_cast<QRgb*>(screen_.scanLine(y)) + currentRect_.left();
        if (transparent < 0) {
            for (int x = 0; x < count; ++x)
                out[x] = colours[in[x]];
        } else {
            for (int x = 0; x < count; ++x)
                if (in[x] != transparent)
                    out[x] = colours[in[x]];
        }
    }
}

} // namespace platform
