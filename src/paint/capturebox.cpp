/*
 * Keeps the outer rectangle of a capture box in step with values given for its inner area, and
 * copies out the pixels under an area.
 */
#include "paint/capturebox.h"

#include <cstring>

#include "platform/raster/bitmap.h"

namespace capturebox {

void setLeft(QRect& outer, int value)
{
    // Value 0 puts the outline at -1, so the inner area starts at 0.
    if (value >= -1)
        outer.moveLeft(value - 1);
}

void setTop(QRect& outer, int value)
{
    if (value >= -1)
        outer.moveTop(value - 1);
}

void setWidth(QRect& outer, int value)
{
    if (value >= 1)
        outer.setWidth(value + 2);
}

void setHeight(QRect& outer, int value)
{
    if (value >= 6 && value <= 1999)
        outer.setHeight(value + 2);
}

QImage capturedArea(const QImage& picture, const QRect& area)
{
    if (area.width() < 1 || area.height() < 1)
        return QImage();
    QImage captured = platform::makeBitmap(area.width(), area.height());
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty())
        return captured;
    const QImage source = platform::toPageBitmap(picture);
    const qsizetype bytes = qsizetype(inside.width()) * sizeof(QRgb);
    // Rows and columns shift by the area's corner: with area left at -1, picture column 0 lands in
    // column 1.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(captured.scanLine(y - area.top())) + (inside.left() - area.left()),
                    reinterpret_cast<const QRgb*>(source.constScanLine(y)) + inside.left(), bytes);
    return captured;
}

} // namespace capturebox
