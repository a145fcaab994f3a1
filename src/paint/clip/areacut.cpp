/*
 * Cuts a shape out of a page image into a picture of its own and records where it came from. A
 * rectangle is copied directly. Outlines and ellipses are first drawn in black on a mask the size
 * of their widened box, and page pixels are then taken only where that mask is black. An empty
 * area ends each cut early with captured still false.
 */
#include "paint/clip/areacut.h"

#include <algorithm>

#include "platform/raster/bitmap.h"
#include "platform/raster/canvas.h"

namespace clip {

namespace {

constexpr QRgb kBlack = 0xFF000000u;

// The box of the points as outlines see it: starting from the page size as
// minimum and 1 as maximum.
QRect outlineBox(const QImage& page, const QList<QPoint>& points, bool& flat)
{
    // Because of these starting values right and bottom never fall below 1, and left and top never
    // exceed the page size.
    int left = page.width(), top = page.height(), right = 1, bottom = 1;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    }
    flat = right - left == 0 || bottom - top == 0;
    // A QRect made from two points includes both, so right() and bottom() return these values
    // unchanged, while width() is one more than right - left.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// left..right and top..bottom of `box` (right and bottom outside) widened by 2
// and kept on the page.
QRect widenedArea(const QImage& page, int left, int top, int right, int bottom)
{
    const int l = std::max(0, left - 2), t = std::max(0, top - 2);
    const int r = std::min(page.width(), right + 2), b = std::min(page.height(), bottom + 2);
    // A box beyond the page gives a negative difference, which becomes 0 and so an empty area: on
    // a page 100 wide, 150 to 160 gives 148 to 100.
    return QRect(l, t, std::max(0, r - l), std::max(0, b - t));
}

// The page's pixels of `area` where the mask is black, white elsewhere.
QImage maskedArea(const QImage& page, const QRect& area, const QImage& mask)
{
    // The loop writes only where the mask is black, so the white elsewhere is what the new bitmap
    // starts with.
    QImage cut = platform::makeBitmap(area.width(), area.height());
    const QImage source = platform::toPageBitmap(page);
    for (int y = 0; y < area.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(area.top() + y)) + area.left();
        // The mask is in area coordinates: its row 0 belongs to page row area.top(). The
        // comparison covers alpha too, so only opaque black counts as inside.
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            if (m[x] == kBlack)
                out[x] = in[x] | kBlack;
    }
    return cut;
}

AreaCut cutOf(const QImage& page, const QRect& area, const QImage& mask)
{
    AreaCut cut;
    if (area.isEmpty())
        return cut;
    cut.captured = true;
    cut.clip = maskedArea(page, area, mask);
    cut.blend = area.topLeft() + QPoint(1, 1);
    cut.origin = area.topLeft();
    return cut;
}

} // namespace

AreaCut rectangleCut(const QImage& page, QPoint corner1, QPoint corner2)
{
    // Sorting the coordinates lets the drag run in any direction.
    int left = std::min(corner1.x(), corner2.x()), right = std::max(corner1.x(), corner2.x());
    int top = std::min(corner1.y(), corner2.y()), bottom = std::max(corner1.y(), corner2.y());
    if (left == right)
        right = left + 10;
    if (top == bottom)
        bottom = top + 10;
    // Both corner points are inclusive here: a drag from (10, 10) to (20, 15) keeps columns 11 to
    // 19 and rows 11 to 14. Neighbouring columns, such as 10 and 11, have nothing between them and
    // capture nothing.
    const QRect inside = QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)) & page.rect();
    AreaCut cut;
    if (inside.isEmpty())
        return cut;
    cut.captured = true;
    cut.clip = platform::toPageBitmap(page).copy(inside);
    cut.blend = inside.topLeft();
    cut.origin = inside.topLeft();
    return cut;
}

AreaCut outlineCut(const QImage& page, const QList<QPoint>& points)
{
    bool flat = false;
    const QRect box = outlineBox(page, points, flat);
    // The size test also guards local.first() below, which needs a point to return.
    if (flat || points.size() < 2)
        return {};
    const QRect area = widenedArea(page, box.left(), box.top(), box.right(), box.bottom());
    if (area.isEmpty())
        return {};
    // The outline scan-converted on a mask of its own: the inside black, then
    // the outline's pixels white again.
    QImage mask = platform::makeBitmap(area.width(), area.height());
    QList<QPoint> local;
    for (const QPoint& p : points)
        local.append(p - area.topLeft());
    platform::Canvas pen(mask);
    // The fill is made without a pen, so the outline is drawn solely by the polyline that follows.
    pen.setPenStyle(platform::PenStyle::Clear);
    pen.setBrushStyle(platform::BrushStyle::Solid);
    pen.setBrushColor(platform::colors::black);
    pen.polygon(local);
    pen.setPenStyle(platform::PenStyle::Solid);
    pen.setPenWidth(1);
    pen.setPenColor(platform::colors::white);
    // The polyline has to be closed by hand, or the edge from the last point to the first would
    // stay black and be captured.
    local.append(local.first());
    pen.polyline(local);
    return cutOf(page, area, mask);
}

AreaCut ellipseCut(const QImage& page, QPoint corner1, QPoint corner2)
{
    const int left = std::min(corner1.x(), corner2.x()), right = std::max(corner1.x(), corner2.x());
    const int top = std::min(corner1.y(), corner2.y()), bottom = std::max(corner1.y(), corner2.y());
    const QRect area = widenedArea(page, left, top, right, bottom);
    if (area.isEmpty())
        return {};
    QImage mask = platform::makeBitmap(area.width(), area.height());
    platform::Canvas pen(mask);
    pen.setPenStyle(platform::PenStyle::Solid);
    pen.setPenWidth(1);
    pen.setPenColor(platform::colors::white);
    pen.setBrushStyle(platform::BrushStyle::Solid);
    pen.setBrushColor(platform::colors::black);
    // Offsets are normally 2 on the left and top, but less at the page edge, where the area could
    // not be widened fully: left 0 gives 0, left 1 gives 1.
    pen.ellipse(left - area.left(), top - area.top(), right - area.left(), bottom - area.top());
    return cutOf(page, area, mask);
}

} // namespace clip
