/*
 * Works out, row by row, which pixels of a closed figure belong to the pen's rim and which to the
 * inside. shapeRowSpan gives the filled shape's pixels in a row; FigureRows applies it to an outer
 * shape and to one shrunk by the pen width, and splits the row into left rim, inside and right
 * rim. markClosedShape puts these spans into the mask for the rows the mask covers. Spans and
 * boxes are half-open, so neighbouring parts meet without overlapping.
 */
#include "platform/raster/closedshapes.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Span ellipseRowSpan(const Extent& box, qint64 y)
{
    if (y < box.top || y >= box.bottom || box.right <= box.left)
        return {};
    const double a = double(box.right - box.left) / 2.0;
    const double b = double(box.bottom - box.top) / 2.0;
    const double cx = double(box.left) + a;
    const double cy = double(box.top) + b;
    // The row is measured through its pixel centres, hence the 0.5. In a 4 x 4 box at 0, row 0 has
    // dy -0.75 and half about 1.32, which gives the span [1, 3); row 1 gives [0, 4).
    const double dy = (double(y) + 0.5 - cy) / b;
    const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    // A small tolerance keeps the rows symmetric despite rounding of half.
    constexpr double tolerance = 1e-9;
    const qint64 x0 = qint64(std::ceil(cx - 0.5 - half - tolerance));
    const qint64 x1 = qint64(std::floor(cx - 0.5 + half + tolerance)) + 1;
    return {std::max(x0, box.left), std::min(x1, box.right)};
}

Span roundRectRowSpan(const ClosedShape& shape, qint64 y)
{
    const Extent& box = shape.box;
    if (y < box.top || y >= box.bottom || box.right <= box.left)
        return {};
    // Corners larger than the figure are cut to its size; a corner without width or height makes a
    // plain rectangle.
    const qint64 cw = std::min(shape.cornerWidth, box.right - box.left);
    const qint64 ch = std::min(shape.cornerHeight, box.bottom - box.top);
    if (cw <= 0 || ch <= 0)
        return {box.left, box.right};
    Extent corner{box.left, 0, box.left + cw, 0};
    if (y < box.top + ch / 2) {
        corner.top = box.top;
        corner.bottom = box.top + ch;
    } else if (y >= box.bottom - ch / 2) {
        corner.top = box.bottom - ch;
        corner.bottom = box.bottom;
    } else {
        return {box.left, box.right};
    }
    // Only the left corner's ellipse is evaluated and its inset is mirrored to the right. With a
    // box 10 wide and 4 x 4 corners, the top row has inset 1 and covers [1, 9).
    const qint64 inset = ellipseRowSpan(corner, y).x0 - box.left;
    return {box.left + inset, box.right - inset};
}

ClosedShape grown(const ClosedShape& shape, qint64 by)
{
    ClosedShape g = shape;
    g.box = {shape.box.left - by, shape.box.top - by, shape.box.right + by, shape.box.bottom + by};
    if (shape.kind == ShapeKind::RoundRect && shape.cornerWidth > 0 && shape.cornerHeight > 0) {
        // The corner ellipse's width and height change by twice the amount because both of its
        // sides move. Square corners stay square. A negative amount shrinks the shape, and the
        // corners stop at 0.
        g.cornerWidth = std::max<qint64>(0, shape.cornerWidth + 2 * by);
        g.cornerHeight = std::max<qint64>(0, shape.cornerHeight + 2 * by);
    }
    return g;
}

Span intersect(Span a, Span b) { return {std::max(a.x0, b.x0), std::min(a.x1, b.x1)}; }

} // namespace

Span shapeRowSpan(const ClosedShape& shape, qint64 y)
{
    switch (shape.kind) {
    case ShapeKind::Rectangle:
        if (y < shape.box.top || y >= shape.box.bottom)
            return {};
        return {shape.box.left, shape.box.right};
    case ShapeKind::RoundRect:
        return roundRectRowSpan(shape, y);
    case ShapeKind::Ellipse:
        return ellipseRowSpan(shape.box, y);
    }
    return {};
}

Extent penReach(const ClosedShape& shape, PenStyle style, int penWidth)
{
    if (style != PenStyle::Solid)
        return shape.box;
    return grown(shape, penWidth / 2).box;
}

// A centred pen pushes the outer shape out by half its width, rounded down; the other styles keep
// the figure's box. With width 3 the box [0, 10) becomes [-1, 11) and the inset [2, 8), so the rim
// is centred on pixels 0 and 9.
FigureRows::FigureRows(const ClosedShape& shape, PenStyle style, int penWidth)
    : style_(style), width_(std::max(1, penWidth)),
      outer_(style == PenStyle::Solid ? grown(shape, width_ / 2) : shape), inset_(grown(outer_, -width_))
{
    // The inner edge of a wide rim follows the same shape shrunk by the pen width.
    insetExists_ = inset_.box.right > inset_.box.left && inset_.box.bottom > inset_.box.top;
}

FigureRows::Row FigureRows::row(qint64 y) const
{
    if (style_ == PenStyle::Clear)
        return {{}, {}, shapeRowSpan(outer_, y)};
    const Span whole = shapeRowSpan(outer_, y);
    if (whole.isEmpty())
        return {};
    // Pixels whose four neighbours are all inside: the one-pixel rim is what
    // remains, and it is closed (no gaps) by construction.
    Span inner;
    const Span above = shapeRowSpan(outer_, y - 1), below = shapeRowSpan(outer_, y + 1);
    // Without a row above or below, inner stays empty and the whole row is rim. In the 4 x 4
    // ellipse, row 1 is [0, 4) and the row above [1, 3), so pixels 0 and 3 are pen.
    if (!above.isEmpty() && !below.isEmpty())
        inner = intersect(intersect(Span{whole.x0 + 1, whole.x1 - 1}, above), below);
    // The neighbour test still applies to a wide pen, so its rim is at least one pixel thick
    // everywhere.
    if (width_ > 1)
        inner = insetExists_ ? intersect(inner, shapeRowSpan(inset_, y)) : Span{};
    if (inner.isEmpty())
        return {whole, {}, {}};
    return {{whole.x0, inner.x0}, {inner.x1, whole.x1}, inner};
}

void markClosedShape(FigureMask& mask, const ClosedShape& shape, PenStyle style, int penWidth,
                     bool withBrush)
{
    const QRect area = mask.area();
    if (area.isEmpty() || shape.box.right <= shape.box.left || shape.box.bottom <= shape.box.top)
        return;
    const FigureRows rows(shape, style, penWidth);
    // Only the mask's rows are visited, so a huge figure costs no more than its visible part.
    // Empty spans are dropped by the mask.
    for (qint64 y = area.top(); y <= area.bottom(); ++y) {
        const FigureRows::Row r = rows.row(y);
        mask.markPenSpan(y, r.leftPen.x0, r.leftPen.x1);
        mask.markPenSpan(y, r.rightPen.x0, r.rightPen.x1);
        if (withBrush)
            mask.markBrushSpan(y, r.inside.x0, r.inside.x1);
    }
}

} // namespace platform
