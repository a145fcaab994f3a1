/*
 * Pours the non-white pixels of a picture into the non-white part of a shape, one row at a time.
 * morphIntoShape first stretches the source to the shape's size so that both have rows of equal
 * length, passes each pair to morphRowIntoShape and collects the rows in a new image. It replaces
 * the shape only at the end, so the shape is intact while rows are read.
 */
#include "paint/morph.h"

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

namespace morph {

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;

// The mask drops alpha, so white counts as background whatever its opacity.
bool isWhite(QRgb c)
{
    return (c & kWhite) == kWhite;
}

} // namespace

void morphRowIntoShape(const std::vector<QRgb>& source, const std::vector<QRgb>& shape, std::vector<QRgb>& out)
{
    out.assign(shape.size(), kEmpty);
    std::vector<QRgb> s;
    for (QRgb c : source)
        if (!isWhite(c))
            s.push_back(c);
    int first = -1, last = -1, cT = 0;
    for (int x = 0; x < int(shape.size()); ++x)
        if (!isWhite(shape[x])) {
            if (first < 0)
                first = x;
            last = x;
            ++cT;
        }
    const int cA = int(s.size());
    if (cA == 0 || cT == 0)
        return;
    for (int x = 0; x < int(shape.size()); ++x)
        if (x < first || x > last || isWhite(shape[x]))
            out[x] = 0xFF000000u | kWhite;
    if (cA < cT) {
        // With 2 source and 5 shape pixels the ratio is 2.5, and the shape pixels take source
        // pixels 1, 1, 1, 2, 2.
        const double ratio = double(cT) / cA;
        for (int x = first, j = 1; x <= last; ++x, ++j) {
            if (isWhite(shape[x]))
                continue;
            // At least the first source pixel, so a row's first shape pixel is never left black.
            const int idx = std::max(1, platform::roundHalfEven(j / ratio));
            // j also counts white gaps inside the run, so idx can pass the last source pixel; such
            // a position stays kEmpty and morphIntoShape makes it white.
            if (idx <= cA)
                out[x] = s[idx - 1];
        }
        return;
    }
    // With 5 source and 2 shape pixels pos goes 2.5, 5.0 and picks pixels 2 and 5. The ratio is at
    // least 1 here, so the index never falls below 0, and gaps do not advance pos.
    const double ratio = double(cA) / cT;
    double pos = ratio;
    for (int x = first; x <= last; ++x) {
        if (isWhite(shape[x]))
            continue;
        out[x] = s[int(pos) - 1];
        if (int(pos) < cA)
            pos += ratio;
    }
}

void morphIntoShape(const QImage& source, QImage& shape, const std::function<void(int row)>& atRow)
{
    const QImage b = platform::toPageBitmap(shape);
    QImage a = platform::makeBitmap(b.width(), b.height());
    platform::stretchCopy(a, a.rect(), source, source.rect(), platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);
    if (source.width() > kMaxRow || b.width() > kMaxRow)
        return;
    QImage result = platform::makeBitmap(b.width(), b.height());
    std::vector<QRgb> from(b.width()), target(b.width()), out;
    for (int y = 0; y < b.height(); ++y) {
        if (atRow)
            atRow(y);
        const auto* shapeRow = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        const auto* sourceRow = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        target.assign(shapeRow, shapeRow + b.width());
        from.assign(sourceRow, sourceRow + b.width());
        morphRowIntoShape(from, target, out);
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < b.width(); ++x)
            row[x] = out[x] == kEmpty ? 0xFFFFFFFFu : out[x] | 0xFF000000u;
    }
    shape = result;
}

} // namespace morph
