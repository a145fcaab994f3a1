#include "platform/raster/stretchcopy.h"

#include "platform/raster/pixelops.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

// For each visible target index (from firstTarget on, count of them), the
// half-open run of source indexes that falls on it, relative to the source
// rectangle's start; at least one index each.
struct Run {
    qint64 begin, end;
};

std::vector<Run> sourceRuns(qint64 firstTarget, qint64 count, qint64 targetSize, qint64 sourceSize)
{
    std::vector<Run> runs(std::size_t(std::max<qint64>(count, 0)));
    for (qint64 i = 0; i < count; ++i) {
        const qint64 t = firstTarget + i;
        const qint64 begin = t * sourceSize / targetSize;
        const qint64 end = std::max(begin + 1, (t + 1) * sourceSize / targetSize);
        runs[std::size_t(i)] = {begin, end};
    }
    return runs;
}

QRgb merge(StretchMode mode, QRgb a, QRgb b)
{
    switch (mode) {
    case StretchMode::BlackOnWhite: return a & b;
    case StretchMode::WhiteOnBlack: return a | b;
    case StretchMode::ColorOnColor: return a;
    }
    return a;
}

// count pixels made opaque, four at a time: a frame run copies every frame
// it writes.
void copyOpaque(QRgb* out, const QRgb* in, qint64 count)
{
    using Four = std::uint32_t __attribute__((vector_size(16)));
    qint64 i = 0;
    for (; i + 4 <= count; i += 4) {
        Four pixels;
        std::memcpy(&pixels, in + i, sizeof pixels);
        pixels |= kOpaque;
        std::memcpy(out + i, &pixels, sizeof pixels);
    }
    for (; i < count; ++i)
        out[i] = in[i] | kOpaque;
}

// The same-size copy, a scan line at a time: the columns that fall off the
// source are white, the rest are read straight from the source row.
void copyUnscaled(QImage& target, QPoint at, const QImage& src, QPoint from, qint64 firstCol, qint64 endCol,
                  qint64 firstRow, qint64 endRow, RasterOp op)
{
    const qint64 srcW = src.width(), srcH = src.height();
    // Target columns [onLo, onHi) read inside the source row.
    const qint64 onLo = std::clamp(-qint64(from.x()), firstCol, endCol);
    const qint64 onHi = std::clamp(srcW - from.x(), onLo, endCol);
    for (qint64 r = firstRow; r < endRow; ++r) {
        const qint64 sy = from.y() + r;
        const bool rowOn = sy >= 0 && sy < srcH;
        const QRgb* line = rowOn ? reinterpret_cast<const QRgb*>(src.constScanLine(int(sy))) : nullptr;
        // Indexed by target column less firstCol, so no pointer leaves the row.
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(int(at.y() + r))) + (at.x() + firstCol);
        const qint64 lo = rowOn ? onLo : endCol, hi = rowOn ? onHi : endCol;
        for (qint64 c = firstCol; c < lo; ++c)
            out[c - firstCol] = combineRaster(op, out[c - firstCol], kWhite);
        if (op == RasterOp::Copy) {
            if (lo < hi)
                copyOpaque(out + (lo - firstCol), line + (from.x() + lo), hi - lo);
        } else {
            for (qint64 c = lo; c < hi; ++c)
                out[c - firstCol] = combineRaster(op, out[c - firstCol], line[from.x() + c]);
        }
        for (qint64 c = hi; c < endCol; ++c)
            out[c - firstCol] = combineRaster(op, out[c - firstCol], kWhite);
    }
}

// A stretch that takes one source pixel per target pixel (colour-on-colour,
// or enlarging): the source column of every target column is worked out once,
// then each target row is filled from its one source row.
void copyPicked(QImage& target, const QRect& targetRect, qint64 firstCol, qint64 firstRow, const QImage& src,
                QPoint from, const std::vector<Run>& cols, const std::vector<Run>& rows, RasterOp op)
{
    std::vector<qint64> sourceCol(cols.size());
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const qint64 sx = from.x() + cols[c].begin;
        sourceCol[c] = sx >= 0 && sx < src.width() ? sx : -1;
    }
    const int srcH = src.height();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const qint64 sy = from.y() + rows[r].begin;
        const QRgb* line = sy >= 0 && sy < srcH ? reinterpret_cast<const QRgb*>(src.constScanLine(int(sy))) : nullptr;
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(int(targetRect.y() + firstRow + qint64(r)))) +
                    (targetRect.x() + firstCol);
        if (op == RasterOp::Copy && line)
            for (std::size_t c = 0; c < cols.size(); ++c)
                out[c] = (sourceCol[c] >= 0 ? line[sourceCol[c]] : kWhite) | kOpaque;
        else
            for (std::size_t c = 0; c < cols.size(); ++c)
                out[c] = combineRaster(op, out[c], line && sourceCol[c] >= 0 ? line[sourceCol[c]] : kWhite);
    }
}

} // namespace

void stretchCopy(QImage& target, const QRect& targetRect, const QImage& source, const QRect& sourceRect,
                 RasterOp op, StretchMode mode)
{
    const qint64 tw = targetRect.width(), th = targetRect.height();
    const qint64 sw = sourceRect.width(), sh = sourceRect.height();
    if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0 || target.isNull())
        return;

    // Visible part of the target rectangle, as indexes into it.
    const qint64 firstCol = std::max<qint64>(0, -qint64(targetRect.x()));
    const qint64 endCol = std::min<qint64>(tw, qint64(target.width()) - targetRect.x());
    const qint64 firstRow = std::max<qint64>(0, -qint64(targetRect.y()));
    const qint64 endRow = std::min<qint64>(th, qint64(target.height()) - targetRect.y());
    if (endCol <= firstCol || endRow <= firstRow)
        return;

    // Holding a reference makes writing to target detach it when source is the
    // same picture, so the copy never reads its own results.
    QImage src = source;
    if (src.format() != QImage::Format_RGB32 && src.format() != QImage::Format_ARGB32)
        src.convertTo(QImage::Format_RGB32);

    if (tw == sw && th == sh) {
        copyUnscaled(target, targetRect.topLeft(), src, sourceRect.topLeft(), firstCol, endCol, firstRow, endRow, op);
        return;
    }

    const std::vector<Run> cols = sourceRuns(firstCol, endCol - firstCol, tw, sw);
    const std::vector<Run> rows = sourceRuns(firstRow, endRow - firstRow, th, sh);
    const bool mergeCols = mode != StretchMode::ColorOnColor && sw > tw;
    const bool mergeRows = mode != StretchMode::ColorOnColor && sh > th;
    const qint64 sx0 = sourceRect.x(), sy0 = sourceRect.y();
    if (!mergeCols && !mergeRows) {
        copyPicked(target, targetRect, firstCol, firstRow, src, QPoint(int(sx0), int(sy0)), cols, rows, op);
        return;
    }

    std::vector<QRgb> merged(cols.size());
    std::vector<QRgb> rowValues(cols.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const qint64 lastSourceRow = mergeRows ? rows[r].end : rows[r].begin + 1;
        for (qint64 sr = rows[r].begin; sr < lastSourceRow; ++sr) {
            const qint64 sy = sy0 + sr;
            const QRgb* line = sy >= 0 && sy < src.height()
                                   ? reinterpret_cast<const QRgb*>(src.constScanLine(int(sy)))
                                   : nullptr;
            for (std::size_t c = 0; c < cols.size(); ++c) {
                const qint64 lastSourceCol = mergeCols ? cols[c].end : cols[c].begin + 1;
                QRgb value = 0;
                for (qint64 sc = cols[c].begin; sc < lastSourceCol; ++sc) {
                    const qint64 sx = sx0 + sc;
                    const QRgb pixel = line && sx >= 0 && sx < src.width() ? line[sx] : kWhite;
                    value = sc == cols[c].begin ? pixel : merge(mode, value, pixel);
                }
                rowValues[c] = value;
            }
            if (sr == rows[r].begin)
                merged.swap(rowValues);
            else
                for (std::size_t c = 0; c < cols.size(); ++c)
                    merged[c] = merge(mode, merged[c], rowValues[c]);
        }
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(int(targetRect.y() + firstRow + qint64(r)))) +
                    (targetRect.x() + firstCol);
        for (std::size_t c = 0; c < cols.size(); ++c)
            out[c] = combineRaster(op, out[c], merged[c]);
    }
}

} // namespace platform
