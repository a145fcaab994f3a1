/*
 * Fills by runs, with a stack of seeds in place of recursion. A popped seed is widened to its
 * whole run on the row, the rows above and below are searched across that run for new seeds, and
 * then the run is painted. A byte per pixel marks finished runs, which ends the walk even where
 * painting leaves the colour unchanged.
 */
#include "platform/raster/floodfill.h"

#include "platform/raster/pixelops.h"

#include <cstdint>
#include <vector>

namespace platform {

namespace {

struct Seed {
    int x, y;
};

class AreaTest {
public:
    AreaTest(QRgb colour, FillStyle style) : colour_(colour & kRgbBits), surface_(style == FillStyle::Surface) {}
    // Surface wants a match and Border a mismatch, so one comparison serves both; the top byte is
    // ignored.
    bool operator()(QRgb pixel) const { return ((pixel & kRgbBits) == colour_) == surface_; }

private:
    QRgb colour_;
    bool surface_;
};

} // namespace

void floodFill(QImage& bitmap, int x, int y, QRgb colour, FillStyle style, const BrushSampler& brush)
{
    const int width = bitmap.width(), height = bitmap.height();
    if (x < 0 || y < 0 || x >= width || y >= height || brush.isClear())
        return;
    const AreaTest inArea(colour, style);
    if (!inArea(reinterpret_cast<const QRgb*>(bitmap.constScanLine(y))[x]))
        return;
    // Filling an area with its own colour changes nothing: skip the walk.
    if (style == FillStyle::Surface && brush.isSolid() && (brush.colour() & kRgbBits) == (colour & kRgbBits))
        return;

    // Painted pixels may keep the area's colour, so the walk remembers where it has been.
    std::vector<std::uint8_t> done(std::size_t(width) * std::size_t(height), 0);
    auto doneRow = [&](int row) { return done.data() + std::size_t(row) * std::size_t(width); };
    auto line = [&](int row) { return reinterpret_cast<QRgb*>(bitmap.scanLine(row)); };

    std::vector<Seed> seeds{{x, y}};
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
        QRgb* pixels = line(seed.y);
        std::uint8_t* seen = doneRow(seed.y);
        // A pixel can be pushed from the row above and again from the row below; the later seed is
        // dropped here.
        if (seen[seed.x] || !inArea(pixels[seed.x]))
            continue;
        int left = seed.x, right = seed.x;
        while (left > 0 && !seen[left - 1] && inArea(pixels[left - 1]))
            --left;
        while (right + 1 < width && !seen[right + 1] && inArea(pixels[right + 1]))
            ++right;

        // Look at the neighbouring rows before painting, while they still show the area.
        for (int row : {seed.y - 1, seed.y + 1}) {
            if (row < 0 || row >= height)
                continue;
            const QRgb* next = line(row);
            const std::uint8_t* nextSeen = doneRow(row);
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                // One seed per open run is enough, since popping it widens it both ways: with
                // columns 2..4 and 6 open, only 2 and 6 are pushed.
                const bool open = !nextSeen[i] && inArea(next[i]);
                if (open && !inRun)
                    seeds.push_back({i, row});
                inRun = open;
            }
        }

        for (int i = left; i <= right; ++i) {
            // Marked even when the brush leaves the pixel alone, or it would be seeded again.
            seen[i] = 1;
            QRgb paint;
            if (brush.colourAt(i, seed.y, paint))
                pixels[i] = paint | kOpaque;
        }
    }
}

} // namespace platform
