/*
 * Converts between paragraph indents in points and marker positions in pixels, at 4 pixels to 3
 * points. The marker functions give left edges for drawing; the release functions take a dragged
 * marker's centre and return changed indents. Both go through place, so a marker let go where it
 * was drawn gives back its old indent.
 */
#include "text/rulergeometry.h"

#include <cmath>

namespace ruler {

namespace {

int place(double points)
{
    return static_cast<int>(std::trunc(points * 4.0 / 3.0));
}

// The indent placed at pixel: current when it is placed there, else the whole
// points nearest zero among those placed at or beyond pixel.
double indentAt(int pixel, double current)
{
    // Keeps fractions: 10.2 points lie at pixel 13, and a release there returns 10.2. From
    // elsewhere, pixel 13 gives 42 / 4 = 10.
    if (place(current) == pixel)
        return current;
    return pixel >= 0 ? (3 * pixel + 3) / 4 : -((3 * -pixel + 3) / 4);
}

} // namespace

int firstMarkerLeft(const platform::ParagraphIndents& p)
{
    return place(p.first) - kMarkerCentre + kGutter;
}

int leftMarkerLeft(const platform::ParagraphIndents& p)
{
    return place(p.left + p.first) - kMarkerCentre + kGutter;
}

int rightMarkerLeft(int rulerWidth, const platform::ParagraphIndents& p)
{
    return rulerWidth - kGutter - place(p.right + 6);
}

platform::ParagraphIndents releaseFirst(int firstCentre, int leftCentre, const platform::ParagraphIndents& p)
{
    platform::ParagraphIndents out = p;
    out.first = indentAt(firstCentre - kGutter, p.first);
    // Left counts from first, so it is recomputed to hold the left marker still: with first 0 and
    // left 24, moving first to 12 makes left 12.
    out.left = indentAt(leftCentre - kGutter, p.first + p.left) - out.first;
    return out;
}

platform::ParagraphIndents releaseLeft(int leftCentre, const platform::ParagraphIndents& p)
{
    platform::ParagraphIndents out = p;
    out.left = indentAt(leftCentre - kGutter, p.first + p.left) - p.first;
    return out;
}

platform::ParagraphIndents releaseRight(int rulerWidth, int rightCentre, const platform::ParagraphIndents& p)
{
    platform::ParagraphIndents out = p;
    // Undoes rightMarkerLeft, including its 6 points: an indent of 0 is drawn 8 pixels in and
    // comes back as 6 - 6 = 0.
    out.right = indentAt(rulerWidth - kGutter + kMarkerCentre - rightCentre, p.right + 6) - 6;
    return out;
}

} // namespace ruler
