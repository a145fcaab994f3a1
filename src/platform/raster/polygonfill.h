// The inside of a polygon: the pixels whose centres lie inside it by the
// alternate (even-odd) rule, so a polygon through (0,0), (4,0), (4,4), (0,4)
// fills the pixels 0..3 in both directions.
#pragma once

#include "platform/raster/figuremask.h"

#include <QList>
#include <QPoint>

namespace platform {

void markPolygonInterior(FigureMask& mask, const QList<QPoint>& points);

} // namespace platform
