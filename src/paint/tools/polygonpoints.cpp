/*
 * Records clicked points in a fixed array from slot 1 and rebuilds the outline from it, using
 * polycount and the last-slot flag to tell clicks from filler.
 */
#include "paint/tools/polygonpoints.h"

#include <algorithm>

void PolygonPoints::store(int& polycount, QPoint p)
{
    const int number = std::clamp(polycount, 1, kMax);
    points_[number] = p;
    if (number == 1)
        lastSlotClicked_ = false;
    if (number == kMax)
        lastSlotClicked_ = true;
    polycount = std::min(number + 1, kMax);
}

QList<QPoint> PolygonPoints::closed(int polycount) const
{
    // A full outline keeps its last click rather than trading it for point 1.
    const int firstFiller = (polycount >= kMax && lastSlotClicked_) ? kMax + 1 : std::max(polycount, 1);
    QList<QPoint> out;
    out.reserve(kMax);
    for (int n = 1; n <= kMax; ++n)
        out.append(n >= firstFiller ? points_[1] : points_[n]);
    if (firstFiller > kMax)
        out.append(points_[1]);
    return out;
}

QList<QPoint> PolygonPoints::clicked(int polycount) const
{
    // polycount names the next point, so 4 means three clicks; at 500 it may mean 499 or 500, and
    // the flag decides.
    const int last = (polycount >= kMax && lastSlotClicked_) ? kMax : std::clamp(polycount - 1, 0, kMax);
    QList<QPoint> out;
    for (int n = 1; n <= last; ++n)
        out.append(points_[n]);
    return out;
}
