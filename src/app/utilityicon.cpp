/*
 * Squeezes the whole picture into a square icon, so one that is not square is distorted to fit.
 */
#include "app/utilityicon.h"

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"

QImage utilityIcon(const QImage& picture)
{
    QImage icon = platform::makeBitmap(utilityIconSide, utilityIconSide);
    // Only the width decides: 100 x 20 counts as large, 99 x 400 as small.
    const platform::StretchMode mode = picture.width() >= 100 ? platform::StretchMode::ColorOnColor
                                                              : platform::StretchMode::BlackOnWhite;
    platform::stretchCopy(icon, icon.rect(), picture, picture.rect(), platform::RasterOp::Copy, mode);
    return icon;
}
