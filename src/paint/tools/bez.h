// The cubic Bezier curve of the curve tool: its points and its drawing as a
// chain of straight segments.
#pragma once

#include <QPoint>
#include <array>
#include <optional>

namespace platform {
class Canvas;
}

namespace bez {

// x to the power n by repeated multiplication (1 for n = 0).
double BezPower(int n, double x);

struct Curve {
    QPoint p0, p1, p2, p3;
};

// The curve's point at parameter t, each coordinate rounded.
QPoint BezPoint(const Curve& curve, double t);

// A move to p0, segments to the points at t = 0, 1/n, ... below 1, and a last
// one to p3; nothing when n is 0.
void DrawBezier(platform::Canvas& canvas, const Curve& curve, int n);

// The points along the curve as DrawBezier visits them (for the rubber band).
QList<QPoint> curvePoints(const Curve& curve, int n);

// The end and control points placed by the first drag from start to release,
// or nothing when the drag is too short to place a curve.
std::optional<Curve> placeCurve(QPoint start, QPoint release);

} // namespace bez
