// The spray: a block below and to the right of the mouse point blended a
// twenty-first of the way towards the spray colour, and the mixing variant that
// then smears every pixel of the block from random neighbours.
#pragma once

#include "platform/raster/tcolor.h"

#include <QImage>
#include <functional>

namespace spray {

// A random integer r with 0 <= r < bound (bound > 0).
using RandomBelow = std::function<int(int bound)>;

// The block is (size + 6) columns by (size + 1) rows from (x, y). With a
// gradient picture, column i takes its colour from the gradient's pixel
// (50 + 10 i, 10) instead (white beyond the gradient). Pixels off the page are
// left out.
void blend(QImage& page, int x, int y, int size, platform::TColor colour,
           const QImage* gradient = nullptr);

// Every pixel of the block, sixteen times over, takes a random neighbour up to
// k - 1 pixels below and right of it (k = 0..15), blended towards colour.
// Neighbours off the page read as white.
void mix(QImage& page, int x, int y, int size, platform::TColor colour, const RandomBelow& random);

// A generator seeded from the clock, as the spray buttons seed it.
RandomBelow clockSeededRandom();

} // namespace spray
