// Cutting an area of the page into a clip: the inside of a dragged rectangle,
// of a clicked outline or of an ellipse, with white everywhere outside the
// shape (and on the outline itself for outlines and ellipses).
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>

namespace clip {

struct AreaCut {
    bool captured = false;
    QImage clip;
    // The page point blended areas are placed back at: the area's top-left
    // corner for a rectangle, one pixel right of and below it otherwise.
    QPoint blend;
    // The page point the clip's top-left pixel was cut from.
    QPoint origin;
};

// The rectangle through the two corners: the pixels inside its one-pixel
// border, as far as they lie on the page. Equal coordinates on an axis make
// the rectangle 10 pixels wide there, from the click onwards.
AreaCut rectangleCut(const QImage& page, QPoint corner1, QPoint corner2);

// The area inside the outline through points (closed back to the first), in
// its bounding box widened by 2 on every side and kept on the page. Nothing is
// captured when every point lies on one column or one row.
AreaCut outlineCut(const QImage& page, const QList<QPoint>& points);

// The area inside the ellipse inscribed in the box of the two corners, in that
// box widened by 2 on every side and kept on the page.
AreaCut ellipseCut(const QImage& page, QPoint corner1, QPoint corner2);

} // namespace clip
