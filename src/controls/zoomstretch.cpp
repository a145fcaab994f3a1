/*
 * Scales an image area by working out, once per column and once per row, which source pixels fall
 * on each target pixel, then folding those pixels together with AND or OR. stretchMerged clips and
 * converts its input, stretchWith walks the rows and mergeRow folds one source row into the target
 * row.
 */
#include "controls/zoomstretch.h"

#include <algorithm>
#include <vector>

namespace {

struct Run {
    int first;
    int end; // exclusive, always past first
};

// For each of `dest` target positions, the run of `src` source positions that
// falls on it: a partition of the source when shrinking, one repeated source
// position when enlarging.
std::vector<Run> runTable(int src, int dest)
{
    std::vector<Run> runs(dest);
    for (int i = 0; i < dest; ++i) {
        // Shrinking 10 to 4 gives the runs 0..2, 2..5, 5..7 and 7..10, without gaps or overlaps.
        // Enlarging 2 to 4 gives 0, 0, 1, 1, where the max keeps each run one pixel long. The
        // 64-bit product cannot overflow for int sizes.
        const int first = int(qint64(i) * src / dest);
        const int end = int(qint64(i + 1) * src / dest);
        runs[i] = {first, std::max(end, first + 1)};
    }
    return runs;
}

template <typename Op>
void mergeRow(const QRgb* srcRow, const std::vector<Run>& cols, QRgb* out, bool first, Op op)
{
    for (size_t x = 0; x < cols.size(); ++x) {
        QRgb v = srcRow[cols[x].first];
        for (int k = cols[x].first + 1; k < cols[x].end; ++k)
            v = op(v, srcRow[k]);
        // A new QImage holds undefined pixels, so the first source row must overwrite the target
        // and only later rows merge with it.
        out[x] = first ? v : op(out[x], v);
    }
}

template <typename Op>
void stretchWith(const QImage& src, const QRect& from, QImage& dst, Op op)
{
    const auto cols = runTable(from.width(), dst.width());
    const auto rows = runTable(from.height(), dst.height());
    for (int y = 0; y < dst.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y));
        for (int r = rows[y].first; r < rows[y].end; ++r) {
            const auto* srcRow =
                reinterpret_cast<const QRgb*>(src.constScanLine(from.top() + r)) + from.left();
            mergeRow(srcRow, cols, out, r == rows[y].first, op);
        }
    }
}

} // namespace

QImage stretchMerged(const QImage& src, const QRect& from, QSize to, StretchMerge merge)
{
    const QRect area = from.intersected(src.rect());
    if (area.isEmpty() || to.isEmpty())
        return QImage();
    // The row casts to QRgb need 32 bits a pixel.
    const QImage rgb = src.format() == QImage::Format_RGB32 ? src
                                                            : src.convertToFormat(QImage::Format_RGB32);
    QImage dst(to, QImage::Format_RGB32);
    if (merge == StretchMerge::And)
        stretchWith(rgb, area, dst, [](QRgb a, QRgb b) { return a & b; });
    else
        stretchWith(rgb, area, dst, [](QRgb a, QRgb b) { return a | b; });
    return dst;
}
