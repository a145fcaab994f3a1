// The frame creator's pixel pushing: a brush (a rectangle, or a piece cut
// along a polygon outline) moves the picture's pixels under it one pixel in
// one of eight directions per step.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

#include "platform/raster/tcolor.h"

namespace pixelpush {

// Directions as the radio groups number them: 0 right, 1 left, 2 down right,
// 3 up right, 4 down left, 5 up left, 6 up, 7 down.
QPoint directionOffset(int direction);

// One rectangle step: the brush-size block at `at` is copied one pixel on;
// towards the left or up it loses its last column or row, so the block never
// reaches back past where it started. Pixels it leaves keep their values.
void rectangleStep(QImage& picture, QPoint at, QSize brush, int direction);

// The most points an outline holds; a further point replaces the last.
constexpr int kMaxPolygonPoints = 254;
void addPolygonPoint(QList<QPoint>& points, QPoint point);

// The piece cut along a closed outline: its bounding box widened by 2 pixels,
// with the outline and everything outside it in the mask colour (a colour the
// box does not hold), and with `blur` every pixel whose x and y are both even
// masked too.
struct PolygonPiece {
    QImage bitmap;
    QPoint origin; // the box's top-left on the picture
    platform::TColor mask = 0;
};
PolygonPiece cutPolygonPiece(const QImage& picture, QList<QPoint> outline, bool blur);

// One polygon step: under the piece placed at `at`, every pixel the piece
// covers (but its first row and column) moves one pixel on; the piece's pixel
// (2, 2) names its transparent colour.
void polygonStep(QImage& picture, const QImage& piece, QPoint at, int direction);

} // namespace pixelpush
