// Zoom spots: a small square of the page edited magnified in the page's
// top-left corner, then shrunk back into its place.
#pragma once

#include <QImage>
#include <QPoint>

namespace zoomspot {

constexpr int kCorner = 256; // the magnified square's side on the page
constexpr int kSaved = 258;  // the saved corner also holds the frame round the square

struct Magnification {
    int square; // pixels taken from the page
    int scale;
    int offset; // from the release point to the point before the square
};

// The magnification of tool code 200, 201 or 202.
Magnification magnificationOf(int code);

// The point before the square (its pixels start one right of and below it)
// for a release at the page point `release`.
QPoint spotOrigin(QPoint release, const Magnification& m);

// Draws the magnified square of the page's pixels after `origin` into the page's
// corner with its frame; returns the page's former corner (kSaved x kSaved).
QImage openSpot(QImage& page, QPoint origin, const Magnification& m);

// Shrinks the edited corner back into the square after `origin` and puts the
// saved corner back.
void applySpot(QImage& page, const QImage& savedCorner, QPoint origin, const Magnification& m);

// Puts the saved corner back, throwing the edit away.
void cancelSpot(QImage& page, const QImage& savedCorner);

} // namespace zoomspot
