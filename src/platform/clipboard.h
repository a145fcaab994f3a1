// The system clipboard as the windows use it: a bitmap read or written whole.
#pragma once

#include <QImage>

namespace platform {

struct ClipboardBitmap {
    enum class Status {
        Ok,
        NoPicture, // nothing on the clipboard that is a picture
        Unreadable, // a picture is offered but cannot be read
        TooLarge,   // wider or higher than kMaxClipboardSide; never decoded
    };
    Status status = Status::NoPicture;
    QImage bitmap; // as decoded (an 8-bit picture keeps its palette) when status is Ok
    QSize offeredSize; // what the clipboard said, for TooLarge
};

constexpr int kMaxClipboardSide = 16384;

// A picture offered in an encoded form has its size read from the header
// before anything is decoded, so an oversized one is refused without memory
// being given to it.
ClipboardBitmap readClipboardBitmap();

// Replaces the clipboard's contents with a copy of bitmap.
void writeClipboardBitmap(const QImage& bitmap);

} // namespace platform
