#include "platform/raster/bitmap.h"

#include <cstring>

namespace platform {

QImage makeBitmap(int width, int height, TColor fill)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(toQRgb(fill));
    return bitmap;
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
    const int rows = qMin(height, source.height());
    const qsizetype bytes = qsizetype(qMin(width, source.width())) * 4;
    for (int y = 0; y < rows; ++y)
        memcpy(resized.scanLine(y), source.constScanLine(y), size_t(bytes));
    return resized;
}

} // namespace platform
