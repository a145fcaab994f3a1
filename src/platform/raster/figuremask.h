// The pixels one figure changes, split into the pen's and the brush's, kept
// for the part of the figure on the picture. A figure is marked first and
// applied once, so a pixel is changed exactly once whatever overlaps inside the
// figure: that is what lets an xor figure drawn twice give the picture back.
#pragma once

#include "platform/raster/brushsampler.h"
#include "platform/raster/drawstyles.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace platform {

// A half-open box, left and top inside, right and bottom outside, in 64 bits so
// that figures reaching far off the picture can be described without overflow.
struct Extent {
    qint64 left = 0, top = 0, right = 0, bottom = 0;
};

class FigureMask {
public:
    // Covers the part of figure that lies on a picture of the given size.
    FigureMask(const Extent& figure, const QSize& picture);

    const QRect& area() const { return area_; }
    bool isEmpty() const { return area_.isEmpty(); }

    // Marks outside the area are dropped; spans are half-open [x0, x1).
    void markPen(qint64 x, qint64 y);
    void markPenSpan(qint64 y, qint64 x0, qint64 x1);
    // The pen wins where the two meet.
    void markBrushSpan(qint64 y, qint64 x0, qint64 x1);

    // The marked pixels combined with the pen colour in the pen mode; brush
    // pixels with what the brush lays there, in the same mode.
    void apply(QImage& bitmap, PenMode mode, QRgb penColour, const BrushSampler& brush) const;

private:
    enum Cell : std::uint8_t { Untouched = 0, BrushCell = 1, PenCell = 2 };
    void markSpan(qint64 y, qint64 x0, qint64 x1, Cell cell);

    QRect area_;
    std::vector<std::uint8_t> cells_;
};

} // namespace platform
