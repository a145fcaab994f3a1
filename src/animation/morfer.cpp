/*
 * Fits the coloured pixels of one picture into the silhouette of another, one row at a time.
 * MorphShapes first brings the source to the shape's size, so both rows given to MorphRow have
 * equal length, and then collects the rows into one picture and one flat array of flags. MorphRow
 * gathers the row's coloured pixels, measures the shape's run, and picks one of two index rules,
 * depending on whether pixels must be repeated or skipped.
 */
#include "animation/morfer.h"

#include <algorithm>

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

namespace morfer {

namespace {

constexpr QRgb kRgb = 0x00FFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

// Alpha is masked off, so white counts as empty whatever its top byte holds.
bool isWhite(QRgb c) { return (c & kRgb) == kRgb; }

} // namespace

void MorphRow(std::span<const QRgb> source, std::span<const QRgb> shape, std::span<QRgb> output,
              std::span<std::uint8_t> filled)
{
    std::fill(output.begin(), output.end(), kBlack);
    std::fill(filled.begin(), filled.end(), std::uint8_t(0));

    std::vector<QRgb> run; // S, counted from 1 as run[idx - 1]
    run.reserve(source.size());
    for (QRgb c : source)
        if (!isWhite(c))
            run.push_back(c);
    // The scan stays within the shorter of the two rows; filled is indexed by the same positions
    // and must be at least as long.
    const int nB = int(std::min(shape.size(), output.size()));
    int first = -1, last = -1, inside = 0;
    for (int i = 0; i < nB; ++i)
        if (!isWhite(shape[std::size_t(i)])) {
            if (first < 0)
                first = i;
            last = i;
            ++inside;
        }
    const int cA = int(run.size());
    // An empty side leaves the row black and unmarked, and also keeps the ratios below from
    // dividing by zero.
    if (cA == 0 || inside == 0)
        return;

    const auto put = [&](int i, int idx) {
        output[std::size_t(i)] = run[std::size_t(idx - 1)];
        filled[std::size_t(i)] = 1;
    };
    if (cA < inside) {
        const double ratio = double(inside) / cA;
        int j = 0;
        for (int i = first; i <= last; ++i) {
            ++j; // every position of the run counts, white ones too
            if (isWhite(shape[std::size_t(i)]))
                continue;
            // With 2 source pixels over 4 positions the ratio is 2, and j / ratio gives 0.5, 1,
            // 1.5, 2, which round to 0, 1, 2, 2. Index 0 names no pixel, so the first position
            // stays black. White gaps raise j as well, so the index can also pass cA and leave
            // later positions black.
            const int idx = platform::roundHalfEven(j / ratio);
            if (idx >= 1 && idx <= cA)
                put(i, idx);
        }
    } else {
        // Here pixels are skipped, or taken one for one when the counts match. With 5 pixels for 2
        // positions the ratio is 2.5, so pos is 2.5 and then 5, and pixels 2 and 5 are taken.
        const double ratio = double(cA) / inside;
        double pos = ratio;
        for (int i = first; i <= last; ++i) {
            if (isWhite(shape[std::size_t(i)]))
                continue;
            put(i, std::clamp(int(pos), 1, cA));
            if (int(pos) < cA)
                pos += ratio;
        }
    }
}

Morphed MorphShapes(const QImage& source, const QImage& shapeImage, const RowHook& atRow)
{
    const QImage shape = platform::toPageBitmap(shapeImage);
    const int w = shape.width(), h = shape.height();
    QImage stretched = platform::makeBitmap(w, h);
    platform::stretchCopy(stretched, QRect(0, 0, w, h), source, source.rect(), platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);

    // The flags for row y start at y * w, without the padding a picture's scan lines may have.
    Morphed result{platform::newBitmap(w, h), std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h))};
    for (int y = 0; y < h; ++y) {
        if (atRow)
            atRow(y);
        const auto row = [&](const QImage& image) {
            return std::span<const QRgb>(reinterpret_cast<const QRgb*>(image.constScanLine(y)), std::size_t(w));
        };
        MorphRow(row(stretched), row(shape),
                 std::span<QRgb>(reinterpret_cast<QRgb*>(result.picture.scanLine(y)), std::size_t(w)),
                 std::span<std::uint8_t>(result.filled.data() + std::size_t(y) * std::size_t(w), std::size_t(w)));
    }
    return result;
}

} // namespace morfer
