#include "paint/tools/bez.h"

#include <QList>
#include <cmath>

#include "platform/raster/canvas.h"

namespace bez {

double BezPower(int n, double x)
{
    double result = 1.0;
    for (int i = 0; i < n; ++i)
        result *= x;
    return result;
}

namespace {

int bezCoordinate(double t, int c0, int c1, int c2, int c3)
{
    const double u = 1.0 - t;
    const double v = BezPower(3, u) * c0 + 3 * t * BezPower(2, u) * c1 + 3 * BezPower(2, t) * u * c2
                   + BezPower(3, t) * c3;
    return int(std::nearbyint(v)); // halves to even under the default rounding mode
}

// One coordinate's control points from the end points' coordinates.
std::pair<int, int> controls(int from, int to)
{
    const int d = std::abs(to - from);
    if (to > from + 10)
        return {from + d / 3, from + 2 * (d / 3)};
    if (to < from - 10)
        return {to + d / 3, to + 2 * (d / 3)};
    return {from - 20, from + 20};
}

} // namespace

QPoint BezPoint(const Curve& c, double t)
{
    return {bezCoordinate(t, c.p0.x(), c.p1.x(), c.p2.x(), c.p3.x()),
            bezCoordinate(t, c.p0.y(), c.p1.y(), c.p2.y(), c.p3.y())};
}

QList<QPoint> curvePoints(const Curve& curve, int n)
{
    QList<QPoint> points;
    if (n == 0)
        return points;
    points.append(curve.p0);
    for (double t = 0; t < 1.0; t += 1.0 / n)
        points.append(BezPoint(curve, t));
    points.append(curve.p3);
    return points;
}

void DrawBezier(platform::Canvas& canvas, const Curve& curve, int n)
{
    const QList<QPoint> points = curvePoints(curve, n);
    if (points.isEmpty())
        return;
    canvas.moveTo(points.front().x(), points.front().y());
    for (qsizetype i = 1; i < points.size(); ++i)
        canvas.lineTo(points[i].x(), points[i].y());
}

std::optional<Curve> placeCurve(QPoint start, QPoint release)
{
    // A release on the start point (or one pixel up or left of it) is a click.
    const int dx = release.x() - start.x(), dy = release.y() - start.y();
    if ((dx == 0 || dx == -1) && (dy == 0 || dy == -1))
        return std::nullopt;
    // Short drags up-left or down-right are taken as slips of the hand.
    if (dx < 0 && dy < 0 && dx > -10 && dy > -10)
        return std::nullopt;
    if (dx > 0 && dy > 0 && dx < 10 && dy < 10)
        return std::nullopt;
    const auto [x1, x2] = controls(start.x(), release.x());
    const auto [y1, y2] = controls(start.y(), release.y());
    return Curve{start, {x1, y1}, {x2, y2}, release};
}

} // namespace bez
