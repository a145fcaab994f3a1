/*
 * Turns the pen, brush and font settings into changed pixels of a bitmap the caller owns. A
 * one-pixel lineTo writes straight to the scan lines; thicker lines and figures are first marked
 * in a FigureMask and then applied in one pass, so overlapping parts of a figure are combined with
 * the picture once. Drawing methods call prepare before they write, because pixels are handled as
 * 32-bit QRgb. Settings last between calls, and lineTo starts where the last moveTo or lineTo
 * ended.
 */
#include "platform/raster/canvas.h"

#include "platform/raster/brushsampler.h"
#include "platform/raster/figuremask.h"
#include "platform/raster/floodfill.h"
#include "platform/raster/pixelops.h"
#include "platform/raster/polygonfill.h"
#include "platform/raster/stretchcopy.h"
#include "platform/raster/thicklines.h"
#include "platform/raster/thinline.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace platform {

Canvas::Canvas(QImage& bitmap) : bitmap_(&bitmap) {}

void Canvas::setPenWidth(int width) { penWidth_ = std::clamp(width, 1, kMaxPenWidth); }

void Canvas::setBrushStyle(BrushStyle style)
{
    brushStyle_ = style;
    // The pattern has to go, since the sampler would prefer it to the new style.
    brushPattern_ = QImage();
}

// Returns false for a null bitmap, which callers take as nothing to draw. Otherwise it converts
// the caller's own image in place, so scan lines can be written as QRgb afterwards.
bool Canvas::prepare()
{
    if (bitmap_->isNull())
        return false;
    if (bitmap_->format() != QImage::Format_RGB32)
        bitmap_->convertTo(QImage::Format_RGB32);
    return true;
}

BrushSampler Canvas::brushSampler() const
{
    return BrushSampler(brushStyle_, toQRgb(brushColor_), brushPattern_);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = penPos_, to(x, y);
    // The position moves before the early return, so a clear pen or a null bitmap still advances
    // it.
    penPos_ = to;
    if (penStyle_ == PenStyle::Clear || from == to || !prepare())
        return;
    const QRgb colour = toQRgb(penColor_);
    if (penWidth_ == 1) {
        // A single line never meets itself, so it can go straight to the bitmap.
        traceThinLine(from, to, bitmap_->rect(), [&](int px, int py) {
            QRgb& pixel = reinterpret_cast<QRgb*>(bitmap_->scanLine(py))[px];
            pixel = combinePen(penMode_, pixel, colour);
        });
        return;
    }
    // A thick line goes through the mask, so each pixel is combined once, which the xor modes
    // need. The clear brush passed to apply lays no colour of its own.
    FigureMask mask(thickSegmentReach(from, to, penWidth_), bitmap_->size());
    markThickSegment(mask, from, to, penWidth_);
    mask.apply(*bitmap_, penMode_, colour, BrushSampler(BrushStyle::Clear, 0, QImage()));
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    drawClosedShape(ShapeKind::Rectangle, x1, y1, x2, y2, 0, 0);
}

void Canvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    drawClosedShape(ShapeKind::RoundRect, x1, y1, x2, y2, cornerWidth, cornerHeight);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    drawClosedShape(ShapeKind::Ellipse, x1, y1, x2, y2, 0, 0);
}

void Canvas::drawClosedShape(ShapeKind kind, int x1, int y1, int x2, int y2, int cornerWidth,
                             int cornerHeight)
{
    ClosedShape shape;
    shape.kind = kind;
    shape.box = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // Without a pen a figure is one pixel narrower and lower: the brush stops
    // short of the right and bottom edges that the pen would draw.
    if (penStyle_ == PenStyle::Clear) {
        --shape.box.right;
        --shape.box.bottom;
    }
    // Widened before taking the absolute value, because the smallest int has no positive
    // counterpart in int.
    shape.cornerWidth = std::abs(qint64(cornerWidth));
    shape.cornerHeight = std::abs(qint64(cornerHeight));
    const BrushSampler brush = brushSampler();
    // With neither pen nor brush there is nothing to draw, and the bitmap is not even converted.
    if ((penStyle_ == PenStyle::Clear && brush.isClear()) || !prepare())
        return;
    // The mask is sized by the pen's reach rather than the box, as a centred wide pen goes beyond
    // it.
    FigureMask mask(penReach(shape, penStyle_, penWidth_), bitmap_->size());
    markClosedShape(mask, shape, penStyle_, penWidth_, !brush.isClear());
    mask.apply(*bitmap_, penMode_, toQRgb(penColor_), brush);
}

void Canvas::polygon(const QList<QPoint>& points) { drawPoints(points, true); }

void Canvas::polyline(const QList<QPoint>& points) { drawPoints(points, false); }

// Shared path of polygon and polyline: it finds the points' extent, marks outline and interior,
// then applies the mask. A polyline gets a clear brush whatever the canvas's brush is. Fewer than
// two points draw nothing.
void Canvas::drawPoints(const QList<QPoint>& points, bool closed)
{
    if (points.size() < 2 || !prepare())
        return;
    const BrushSampler brush = closed ? brushSampler() : BrushSampler(BrushStyle::Clear, 0, QImage());
    if (penStyle_ == PenStyle::Clear && brush.isClear())
        return;
    // Half the pen width plus one pixel of margin: a pen of 5 reaches 3 pixels around each point.
    // The right and bottom get one more because the extent leaves out its last column and row. The
    // sums are made in 64 bits so that far-off points don't overflow.
    const qint64 reach = penWidth_ / 2 + 1;
    Extent extent{points[0].x(), points[0].y(), points[0].x(), points[0].y()};
    for (const QPoint& p : points) {
        extent.left = std::min<qint64>(extent.left, p.x() - reach);
        extent.top = std::min<qint64>(extent.top, p.y() - reach);
        extent.right = std::max<qint64>(extent.right, p.x() + reach + 1);
        extent.bottom = std::max<qint64>(extent.bottom, p.y() + reach + 1);
    }
    FigureMask mask(extent, bitmap_->size());
    if (mask.isEmpty())
        return;
    if (penStyle_ != PenStyle::Clear)
        markOutline(mask, points, closed);
    if (!brush.isClear())
        markPolygonInterior(mask, points);
    mask.apply(*bitmap_, penMode_, toQRgb(penColor_), brush);
}

void Canvas::markOutline(FigureMask& mask, const QList<QPoint>& points, bool closed) const
{
    // A closed outline has one segment more, and the modulo below leads it back to the first
    // point: three points give 0-1, 1-2 and 2-0, while an open line stops after 1-2.
    const qsizetype segments = closed ? points.size() : points.size() - 1;
    for (qsizetype i = 0; i < segments; ++i) {
        const QPoint& from = points[i];
        const QPoint& to = points[(i + 1) % points.size()];
        if (penWidth_ == 1)
            traceThinLine(from, to, mask.area(), [&](int x, int y) { mask.markPen(x, y); });
        else
            markThickSegment(mask, from, to, penWidth_);
    }
}

void Canvas::floodFill(int x, int y, TColor color, FillStyle style)
{
    if (!prepare())
        return;
    // The qualifier is needed because the member of the same name hides the free function.
    platform::floodFill(*bitmap_, x, y, toQRgb(color), style, brushSampler());
}

TColor Canvas::pixel(int x, int y) const
{
    // A null bitmap has no width or height, so every position counts as outside. No conversion is
    // needed here, since QImage::pixel reads other formats too.
    if (x < 0 || y < 0 || x >= bitmap_->width() || y >= bitmap_->height())
        return colors::white;
    return fromQRgb(bitmap_->pixel(x, y));
}

void Canvas::setPixel(int x, int y, TColor color)
{
    // The bounds come first, so a dropped pixel does not convert the bitmap.
    if (x < 0 || y < 0 || x >= bitmap_->width() || y >= bitmap_->height() || !prepare())
        return;
    reinterpret_cast<QRgb*>(bitmap_->scanLine(y))[x] = toQRgb(color);
}

void Canvas::copyRect(const QRect& target, const QImage& source, const QRect& sourceRect, RasterOp op)
{
    if (!prepare())
        return;
    stretchCopy(*bitmap_, target, source, sourceRect, op, stretchMode_);
}

void Canvas::textOut(int x, int y, const QString& text)
{
    if (text.isEmpty() || !prepare())
        return;
    const QSize extent = textExtent(text);
    // Far-off text is skipped before the painter's coordinates could overflow.
    if (qint64(x) + extent.width() <= 0 || qint64(y) + extent.height() <= 0 ||
        x >= bitmap_->width() || y >= bitmap_->height())
        return;
    QPainter painter(bitmap_);
    painter.setFont(font_);
    const QFontMetrics metrics = painter.fontMetrics();
    // A pattern counts as a brush that isn't clear, but the background is still laid in the plain
    // brush colour. It is painted before the text, which it would otherwise cover.
    if (brushStyle_ != BrushStyle::Clear || !brushPattern_.isNull())
        painter.fillRect(QRect(QPoint(x, y), extent), toQColor(brushColor_));
    painter.setPen(toQColor(fontColor_));
    // drawText takes the baseline, so the ascent is added to put the top of the text at y: with y
    // 20 and an ascent of 12 the baseline is 32.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

QSize Canvas::textExtent(const QString& text) const
{
    // Measured for the bitmap as paint device, so that the size fits what textOut paints on it.
    const QFontMetrics metrics(font_, bitmap_);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

} // namespace platform
