/*
 * Creates, copies, converts and resizes bitmaps in the 32-bit page format. New pixel memory comes
 * from newBitmap, which leaves it unset, so each caller here fills or copies over it straight
 * away. Sizes that are not positive give a null image, which the other functions pass on.
 */
#include "platform/raster/bitmap.h"

#include <cstdint>
#include <cstring>

#include <sys/mman.h>

namespace platform {

QImage makeBitmap(int width, int height, TColor fill)
{
    QImage bitmap = newBitmap(width, height);
    if (!bitmap.isNull())
        bitmap.fill(toQRgb(fill));
    return bitmap;
}

namespace {

constexpr std::uintptr_t kHugePage = 2u << 20;

void adviseHugePages(QImage& bitmap)
{
    const auto start = reinterpret_cast<std::uintptr_t>(bitmap.bits());
    const std::uintptr_t end = start + std::uintptr_t(bitmap.sizeInBytes());
    // Rounds the start up and the end down to 2 MB borders, so the advice covers only whole huge
    // pages inside the pixels: a block from 3 MB to 9 MB gives 4 MB to 8 MB. The result of madvise
    // is ignored because it is only a hint.
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace

QImage newBitmap(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage bitmap(width, height, QImage::Format_RGB32);
    // From 4 MB on, a block holds at least one whole aligned huge page wherever it starts; 1024 x
    // 1024 pixels just reach that.
    if (!bitmap.isNull() && std::uintptr_t(bitmap.sizeInBytes()) >= 2 * kHugePage)
        adviseHugePages(bitmap);
    return bitmap;
}

QImage copiedBitmap(const QImage& image)
{
    const QImage source = toPageBitmap(image);
    QImage copy = newBitmap(source.width(), source.height());
    if (copy.isNull())
        return copy;
    // With equal strides the whole block is copied at once; otherwise each row is copied alone,
    // without its padding.
    if (copy.bytesPerLine() == source.bytesPerLine()) {
        memcpy(copy.bits(), source.constBits(), size_t(source.sizeInBytes()));
        return copy;
    }
    const size_t row = size_t(source.width()) * 4;
    for (int y = 0; y < source.height(); ++y)
        memcpy(copy.scanLine(y), source.constScanLine(y), row);
    return copy;
}

QImage toPageBitmap(const QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage resizedBitmap(const QImage& bitmap, int width, int height, TColor fill)
{
    QImage resized = makeBitmap(width, height, fill);
    if (resized.isNull() || bitmap.isNull())
        return resized;
    const QImage source = toPageBitmap(bitmap);
    // Only the overlap of both sizes is copied, so the fill stays visible to the right and below.
    const int rows = qMin(height, source.height());
    const qsizetype bytes = qsizetype(qMin(width, source.width())) * 4;
    for (int y = 0; y < rows; ++y)
        memcpy(resized.scanLine(y), source.constScanLine(y), size_t(bytes));
    return resized;
}

} // namespace platform
