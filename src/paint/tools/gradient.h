// The gradient colour stretch and the six gradient tools that paint with the
// colour list cut from it.
#pragma once

#include <QImage>
#include <QList>
#include <functional>

#include "platform/raster/tcolor.h"

namespace platform {
class Canvas;
}

namespace gradient {

constexpr int kStretchWidth = 515;
constexpr int kStretchHeight = 25;

// Paints the 256 two-pixel blocks of the stretch from `fore` towards `back`
// onto `picture` (at least 512 x 25), each channel growing by its distance
// over `length` once the block number passes the channel's value.
void stretchcolor(QImage& picture, platform::TColor fore, platform::TColor back, int length);

// The colours of row 3 of the stretch picture from the column after `left`
// to `right`, each taken where it differs from the column before.
QList<platform::TColor> stretchList(const QImage& picture, platform::TColor fore, int left, int right);

// The list item of line k of `lines` lines, or -1 where the previous colour stays.
int lineItem(int k, int lines, int items);

// Codes 155 (horizontal lines) and 156 (vertical lines) in the rectangle of
// the two corners; nothing for fewer than 2 colours or an extent below 5.
void rectFill(platform::Canvas& canvas, const QList<platform::TColor>& colours, bool horizontal, int x1, int y1,
              int x2, int y2);

// Code 157: penWidth + 1 rings from the outside in, the outer in `back`.
void frameFill(platform::Canvas& canvas, const QList<platform::TColor>& colours, platform::TColor back,
               int penWidth, int x1, int y1, int x2, int y2);

// Code 152: rings of a circle of diameter 2 x the larger half side, anchored at
// the rectangle's top-left, from the first colour outside inwards.
void globe(QImage& page, const QList<platform::TColor>& colours, int x1, int y1, int x2, int y2);

// Codes 153 and 154: the connected area of the colour at (x, y) takes the
// gradient across the whole page (rows for horizontal, columns for vertical).
// `progress` hears the percentage done now and then; returns whether any
// pixel changed.
bool areaFill(QImage& page, const QList<platform::TColor>& colours, bool horizontal, int x, int y,
              const std::function<void(int)>& progress = {});

} // namespace gradient
