/*
 * Collects a figure as one cell per pixel, untouched, pen or brush, before the picture is changed.
 * The constructor clips the figure's extent to the picture, the mark methods clip their spans to
 * that area, and apply then walks the cells once. A pixel marked several times is therefore still
 * combined only once.
 */
#include "platform/raster/figuremask.h"

#include "platform/raster/pixelops.h"

#include <algorithm>

namespace platform {

FigureMask::FigureMask(const Extent& figure, const QSize& picture)
{
    const qint64 left = std::max<qint64>(figure.left, 0);
    const qint64 top = std::max<qint64>(figure.top, 0);
    const qint64 right = std::min<qint64>(figure.right, picture.width());
    const qint64 bottom = std::min<qint64>(figure.bottom, picture.height());
    // A figure wholly off the picture leaves area_ as a null rectangle with bottom -1, so markSpan
    // rejects every row and apply loops over none.
    if (right > left && bottom > top) {
        area_ = QRect(int(left), int(top), int(right - left), int(bottom - top));
        cells_.assign(std::size_t(area_.width()) * std::size_t(area_.height()), Untouched);
    }
}

void FigureMask::markPen(qint64 x, qint64 y) { markSpan(y, x, x + 1, PenCell); }

void FigureMask::markPenSpan(qint64 y, qint64 x0, qint64 x1) { markSpan(y, x0, x1, PenCell); }

void FigureMask::markBrushSpan(qint64 y, qint64 x0, qint64 x1) { markSpan(y, x0, x1, BrushCell); }

void FigureMask::markSpan(qint64 y, qint64 x0, qint64 x1, Cell cell)
{
    if (y < area_.top() || y > area_.bottom())
        return;
    x0 = std::max<qint64>(x0, area_.left());
    // QRect's right is the last column inside, while spans end one past it, hence the added 1.
    x1 = std::min<qint64>(x1, qint64(area_.right()) + 1);
    if (x1 <= x0)
        return;
    std::uint8_t* row = cells_.data() + std::size_t(y - area_.top()) * std::size_t(area_.width());
    std::uint8_t* begin = row + (x0 - area_.left());
    std::uint8_t* end = row + (x1 - area_.left());
    // Pen cells overwrite brush cells, and the brush takes only untouched ones, so the pen wins in
    // whichever order the two are marked.
    if (cell == PenCell)
        std::fill(begin, end, std::uint8_t(PenCell));
    else
        for (std::uint8_t* c = begin; c != end; ++c)
            if (*c == Untouched)
                *c = BrushCell;
}

// The bitmap must be 32-bit and at least as large as the picture size given to the constructor,
// since rows are addressed without further checks.
void FigureMask::apply(QImage& bitmap, PenMode mode, QRgb penColour, const BrushSampler& brush) const
{
    const int width = area_.width();
    penColour |= kOpaque;
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
        const std::uint8_t* cells = cells_.data() + std::size_t(y - area_.top()) * std::size_t(width);
        QRgb* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y)) + area_.left();
        for (int i = 0; i < width; ++i) {
            if (cells[i] == PenCell) {
                line[i] = combinePen(mode, line[i], penColour);
            } else if (cells[i] == BrushCell) {
                QRgb colour;
                // Gaps between hatch lines leave the picture as it is; brush pixels are combined
                // in the pen's mode too.
                if (brush.colourAt(area_.left() + i, y, colour))
                    line[i] = combinePen(mode, line[i], colour);
            }
        }
    }
}

} // namespace platform
