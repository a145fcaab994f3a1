#include "paint/capturebox.h"

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"

namespace capturebox {

void setLeft(QRect& outer, int value)
{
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
    platform::stretchCopy(captured, QRect(QPoint(0, 0), area.size()), picture, area, platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);
    return captured;
}

} // namespace capturebox
