// Rectangles, rounded rectangles and ellipses as rows of pixels. A figure from
// (left, top) to (right, bottom) covers the pixels left..right-1 and
// top..bottom-1; an ellipse takes the pixels whose centres lie inside the
// ellipse inscribed in that box. The pen is the figure's rim, as wide as the
// pen; the brush fills what the rim encloses.
#pragma once

#include "platform/raster/drawstyles.h"
#include "platform/raster/figuremask.h"

namespace platform {

enum class ShapeKind { Rectangle, RoundRect, Ellipse };

struct ClosedShape {
    ShapeKind kind = ShapeKind::Rectangle;
    Extent box;                                // normalised: left <= right, top <= bottom
    qint64 cornerWidth = 0, cornerHeight = 0; // the corner ellipse of a RoundRect
};

struct Span {
    qint64 x0 = 0, x1 = 0; // [x0, x1)
    bool isEmpty() const { return x1 <= x0; }
};

// The pixels of one row of the filled shape (empty off its rows).
Span shapeRowSpan(const ClosedShape& shape, qint64 y);

// The box the pen reaches: a centred pen spreads half its width outside the
// figure, an inside-frame pen stays within it.
Extent penReach(const ClosedShape& shape, PenStyle style, int penWidth);

// A figure row by row as a pen draws it: the rim at the left and right of
// each row (all in leftPen where the row is rim only) and the inside between.
class FigureRows {
public:
    FigureRows(const ClosedShape& shape, PenStyle style, int penWidth);

    struct Row {
        Span leftPen, rightPen, inside;
    };
    Row row(qint64 y) const;

private:
    PenStyle style_;
    qint64 width_;
    ClosedShape outer_, inset_;
    bool insetExists_ = false;
};

// Marks the rim (unless the pen is clear) and, when withBrush, the inside (the
// whole shape when the pen is clear).
void markClosedShape(FigureMask& mask, const ClosedShape& shape, PenStyle style, int penWidth,
                     bool withBrush);

} // namespace platform
