// Flood fill of a 4-connected area (pixels touching only at a corner are not
// connected, so a diagonal gap in an outline holds), painted with a brush.
#pragma once

#include "platform/raster/brushsampler.h"
#include "platform/raster/drawstyles.h"

#include <QImage>
#include <QRgb>

namespace platform {

// Surface: the area around (x, y) of pixels having exactly colour; nothing
// happens when (x, y) has another colour. Border: the area around (x, y) of
// pixels other than colour. Each pixel of the area is painted once, so a brush
// that leaves pixels as they were (a hatch, the target's own colour) still ends.
// bitmap must be Format_RGB32; a start point off it changes nothing.
void floodFill(QImage& bitmap, int x, int y, QRgb colour, FillStyle style, const BrushSampler& brush);

} // namespace platform
