// The colour replacer's brush: a square of pixels where one exact colour is
// swapped for another.
#pragma once

#include "platform/raster/tcolor.h"

#include <QImage>

namespace colorreplace {

// The size x size square whose top-left pixel is (x + 1, y + 1): pixels of
// exactly `from` become `to`. A system colour in `from` matches nothing;
// pixels off the page are left out.
void replaceSquare(QImage& page, int x, int y, int size, platform::TColor from, platform::TColor to);

} // namespace colorreplace
