// Limits every decoder applies before it allocates a picture, so a hostile
// header cannot make the program ask for gigabytes.
#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace platform {

// Largest side and largest decoded size (4 bytes a pixel) a decoder accepts.
// Fuzzing builds lower the size cap so a target explores headers rather than
// filling memory.
constexpr int kMaxImageSide = 65535;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr std::int64_t kMaxDecodedBytes = std::int64_t(64) << 20;
#else
constexpr std::int64_t kMaxDecodedBytes = (std::int64_t(1) << 30) - 1;
#endif

// True when a width x height picture of 32-bit pixels stays within the caps.
bool imageSizeAllowed(std::int64_t width, std::int64_t height);

// Whether a picture fits the largest side the command reading it takes; the
// readers refuse one that does not (an OverLimit result) from its header.
inline bool withinSide(std::int64_t width, std::int64_t height, int maxSide)
{
    return width <= maxSide && height <= maxSide;
}
QString overSideMessage(int maxSide);

// Pictures up to this many pixels (64 MB in memory) are decoded whatever
// their data holds, so a small file can still make a plain picture of a usual
// size.
constexpr std::int64_t kClaimFreePixels = std::int64_t(4096) * 4096;

// Whether a header's claim of width x height is believable for dataBytes of
// compressed data, when no encoder gets more than pixelsPerByte pixels out of
// a byte. Checked before the picture is allocated: a tiny file claiming a
// huge picture would otherwise take gigabytes and minutes to decode into
// nothing.
bool claimFitsData(std::int64_t width, std::int64_t height, std::int64_t dataBytes, int pixelsPerByte);

// For a caller about to keep many blocks below the mapping threshold (a long
// animation's frames): the heap grown by up to `bytes` ahead, untouched and
// backed by huge pages where the system offers them, so the blocks are not
// faulted in a page at a time. Grow it with what was already stored, never
// with what a header claims.
void growHeapAhead(std::size_t bytes);

// A picture of that size in that format, or a null image when the size is
// refused or memory runs out.
QImage allocateImage(std::int64_t width, std::int64_t height,
                     QImage::Format format = QImage::Format_RGB32);

} // namespace platform
