// The small pictures of the paint-tool state: the colour box (background
// colour around the foreground colour), the pen width sample and the gradient
// strip.
#pragma once

#include "platform/raster/drawstyles.h"
#include "platform/raster/tcolor.h"

#include <QImage>
#include <QList>

class PaintTools;

namespace colorbox {

constexpr platform::TColor kGrey = 0xC0C0C0;

// Onto a 40 x 40 bitmap: grey under a hatch, the outer rectangle in the brush
// style and background colour, the inner one solid in the foreground colour.
void drawColorBox(QImage& box, platform::TColor forecolor, platform::TColor backcolor, int brushstyle);
// The same for the current colours and brush style.
void drawColorBox(QImage& box, const PaintTools& tools);

// A framed white field with a short vertical line as wide as the pen.
void drawPenWidthSample(QImage& sample, int penwidth);

// Columns of the strip take the list's colours spread over its width; a list
// of one colour or none leaves the strip as it was.
void drawGradientStrip(QImage& strip, const QList<platform::TColor>& colours);

// The colour ribbon picked from with the mouse: hues along the long side,
// shading to white and black across it.
QImage makeColorRibbon(int width, int height);

} // namespace colorbox
