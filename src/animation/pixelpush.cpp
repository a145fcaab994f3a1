/*
 * Moves small areas of a picture by one pixel per step, either a plain rectangle or a piece cut
 * along a polygon. For a polygon, addPolygonPoint collects the outline, cutPolygonPiece turns it
 * into a bitmap whose mask colour marks the pixels to leave alone, and polygonStep uses that
 * bitmap purely as a stencil: the colours it moves come from the picture. Both steps work through
 * a separate copy of the area, because the source and target pixels overlap.
 */
#include "animation/pixelpush.h"

#include <QSet>
#include <algorithm>

#include "platform/raster/bitmap.h"
#include "platform/raster/canvas.h"
#include "platform/raster/stretchcopy.h"

namespace pixelpush {

QPoint directionOffset(int direction)
{
    static const QPoint offsets[] = {{1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, -1}, {0, 1}};
    // An unknown direction gives (0, 0), so a step with it moves nothing.
    return direction >= 0 && direction < 8 ? offsets[direction] : QPoint();
}

void rectangleStep(QImage& picture, QPoint at, QSize brush, int direction)
{
    const QPoint d = directionOffset(direction);
    QImage block = platform::makeBitmap(brush.width(), brush.height());
    platform::stretchCopy(block, block.rect(), picture, QRect(at, brush), platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);
    // A 10 by 10 brush at x = 20 moving left copies 9 columns, 20 to 28, onto 19 to 27, and column
    // 29 keeps its value. Moving right, all 10 columns go to 21 to 30.
    const QSize moved(brush.width() - (d.x() < 0 ? 1 : 0), brush.height() - (d.y() < 0 ? 1 : 0));
    platform::stretchCopy(picture, QRect(at + d, moved), block, QRect(QPoint(0, 0), moved), platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);
}

void addPolygonPoint(QList<QPoint>& points, QPoint point)
{
    if (points.size() >= kMaxPolygonPoints)
        points.back() = point;
    else
        points.append(point);
}

namespace {

// A colour the area does not hold, so the mask never eats a picture pixel.
platform::TColor unusedColour(const QImage& area)
{
    QSet<QRgb> used;
    for (int y = 0; y < area.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(area.constScanLine(y));
        for (int x = 0; x < area.width(); ++x)
            used.insert(row[x]);
    }
    QRgb candidate = qRgb(255, 0, 255);
    // Counts upward through the 24-bit colours, wrapping from white to black, with alpha kept
    // opaque so that candidates compare equal to stored pixels. The search ends only if the area
    // leaves at least one colour unused.
    while (used.contains(candidate))
        candidate = qRgb(0, 0, 0) | ((candidate + 1) & 0xFFFFFF);
    return platform::fromQRgb(candidate);
}

} // namespace

PolygonPiece cutPolygonPiece(const QImage& picture, QList<QPoint> outline, bool blur)
{
    PolygonPiece piece;
    if (outline.isEmpty())
        return piece;
    // Closes the outline on the function's own copy, so the caller's list keeps its points.
    outline.append(outline.first());
    int left = outline.first().x(), right = left, top = outline.first().y(), bottom = top;
    for (const QPoint& p : outline) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // Both corners belong to the rectangle: an outline from x = 10 to 20 gives a box from 8 to 22,
    // which is 15 wide, and the outline starts at local x = 2.
    const QRect box(QPoint(left - 2, top - 2), QPoint(right + 2, bottom + 2));
    piece.origin = box.topLeft();
    piece.bitmap = platform::makeBitmap(std::max(box.width(), 2), std::max(box.height(), 2));
    platform::stretchCopy(piece.bitmap, piece.bitmap.rect(), picture, QRect(box.topLeft(), piece.bitmap.size()),
                          platform::RasterOp::Copy, platform::StretchMode::ColorOnColor);
    // The colour must be chosen after the copy and before the drawing, so that it is checked
    // against the picture's own pixels.
    piece.mask = unusedColour(piece.bitmap);

    platform::Canvas canvas(piece.bitmap);
    canvas.setPenColor(piece.mask);
    canvas.setPenWidth(1);
    QList<QPoint> local;
    for (const QPoint& p : outline)
        local.append(p - box.topLeft());
    canvas.polyline(local);
    // The margin keeps (0, 0) outside the outline whatever its shape.
    canvas.setBrushColor(piece.mask);
    // The fill stops at the mask colour, which at this point only the outline has, so outline and
    // surroundings end up as one transparent area.
    canvas.floodFill(0, 0, piece.mask, platform::FillStyle::Border);
    if (blur) {
        const QRgb mask = platform::toQRgb(piece.mask);
        for (int y = 0; y < piece.bitmap.height(); y += 2) {
            auto* row = reinterpret_cast<QRgb*>(piece.bitmap.scanLine(y));
            for (int x = 0; x < piece.bitmap.width(); x += 2)
                row[x] = mask;
        }
    }
    return piece;
}

void polygonStep(QImage& picture, const QImage& piece, QPoint at, int direction)
{
    const int w = piece.width(), h = piece.height();
    // Pixel (2, 2), read below, exists only from 3 by 3 upwards; a null piece also ends here.
    if (w < 3 || h < 3)
        return;
    const QPoint d = directionOffset(direction);
    // In a piece from cutPolygonPiece this is the corner of the outline's bounding box. It lies
    // either on the outline or outside it, so it always has the mask colour.
    const QRgb transparent = piece.pixel(2, 2);
    QImage work = platform::makeBitmap(w, h);
    platform::stretchCopy(work, work.rect(), picture, QRect(at, piece.size()), platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);
    // Rows and columns run against the move, so each pixel is read before a
    // neighbour's move overwrites it.
    const bool rowsDown = d.y() > 0, colsRight = d.x() > 0;
    for (int i = 0; i < h - 1; ++i) {
        const int y = rowsDown ? h - 1 - i : 1 + i;
        const auto* mask = reinterpret_cast<const QRgb*>(piece.constScanLine(y));
        const int ty = y + d.y();
        if (ty < 0 || ty >= h)
            continue;
        const auto* from = reinterpret_cast<const QRgb*>(work.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(work.scanLine(ty));
        for (int j = 0; j < w - 1; ++j) {
            const int x = colsRight ? w - 1 - j : 1 + j;
            const int tx = x + d.x();
            // The stencil is tested where the pixel comes from, not where it lands. In a box 5
            // wide moving right, column 4 would land on 5 and is dropped, then 3 goes to 4, 2 to 3
            // and 1 to 2.
            if (mask[x] != transparent && tx >= 0 && tx < w)
                to[tx] = from[x];
        }
    }
    platform::stretchCopy(picture, QRect(at, piece.size()), work, work.rect(), platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);
}

} // namespace pixelpush
