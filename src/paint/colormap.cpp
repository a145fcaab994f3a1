/*
 * Turns a picture into a map of its colours, counts the map's points and lays them out as a strip
 * of cells. The count is meant to be passed to paletteStrip, which uses it to decide whether to
 * take each coloured point or only a sample.
 */
#include "paint/colormap.h"

#include <algorithm>
#include <vector>

#include "platform/raster/bitmap.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;

bool isWhite(QRgb p)
{
    return (p & kWhite) == kWhite;
}

// Fills the cell whose top-left corner is (x, y), cut by the strip's edges.
void fillCell(QImage& strip, int x, int y, QRgb colour)
{
    // Rows are clipped at both ends but x only on the right, so x must not be negative.
    const int bottom = std::min(y + 6, strip.height()), right = std::min(x + 6, strip.width());
    for (int row = std::max(0, y); row < bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(row));
        std::fill(line + x, line + right, 0xFF000000u | colour);
    }
}

} // namespace

void plotColorMap(QImage& map, const QImage& sourceImage, const RowHook& atRow)
{
    if (map.width() < kColorMapSide || map.height() < kColorMapSide || sourceImage.isNull())
        return;
    const QImage source = platform::toPageBitmap(sourceImage);
    // The last colour drawn at each point, then one write per point.
    std::vector<QRgb> last(kColorMapSide * kColorMapSide, 0);
    // A separate flag is needed because 0 in last could also be a real colour. Points never drawn
    // keep what the map held, so several pictures can be plotted into one map.
    std::vector<bool> drawn(kColorMapSide * kColorMapSide, false);
    const int w = source.width(), h = source.height();
    for (int y = 0; y < h; ++y) {
        if (atRow)
            atRow(y);
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            // Red 128 and green 255 give 128 * 256 + 255 = 33023, the last point of row 128.
            const int at = qRed(p) * kColorMapSide + qGreen(p);
            last[at] = p;
            drawn[at] = true;
        }
    }
    for (int r = 0; r < kColorMapSide; ++r) {
        auto* line = reinterpret_cast<QRgb*>(map.scanLine(r));
        for (int g = 0; g < kColorMapSide; ++g)
            if (drawn[r * kColorMapSide + g])
                line[g] = 0xFF000000u | last[r * kColorMapSide + g];
    }
}

int countColorPoints(const QImage& map, const RowHook& atRow)
{
    int count = 0;
    for (int y = 0; y < map.height(); ++y) {
        if (atRow)
            atRow(y);
        const auto* row = reinterpret_cast<const QRgb*>(map.constScanLine(y));
        count += int(std::count_if(row, row + map.width(), [](QRgb p) { return !isWhite(p); }));
    }
    return count;
}

QImage paletteStrip(const QImage& mapImage, int count, const RowHook& atRow)
{
    QImage strip = platform::makeBitmap(kPaletteStripWidth, kPaletteStripHeight, platform::colors::white);
    // Cells are 6 high but the white one starts 5 below the black one, and the first colour 5
    // below that, so each covers the last row of the cell before.
    fillCell(strip, 1, 1, 0x000000u);
    fillCell(strip, 1, 6, kWhite);
    const QImage map = platform::toPageBitmap(mapImage);
    const bool sampled = count > kPaletteCellsAll;
    const double every = double(count) / kPaletteCellsAll;
    double threshold = every;
    long long scanned = 0;
    int cellX = 1, cellY = 11;
    for (int y = 0; y < kColorMapSide; ++y) {
        if (atRow)
            atRow(y);
        // Points outside a smaller map are read as white but still counted in the sampling.
        const auto* row = y < map.height() ? reinterpret_cast<const QRgb*>(map.constScanLine(y)) : nullptr;
        for (int x = 0; x < kColorMapSide; ++x) {
            const QRgb p = row && x < map.width() ? row[x] : kWhite;
            if (sampled) {
                ++scanned;
                // With 1920 colours every is 1.5: point 1 is passed over, points 2 and 3 are
                // taken, 4 is passed over, 5 and 6 are taken. Keeping the threshold fractional
                // stops the error from building up.
                if (scanned < threshold)
                    continue;
                threshold += every;
            }
            if (isWhite(p))
                continue;
            fillCell(strip, cellX, cellY, p & kWhite);
            cellY += 6;
            if (cellY >= kPaletteStripHeight) {
                cellX += 6;
                cellY = 1;
                // Columns start at 1, 7, 13, 19, 25 and 31; the next would be 37, too close to the
                // edge of the 40-wide strip.
                if (cellX > 31)
                    return strip;
            }
        }
    }
    return strip;
}
