/*
 * Builds the printed page as a fresh bitmap that takes one stretched copy of the whole picture; a
 * null picture leaves that bitmap as it was made.
 */
#include "app/printsheet.h"

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"

namespace preview {

QImage composeSheet(const QImage& picture, QSize sheet, const QRect& place, bool stretch)
{
    QImage page = platform::makeBitmap(sheet.width(), sheet.height());
    if (!picture.isNull())
        platform::stretchCopy(page, stretch ? page.rect() : place, picture, picture.rect(), platform::RasterOp::Copy,
                              platform::StretchMode::ColorOnColor);
    return page;
}

} // namespace preview
