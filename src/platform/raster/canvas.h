// Drawing on a page bitmap with a pen, a brush and a font, as the paint tools
// and picture operations expect: one-pixel lines leave out their end pixel,
// figures leave out their right and bottom edges, xor-style pen modes change
// each pixel of a figure once (so drawing a figure twice restores the picture),
// and everything is clipped exactly to the bitmap for any coordinates.
#pragma once

#include "platform/raster/closedshapes.h"
#include "platform/raster/drawstyles.h"
#include "platform/raster/tcolor.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {

class BrushSampler;

class Canvas {
public:
    static constexpr int kMaxPenWidth = 90;

    // bitmap must outlive the canvas; one in another format than RGB32 is
    // converted to it before the first change.
    explicit Canvas(QImage& bitmap);

    QImage& bitmap() { return *bitmap_; }

    // Colours are resolved when assigned: a system colour takes its present RGB.
    void setPenColor(TColor color) { penColor_ = resolveColor(color); }
    TColor penColor() const { return penColor_; }
    // Kept within 1..kMaxPenWidth.
    void setPenWidth(int width);
    int penWidth() const { return penWidth_; }
    void setPenStyle(PenStyle style) { penStyle_ = style; }
    PenStyle penStyle() const { return penStyle_; }
    void setPenMode(PenMode mode) { penMode_ = mode; }
    PenMode penMode() const { return penMode_; }
    QPoint penPos() const { return penPos_; }

    void setBrushColor(TColor color) { brushColor_ = resolveColor(color); }
    TColor brushColor() const { return brushColor_; }
    // Setting a style drops the pattern.
    void setBrushStyle(BrushStyle style);
    BrushStyle brushStyle() const { return brushStyle_; }
    // A pattern picture tiled from the bitmap's (0, 0) in place of the style; a
    // null image goes back to the style.
    void setBrushPattern(const QImage& pattern) { brushPattern_ = pattern; }
    const QImage& brushPattern() const { return brushPattern_; }

    void setFont(const QFont& font) { font_ = font; }
    const QFont& font() const { return font_; }
    void setFontColor(TColor color) { fontColor_ = resolveColor(color); }
    TColor fontColor() const { return fontColor_; }

    void setStretchMode(StretchMode mode) { stretchMode_ = mode; }
    StretchMode stretchMode() const { return stretchMode_; }

    void moveTo(int x, int y) { penPos_ = QPoint(x, y); }
    // A line from the pen position to (x, y), which becomes the pen position; a
    // line of no length draws nothing.
    void lineTo(int x, int y);

    // Figures in the box between two corners (in any order), outlined with the
    // pen and filled with the brush; with a clear pen the brush leaves out one
    // more column and row at the right and bottom.
    void rectangle(int x1, int y1, int x2, int y2);
    void roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void ellipse(int x1, int y1, int x2, int y2);
    // Filled alternately (even-odd), outlined through every point and back to the first.
    void polygon(const QList<QPoint>& points);
    // Lines through the points; the pen position stays where it was.
    void polyline(const QList<QPoint>& points);

    // Always painted in copy mode with the brush.
    void floodFill(int x, int y, TColor color, FillStyle style);

    // White off the bitmap.
    TColor pixel(int x, int y) const;
    // Dropped off the bitmap.
    void setPixel(int x, int y, TColor color);

    // sourceRect of source onto target (both corner, width and height),
    // stretched in the canvas's stretch mode when the sizes differ.
    void copyRect(const QRect& target, const QImage& source, const QRect& sourceRect,
                  RasterOp op = RasterOp::Copy);

    // The text with its top-left corner at (x, y) in the font colour, on a
    // background of the brush colour unless the brush is clear.
    void textOut(int x, int y, const QString& text);
    QSize textExtent(const QString& text) const;

private:
    bool prepare();
    BrushSampler brushSampler() const;
    void drawClosedShape(ShapeKind kind, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void drawPoints(const QList<QPoint>& points, bool closed);
    void markOutline(FigureMask& mask, const QList<QPoint>& points, bool closed) const;

    QImage* bitmap_;
    TColor penColor_ = colors::black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    PenMode penMode_ = PenMode::Copy;
    QPoint penPos_;
    TColor brushColor_ = colors::white;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QImage brushPattern_;
    QFont font_;
    TColor fontColor_ = colors::black;
    StretchMode stretchMode_ = StretchMode::BlackOnWhite;
};

} // namespace platform
