// What a brush lays on each picture pixel: a solid colour, hatch lines in the
// brush colour on an 8 x 8 cell with the background left alone, or a pattern
// picture tiled from the picture's (0, 0). Cells and tiles are aligned to the
// picture, not to the figure, so neighbouring fills join seamlessly.
#pragma once

#include "platform/raster/drawstyles.h"

#include <QImage>
#include <QRgb>

namespace platform {

class BrushSampler {
public:
    // A non-null pattern takes the place of the style.
    BrushSampler(BrushStyle style, QRgb colour, const QImage& pattern);

    bool isClear() const { return pattern_.isNull() && style_ == BrushStyle::Clear; }
    bool isSolid() const { return pattern_.isNull() && style_ == BrushStyle::Solid; }
    QRgb colour() const { return colour_; }

    // False where the brush leaves the pixel as it is.
    bool colourAt(int x, int y, QRgb& out) const
    {
        if (!pattern_.isNull()) {
            out = reinterpret_cast<const QRgb*>(
                pattern_.constScanLine(wrap(y, pattern_.height())))[wrap(x, pattern_.width())];
            return true;
        }
        if (!covers(x, y))
            return false;
        out = colour_;
        return true;
    }

private:
    bool covers(int x, int y) const
    {
        const int cx = x & 7, cy = y & 7;
        const bool horizontal = cy == 0, vertical = cx == 0;
        const bool forward = ((cx - cy) & 7) == 0, backward = ((cx + cy) & 7) == 7;
        switch (style_) {
        case BrushStyle::Solid: return true;
        case BrushStyle::Clear: return false;
        case BrushStyle::Horizontal: return horizontal;
        case BrushStyle::Vertical: return vertical;
        case BrushStyle::ForwardDiagonal: return forward;
        case BrushStyle::BackwardDiagonal: return backward;
        case BrushStyle::Cross: return horizontal || vertical;
        case BrushStyle::DiagonalCross: return forward || backward;
        }
        return false;
    }

    static int wrap(int v, int n)
    {
        const int m = v % n;
        return m < 0 ? m + n : m;
    }

    BrushStyle style_;
    QRgb colour_;
    QImage pattern_; // RGB32 or null
};

} // namespace platform
