// One-pixel lines: every pixel from the start point towards the end point,
// the end pixel itself left out, so that a chain of lines (a freehand stroke,
// a polyline) touches each joint once. Only the part inside the clip is
// walked, in exact integer arithmetic, so end points far off the picture cost
// nothing and never overflow.
#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <algorithm>

namespace platform {

namespace thinline_detail {

// First value in [lo, hi) for which pred holds, pred being false then true.
template <class Pred>
qint64 firstWhere(qint64 lo, qint64 hi, Pred pred)
{
    while (lo < hi) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (pred(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

} // namespace thinline_detail

// Calls plot(x, y) for each pixel of the line that lies inside clip.
template <class Plot>
void traceThinLine(QPoint from, QPoint to, const QRect& clip, Plot&& plot)
{
    const qint64 dx = qint64(to.x()) - from.x();
    const qint64 dy = qint64(to.y()) - from.y();
    const qint64 adx = dx < 0 ? -dx : dx;
    const qint64 ady = dy < 0 ? -dy : dy;
    const qint64 steps = std::max(adx, ady);
    if (steps == 0 || clip.isEmpty())
        return;

    const bool xMajor = adx >= ady;
    const qint64 major0 = xMajor ? from.x() : from.y();
    const qint64 minor0 = xMajor ? from.y() : from.x();
    const int majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const qint64 minorRun = xMajor ? ady : adx;
    const qint64 majorLo = xMajor ? clip.left() : clip.top();
    const qint64 majorHi = xMajor ? clip.right() : clip.bottom();
    const qint64 minorLo = xMajor ? clip.top() : clip.left();
    const qint64 minorHi = xMajor ? clip.bottom() : clip.right();

    // Minor offset of step i: i * minorRun / steps rounded, halves away from the start.
    const __int128 denominator = __int128(2) * steps;
    auto offsetOf = [&](qint64 i) {
        return qint64((__int128(2) * i * minorRun + steps) / denominator);
    };

    qint64 first = 0, last = steps - 1;
    if (majorDir > 0) {
        first = std::max(first, majorLo - major0);
        last = std::min(last, majorHi - major0);
    } else {
        first = std::max(first, major0 - majorHi);
        last = std::min(last, major0 - majorLo);
    }
    if (first > last)
        return;
    const qint64 offsetLo = minorDir > 0 ? minorLo - minor0 : minor0 - minorHi;
    const qint64 offsetHi = minorDir > 0 ? minorHi - minor0 : minor0 - minorLo;
    // The offset never decreases along the line, so the visible steps are one run.
    first = thinline_detail::firstWhere(first, last + 1,
                                        [&](qint64 i) { return offsetOf(i) >= offsetLo; });
    last = thinline_detail::firstWhere(first, last + 1,
                                       [&](qint64 i) { return offsetOf(i) > offsetHi; }) - 1;
    if (first > last)
        return;

    qint64 offset = offsetOf(first);
    qint64 remainder = qint64((__int128(2) * first * minorRun + steps) % denominator);
    const qint64 twiceSteps = 2 * steps;
    for (qint64 i = first; i <= last; ++i) {
        const qint64 major = major0 + majorDir * i;
        const qint64 minor = minor0 + minorDir * offset;
        if (xMajor)
            plot(int(major), int(minor));
        else
            plot(int(minor), int(major));
        remainder += 2 * minorRun;
        if (remainder >= twiceSteps) {
            remainder -= twiceSteps;
            ++offset;
        }
    }
}

} // namespace platform
