// Turning the clip by whole degrees: an inverse mapping stepped in 1/1000-pixel
// fixed point, on a square large enough for every corner of the turned picture.
#pragma once

#include <QImage>

#include "paint/clip/clipcompose.h"

namespace clip {

// The six terms of a turn by `angle` degrees at `scale` about (cx, cy): the
// source step along a destination row (c1, s1), from one row to the next
// (c2, s2), and the source position of the destination origin (ox, oy).
struct RotationTerms {
    double c1 = 0, s1 = 0, c2 = 0, s2 = 0, ox = 0, oy = 0;
};
RotationTerms rotatesetup(double angle, double scale, double cx, double cy);

// Fills destination (sized by the caller) with source turned clockwise on
// screen by `angle` about (cx, cy); positions off the source give white. Each
// pixel steps the source position before reading it, so at angle 0 the
// picture lands one column to the left.
void rotatecore(const QImage& source, QImage& destination, int cx, int cy, double angle, double scale,
                const RowHook& atRow = {});

// The side of the square a w x h clip is turned on: round(sqrt(w^2 + h^2)) + 10.
int rotatedSide(const QSize& clip);

// The clip centred on a white square of side round(sqrt(w^2 + h^2)) + 10 and
// turned by `angle` degrees about the square's centre.
QImage rotateclip(const QImage& clip, int angle, const RowHook& atRow = {});

} // namespace clip
