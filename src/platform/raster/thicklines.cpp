/*
 * Rasterises a wide pen line as one horizontal span per pixel row. The shape is two discs of
 * radius width / 2 joined by a straight band, and since it is convex, each row of it is a single
 * interval. markThickSegment limits the rows to the mask's area, joins the disc and band intervals
 * of each, and hands the whole pixels inside to the mask.
 */
#include "platform/raster/thicklines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

struct Interval {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    // Negated so that NaN bounds count as empty too, as do equal ones.
    bool isEmpty() const { return !(lo < hi); }
};

// The x for which lo < slope * x + offset < hi.
Interval solve(double slope, double offset, double lo, double hi)
{
    constexpr double flat = 1e-12;
    // With no slope x drops out, so the row is wholly in or wholly out; the unbounded result
    // relies on both() to cut it down.
    if (std::fabs(slope) < flat) {
        if (offset > lo && offset < hi)
            return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        return {};
    }
    double a = (lo - offset) / slope, b = (hi - offset) / slope;
    // A negative slope turns the bounds round.
    if (a > b)
        std::swap(a, b);
    return {a, b};
}

Interval both(Interval a, Interval b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

// Spans any gap between the two, which is right only for pieces of one convex shape.
Interval either(Interval a, Interval b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

Interval discRow(double cx, double cy, double r, double y)
{
    const double dy = y - cy;
    if (std::fabs(dy) >= r)
        return {};
    const double half = std::sqrt(r * r - dy * dy);
    return {cx - half, cx + half};
}

} // namespace

Extent thickSegmentReach(QPoint from, QPoint to, int width)
{
    // The right and bottom edges returned are exclusive, hence their extra 1.
    const qint64 reach = width / 2 + 1;
    return {std::min<qint64>(from.x(), to.x()) - reach, std::min<qint64>(from.y(), to.y()) - reach,
            std::max<qint64>(from.x(), to.x()) + reach + 1,
            std::max<qint64>(from.y(), to.y()) + reach + 1};
}

void markThickSegment(FigureMask& mask, QPoint from, QPoint to, int width)
{
    const Extent reach = thickSegmentReach(from, to, width);
    const QRect area = mask.area();
    const qint64 top = std::max<qint64>(reach.top, area.top());
    // QRect::bottom() is the last row inside, so 1 is added to make the bound exclusive.
    const qint64 bottom = std::min<qint64>(reach.bottom, qint64(area.bottom()) + 1);

    const double shift = width % 2 == 0 ? -0.5 : 0.0;
    const double ax = from.x() + shift, ay = from.y() + shift;
    const double bx = to.x() + shift, by = to.y() + shift;
    const double r = width / 2.0;
    const double length = std::hypot(bx - ax, by - ay);
    const double ux = length > 0 ? (bx - ax) / length : 0, uy = length > 0 ? (by - ay) / length : 0;

    for (qint64 y = top; y < bottom; ++y) {
        const double yd = double(y);
        Interval row = either(discRow(ax, ay, r, yd), discRow(bx, by, r, yd));
        if (length > 0) {
            // The band along the segment: across it within r, along it within the length.
            const Interval across = solve(-uy, (yd - ay) * ux + ax * uy, -r, r);
            const Interval along = solve(ux, (yd - ay) * uy - ax * ux, -1e-9, length + 1e-9);
            row = either(row, both(across, along));
        }
        if (row.isEmpty())
            continue;
        // Only centres strictly inside count: 8.5 to 11.5 gives 9 and 12, the first pixel and one
        // past the last.
        mask.markPenSpan(y, qint64(std::floor(row.lo)) + 1, qint64(std::ceil(row.hi)));
    }
}

} // namespace platform
