// The colour map of the selected colours: every colour drawn in its own
// colour at x = green, y = red, so colours that share red and green share a
// point (the last one drawn stays); white means no colour. And the palette
// strip made from a map.
#pragma once

#include <QImage>
#include <functional>

using RowHook = std::function<void(int row)>;

constexpr int kColorMapSide = 256;
constexpr int kPaletteStripWidth = 40, kPaletteStripHeight = 1280;
constexpr int kPaletteCellsAll = 1280; // above this many colours the map is sampled

// Draws every pixel of source, rows from the top, into map (at least
// 256 x 256, Format_RGB32). atRow is called at the start of each source row.
void plotColorMap(QImage& map, const QImage& source, const RowHook& atRow = {});

// The number of pixels of map that are not white.
int countColorPoints(const QImage& map, const RowHook& atRow = {});

// The 40 x 1280 strip: a black and a white cell at the top of the first
// column, then a 6 x 6 cell for each colour the scan of the map's 256 x 256
// corner gives, down six columns until they are full. With more than 1280
// colours (count) the scan takes every (count / 1280)-th point, white ones
// included in the counting. atRow is called at the start of each map row.
QImage paletteStrip(const QImage& map, int count, const RowHook& atRow = {});
