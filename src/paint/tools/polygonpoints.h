// The points of a polygon outline being clicked: up to 500, numbered from 1,
// with `polycount` the number of the next point.
#pragma once

#include <QList>
#include <QPoint>
#include <array>

class PolygonPoints {
public:
    static constexpr int kMax = 500;

    // Stores p as point number `polycount` and advances `polycount`, which
    // stops at kMax so later clicks overwrite the last point.
    void store(int& polycount, QPoint p);
    QPoint at(int number) const { return points_[number]; }

    // All kMax points with every point after the last one clicked set to
    // point 1, so a line through them returns to the start; a full outline
    // gets point 1 once more after its last click.
    QList<QPoint> closed(int polycount) const;
    // The points clicked so far, point 1 first.
    QList<QPoint> clicked(int polycount) const;

private:
    std::array<QPoint, kMax + 1> points_{};
    bool lastSlotClicked_ = false; // point kMax holds a click, not filler
};
