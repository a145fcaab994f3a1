// Limits every decoder applies before it allocates a picture, so a hostile
// header cannot make the program ask for gigabytes.
#pragma once

#include <QImage>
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

// A picture of that size in that format, or a null image when the size is
// refused or memory runs out.
QImage allocateImage(std::int64_t width, std::int64_t height,
                     QImage::Format format = QImage::Format_RGB32);

} // namespace platform
