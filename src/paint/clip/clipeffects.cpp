/*
 * Shades the page in the shape of a clip and builds changed copies of the clip itself. One imprint
 * moves the page by a fixed amount under each non-white clip pixel, the other picks the change
 * from the four neighbours of each clip position. The shadow and 3D text effects repeat these
 * imprints with stretched copies of the clip at shifting offsets. The imprints change the page in
 * place, so overlapping passes add up and their order counts.
 */
#include "paint/clip/clipeffects.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"

namespace clip {

namespace {

constexpr QRgb kRgb = 0x00FFFFFFu;

bool isWhite(QRgb p) { return (p & kRgb) == kRgb; }

// Takes a signed amount, negative to darken; the clamp keeps a channel from wrapping round, so 5
// moved by -12 gives 0.
QRgb shade(QRgb p, int amount)
{
    const auto channel = [amount](int c) { return std::clamp(c + amount, 0, 255); };
    return qRgb(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)));
}

// The rows and columns of the clip at `at` that lie on the page.
struct Overlap {
    // Half-open ranges in clip coordinates. When the clip misses the page, an end is not above its
    // start and the loops do not run.
    int x0, x1, y0, y1;
};

Overlap overlap(const QImage& page, QPoint at, const QSize& clip)
{
    return {std::max(0, -at.x()), std::min(clip.width(), page.width() - at.x()), std::max(0, -at.y()),
            std::min(clip.height(), page.height() - at.y())};
}

} // namespace

platform::TColor shadecolor(platform::TColor c, int amount, bool lighten)
{
    // An amount of 0 or less counts as 1, so the direction comes from lighten alone.
    const int by = std::max(1, amount) * (lighten ? 1 : -1);
    const auto channel = [by](int v) { return std::clamp(v + by, 0, 255); };
    return platform::makeTColor(channel(platform::redOf(c)), channel(platform::greenOf(c)),
                                channel(platform::blueOf(c)));
}

void imprint(QImage& page, QPoint at, const QImage& clipImage, int amount, bool lighten, const RowHook& atRow)
{
    const QImage source = platform::toPageBitmap(clipImage);
    const int by = std::max(1, amount) * (lighten ? 1 : -1);
    const Overlap o = overlap(page, at, source.size());
    for (int y = o.y0; y < o.y1; ++y) {
        // The hook gets clip rows, so the first one reported is above 0 when the clip starts above
        // the page.
        if (atRow)
            atRow(y);
        const auto* c = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(page.scanLine(at.y() + y)) + at.x();
        for (int x = o.x0; x < o.x1; ++x)
            if (!isWhite(c[x]))
                out[x] = shade(out[x], by);
    }
}

void neighbourImprint(QImage& page, QPoint at, const QImage& clipImage, const RowHook& atRow)
{
    constexpr int kAmount = 28;
    // What the four clamped steps make of a channel value, for each of the 16
    // combinations of shaped neighbours (right, below, left, above: bits 0..3).
    static const auto steps = [] {
        // Each step is clamped on its own, so opposite steps need not cancel: with right and left
        // set, 250 goes to 255 and then 227. The table, built on the first call, holds these
        // results so that the pixel loop needs only lookups.
        std::array<std::array<std::uint8_t, 256>, 16> table{};
        for (int combination = 0; combination < 16; ++combination)
            for (int v = 0; v < 256; ++v) {
                int c = v;
                if (combination & 1)
                    c = std::min(c + kAmount, 255);
                if (combination & 2)
                    c = std::min(c + kAmount, 255);
                if (combination & 4)
                    c = std::max(c - kAmount, 0);
                if (combination & 8)
                    c = std::max(c - kAmount, 0);
                table[std::size_t(combination)][std::size_t(v)] = std::uint8_t(c);
            }
        return table;
    }();
    const QImage source = platform::toPageBitmap(clipImage);
    const int w = source.width(), h = source.height();
    // Which clip pixels are shapes, with a rim of "shape" around: outside the
    // clip counts as not white.
    const int stride = w + 2;
    // One extra cell on every side, filled with 1 and never overwritten, spares the neighbour
    // lookups any bounds test. For a clip 3 wide the stride is 5, and clip pixel (0, 0) is cell 6.
    std::vector<std::uint8_t> solid(std::size_t(stride) * std::size_t(h + 2), 1);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        std::uint8_t* row = solid.data() + std::size_t(y + 1) * std::size_t(stride) + 1;
        for (int x = 0; x < w; ++x)
            row[x] = !isWhite(in[x]);
    }
    const Overlap o = overlap(page, at, source.size());
    for (int y = o.y0; y < o.y1; ++y) {
        if (atRow)
            atRow(y);
        const std::uint8_t* here = solid.data() + std::size_t(y + 1) * std::size_t(stride) + 1;
        const std::uint8_t* above = here - stride;
        const std::uint8_t* below = here + stride;
        auto* out = reinterpret_cast<QRgb*>(page.scanLine(at.y() + y)) + at.x();
        for (int x = o.x0; x < o.x1; ++x) {
            // The cells hold only 0 or 1, so the shifts give a table index from 0 to 15. The clip
            // pixel itself is not consulted: a white one beside a shape is shaded too. With all
            // four bits set, 100 comes back as 100, but 240 is capped at 255 and ends at 199.
            const int combination = here[x + 1] | below[x] << 1 | here[x - 1] << 2 | above[x] << 3;
            if (combination == 0)
                continue;
            const auto& t = steps[std::size_t(combination)];
            const QRgb p = out[x];
            out[x] = qRgb(t[std::size_t(qRed(p))], t[std::size_t(qGreen(p))], t[std::size_t(qBlue(p))]);
        }
    }
}

QImage stretchedWhole(const QImage& source, const QSize& size, platform::StretchMode mode)
{
    QImage result = platform::makeBitmap(size.width(), size.height());
    if (!result.isNull())
        platform::stretchCopy(result, result.rect(), source, source.rect(), platform::RasterOp::Copy, mode);
    return result;
}

void dropShadowPasses(QImage& page, QPoint at, const QImage& clipImage)
{
    const QSize natural = clipImage.size();
    QImage pass = clipImage;
    // For a 100 x 40 clip the passes shrink from 115 x 55 at (5, 3) to 103 x 43 at (9, 7). The
    // right edge thus moves in from 120 to 112, while a channel of 200 darkened by all five passes
    // ends at 140.
    for (int k = 5; k >= 1; --k) {
        // Only the first pass enlarges its source; each later one shrinks the picture before it.
        const platform::StretchMode mode =
            k == 5 ? platform::StretchMode::BlackOnWhite : platform::StretchMode::ColorOnColor;
        pass = stretchedWhole(pass, natural + QSize(3 * k, 3 * k), mode);
        imprint(page, at + QPoint(10 - k, 8 - k), pass, 12, false);
    }
}

QPoint text3DPasses(QImage& page, QPoint at, const QImage& clipImage, bool neighbours)
{
    const QSize natural = clipImage.size();
    const QPoint first = at + QPoint(5, 3);
    QPoint offset = first;
    QImage pass = clipImage;
    for (int k = 4; k >= 1; --k) {
        pass = stretchedWhole(pass, natural + QSize(k, k), platform::StretchMode::ColorOnColor);
        if (neighbours)
            neighbourImprint(page, offset, pass);
        else
            imprint(page, offset, pass, 12, true);
        // Set for the next pass, with the current k. From `at`, the four passes are drawn at (5,
        // 3), (1, -1), (2, 0) and (3, 1), and the value left after the last is (4, 2).
        offset = first - QPoint(k, k);
    }
    return offset;
}

QImage mirrored(const QImage& clipImage, const RowHook& atRow)
{
    const QImage source = platform::toPageBitmap(clipImage);
    QImage result = platform::makeBitmap(source.width(), source.height());
    const int w = source.width();
    for (int y = 0; y < source.height(); ++y) {
        if (atRow)
            atRow(y);
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        // Reading and writing use separate pictures, so no pixel is overwritten before it is read.
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[w - 1 - x] = in[x];
    }
    return result;
}

} // namespace clip
