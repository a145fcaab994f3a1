// Lines of a pen wider than one pixel: the pixels whose centres lie within
// half the pen width of the segment, ends rounded. An even width cannot be
// centred on a pixel; it reaches half a pixel further up and left.
#pragma once

#include "platform/raster/figuremask.h"

#include <QPoint>

namespace platform {

Extent thickSegmentReach(QPoint from, QPoint to, int width);

void markThickSegment(FigureMask& mask, QPoint from, QPoint to, int width);

} // namespace platform
