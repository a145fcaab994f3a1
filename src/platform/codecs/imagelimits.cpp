#include "platform/codecs/imagelimits.h"

#include <cstdlib>
#include <sys/mman.h>

namespace platform {

namespace {

// A large picture's first touch costs a page fault every 4 KB, which for a
// photograph takes as long as decoding it; backing it with huge pages where
// the system offers them saves most of that.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

QImage allocateOnHugePages(int width, int height, QImage::Format format)
{
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    void* buffer = nullptr;
    if (posix_memalign(&buffer, kHugePage, (bytes + kHugePage - 1) / kHugePage * kHugePage) != 0)
        return {};
    madvise(buffer, bytes, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(buffer), width, height, bytesPerLine, format, std::free, buffer);
}

} // namespace

bool imageSizeAllowed(std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return false;
    return width * height * 4 <= kMaxDecodedBytes;
}

bool claimFitsData(std::int64_t width, std::int64_t height, std::int64_t dataBytes, int pixelsPerByte)
{
    const std::int64_t pixels = width * height;
    return pixels <= kClaimFreePixels || pixels / pixelsPerByte <= dataBytes;
}

QImage allocateImage(std::int64_t width, std::int64_t height, QImage::Format format)
{
    if (!imageSizeAllowed(width, height))
        return {};
    const bool fourBytes = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    if (fourBytes && width * height * 4 >= std::int64_t(4 * kHugePage))
        return allocateOnHugePages(int(width), int(height), format);
    QImage image(int(width), int(height), format);
    return image; // null when the allocation failed
}

} // namespace platform
