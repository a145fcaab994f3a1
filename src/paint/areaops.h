// Pixel work of the colour replacements and of the shading of a captured
// area, on plain bitmaps.
#pragma once

#include <QImage>
#include <QPoint>
#include <functional>

#include "platform/raster/tcolor.h"

// Every non-white pixel of exactly `from` becomes `to`.
void replaceColour(QImage& picture, platform::TColor from, platform::TColor to);

// The page pixels of exactly `colour` take the picture's pixel at the same
// place; the picture lies at the page's top-left corner and is not repeated.
void replaceWithPicture(QImage& page, platform::TColor colour, const QImage& picture,
                        const std::function<void(int row)>& atRow = {});

// Each non-white clip pixel, `steps` lighter (or darker) in each channel and
// kept within 0..255, lands on the page at origin plus its own position;
// white clip pixels and pixels off the page leave the page alone.
void shadeArea(QImage& page, const QImage& clip, QPoint origin, bool lighten, int steps,
               const std::function<void(int row)>& atRow = {});
