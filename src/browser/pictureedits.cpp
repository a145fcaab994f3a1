/*
 * Works out the rectangles and sizes behind the picture view's edits and makes the bitmaps they
 * result in. A drag's area has to be clipped to the picture before croppedPicture copies it; a
 * doubled crop then ends in stretchedPicture. Nothing is kept between calls.
 */
#include "browser/pictureedits.h"

#include <algorithm>
#include <cstdlib>

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

QRect selectionArea(QPoint start, QPoint end)
{
    // The 2 pixels come off the right and bottom, as the top left stays at the smaller
    // coordinates: (50,40) to (20,10) gives 28 by 28 at (20,10). A drag under 2 pixels gives 0,
    // not a negative side.
    const int width = std::max(0, std::abs(end.x() - start.x()) - 2);
    const int height = std::max(0, std::abs(end.y() - start.y()) - 2);
    return QRect(std::min(start.x(), end.x()), std::min(start.y(), end.y()), width, height);
}

bool isSelectionWanted(const QRect& area)
{
    return !(area.width() < 10 && area.height() < 10);
}

QRect areaOnPicture(const QRect& area, QSize picture)
{
    return area.intersected(QRect(QPoint(0, 0), picture));
}

QImage croppedPicture(const QImage& picture, const QRect& area, bool doubled)
{
    // The area must not be null: QImage::copy takes a null rectangle to mean the whole picture.
    const QImage crop = picture.copy(area).convertToFormat(QImage::Format_RGB32);
    if (!doubled)
        return crop;
    return stretchedPicture(crop, crop.size() * 2);
}

int reductionScaleIndex(QSize picture, QSize wanted)
{
    if (wanted.width() <= 0 || wanted.height() <= 0)
        return 0;
    // 1600 by 1200 towards 800 by 500 gives 2.0 and 2.4; the larger rounds to 2, hence index 1. A
    // ratio of 3 falls to the default.
    const double ratio = std::max(double(picture.width()) / wanted.width(),
                                  double(picture.height()) / wanted.height());
    switch (platform::roundHalfEven(ratio)) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return 0;
    }
}

QSize resizeTarget(int width, int height)
{
    return QSize(std::max(10, width), std::max(10, height));
}

QImage stretchedPicture(const QImage& picture, QSize size)
{
    QImage target = platform::makeBitmap(size.width(), size.height());
    // One smaller side is enough to count as shrinking, even when the other grows.
    const bool shrinking = picture.width() > size.width() || picture.height() > size.height();
    platform::stretchCopy(target, QRect(QPoint(0, 0), size), picture, picture.rect(), platform::RasterOp::Copy,
                          shrinking ? platform::StretchMode::ColorOnColor : platform::StretchMode::BlackOnWhite);
    return target;
}
