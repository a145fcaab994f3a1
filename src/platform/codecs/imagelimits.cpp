#include "platform/codecs/imagelimits.h"

namespace platform {

bool imageSizeAllowed(std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return false;
    return width * height * 4 <= kMaxDecodedBytes;
}

QImage allocateImage(std::int64_t width, std::int64_t height, QImage::Format format)
{
    if (!imageSizeAllowed(width, height))
        return {};
    QImage image(int(width), int(height), format);
    return image; // null when the allocation failed
}

} // namespace platform
