/*
 * Turns a frame's text settings into pixels laid on a background. planForeground parses the texts
 * into a zoom, density, size and corner; zoomForeground scales the picture to that plan;
 * pasteOpaque or pasteFaded then writes it into the background in place, with fadeLevel giving the
 * strength of a fade. The plan has to come first, and its clamped zoom keeps the scaled size
 * bounded. No state is kept between calls, but planForeground changes the frame it is given.
 * Pastes are clipped by visibleSpan, so a picture may lie partly or wholly off the background.
 */
#include "animation/scriptcompose.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "animation/transitionrules.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

bool isWhite(QRgb pixel) { return (pixel & 0xFFFFFFu) == 0xFFFFFFu; }

// The span [first, end) of indexes i with 0 <= at + i < limit, within [0, size).
struct Span {
    int first, end;
    bool empty() const { return first >= end; }
};

Span visibleSpan(long long at, int size, int limit)
{
    // With at -3, size 10 and limit 5 the span is [3, 8). A picture wholly outside gives an empty
    // one: at 20 the end would be -15 and is raised to 0. The 64-bit at keeps the negation and the
    // difference from overflowing.
    const long long first = std::max<long long>(0, -at);
    const long long end = std::min<long long>(size, (long long)limit - at);
    return {int(std::min<long long>(first, size)), int(std::max<long long>(end, 0))};
}

int clampToInt(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// For each target index, the last source index that lands on it when index
// i goes to round(i * f), or -1 when none does.
std::vector<int> lastSourceOf(int sourceSize, int targetSize, double f)
{
    std::vector<int> last(std::size_t(std::max(targetSize, 0)), -1);
    for (int i = 0; i < sourceSize; ++i) {
        // Shrinking four pixels to two with f 0.5 and ties going to even sends 0 and 1 to 0, 2 to
        // 1, and 3 to 2, which is outside and dropped. The result is {1, 2}.
        const int t = platform::roundHalfEven(i * f);
        if (t >= 0 && t < targetSize)
            last[std::size_t(t)] = i;
    }
    return last;
}

QImage shrunk(const QImage& source, QSize size, double f)
{
    QImage out = platform::makeBitmap(size.width(), size.height());
    if (out.isNull())
        return out;
    const std::vector<int> cols = lastSourceOf(source.width(), size.width(), f);
    const std::vector<int> rows = lastSourceOf(source.height(), size.height(), f);
    for (int y = 0; y < size.height(); ++y) {
        if (rows[std::size_t(y)] < 0)
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(rows[std::size_t(y)]));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (cols[std::size_t(x)] >= 0)
                line[x] = in[cols[std::size_t(x)]] | kOpaque;
    }
    return out;
}

} // namespace

int fadeLevel(int density)
{
    struct Band {
        int from, level;
    };
    // Each band from its lowest density up to the next band's.
    static constexpr Band kBands[] = {{95, 180}, {90, 175}, {85, 170}, {80, 165}, {75, 160}, {70, 155},
                                      {65, 150}, {60, 145}, {50, 140}, {45, 130}, {40, 120}, {35, 110},
                                      {30, 100}, {25, 80},  {20, 60},  {10, 40}};
    // The first match wins, so the bands must stay in falling order. Density 72 stops at 70 and
    // gives 155; anything below 10, negative numbers included, gets 10.
    for (const Band& band : kBands)
        if (density >= band.from)
            return band.level;
    return 10;
}

ForegroundPlan planForeground(ScriptFrame& frame, QSize foreground, QSize background)
{
    const auto numberOrReset = [](QString& text, int fallback) {
        if (const std::optional<int> n = scriptNumber(text))
            return *n;
        text = QString::number(fallback);
        return fallback;
    };
    ForegroundPlan plan;
    long long left = numberOrReset(frame.left, 0);
    long long top = numberOrReset(frame.top, 0);
    plan.zoom = numberOrReset(frame.zoom, 100);
    if (plan.zoom < kMinScriptZoom || plan.zoom > kMaxScriptZoom) {
        plan.zoom = std::clamp(plan.zoom, kMinScriptZoom, kMaxScriptZoom);
        frame.zoom = QString::number(plan.zoom);
    }
    plan.density = numberOrReset(frame.density, 100);
    if (plan.density > 100) {
        plan.density = 100;
        frame.density = QStringLiteral("100");
    }

    // A picture 200 wide at zoom 50 becomes 100 wide and moves right by 50; at zoom 200 it becomes
    // 400 wide and moves left by 100. This offset stays out of the frame's texts, or each call on
    // the same frame would add it again.
    const int w = foreground.width(), h = foreground.height();
    const double f = plan.zoom / 100.0;
    plan.zoomedSize = plan.zoom == 100 ? foreground
                                       : QSize(platform::roundHalfEven(w * f), platform::roundHalfEven(h * f));
    if (plan.zoom > 100 && !scriptNumber(frame.zoomStep))
        frame.zoomStep = QStringLiteral("0");
    // Integer halves truncate toward zero either way, so one formula serves
    // shrinking and growing.
    left += (w - plan.zoomedSize.width()) / 2;
    top += (h - plan.zoomedSize.height()) / 2;

    // Centring replaces the position and the offset just added, so it must come after them. A
    // picture larger than the background gets a negative corner.
    if (frame.useMovement && frame.movement == Movement::CenterStage) {
        left = (background.width() - plan.zoomedSize.width()) / 2;
        top = (background.height() - plan.zoomedSize.height()) / 2;
        frame.left = QString::number(left);
        frame.top = QString::number(top);
    }
    plan.left = clampToInt(left);
    plan.top = clampToInt(top);
    return plan;
}

ZoomedForeground zoomForeground(const QImage& foreground, const ForegroundPlan& plan, QSize background)
{
    ZoomedForeground out;
    // Set before the branches, so they hold even when nothing is visible and pixels stays null.
    out.wholeCorner = QPoint(plan.left, plan.top);
    out.wholeSize = plan.zoomedSize;
    out.at = out.wholeCorner;
    const QImage source = platform::toPageBitmap(foreground);
    if (plan.zoom == 100) {
        out.pixels = source;
    } else if (plan.zoom < 100) {
        out.pixels = shrunk(source, plan.zoomedSize, plan.zoom / 100.0);
    } else {
        // Growing can multiply the area by 100, so the bitmap made here is at most as large as the
        // background.
        const Span cols = visibleSpan(plan.left, plan.zoomedSize.width(), background.width());
        const Span rows = visibleSpan(plan.top, plan.zoomedSize.height(), background.height());
        if (cols.empty() || rows.empty())
            return out;
        out.pixels = platform::newBitmap(cols.end - cols.first, rows.end - rows.first);
        out.at = QPoint(plan.left + cols.first, plan.top + rows.first);
        // The target rectangle is the whole zoomed picture, shifted so that its visible part lands
        // at 0, 0. With plan.left -50, cols.first is 50, the x of out.at is 0 and the rectangle
        // starts at -50.
        platform::stretchCopy(out.pixels, QRect(QPoint(-cols.first, -rows.first), plan.zoomedSize), source,
                              source.rect(), platform::RasterOp::Copy, platform::StretchMode::BlackOnWhite);
    }
    return out;
}

void pasteOpaque(QImage& background, const QImage& foreground, QPoint at)
{
    const Span cols = visibleSpan(at.x(), foreground.width(), background.width());
    const Span rows = visibleSpan(at.y(), foreground.height(), background.height());
    if (cols.empty() || rows.empty())
        return;
    for (int y = rows.first; y < rows.end; ++y) {
        // Rows are read and written as 32-bit QRgb, so both images need a 32-bit format.
        const auto* in = reinterpret_cast<const QRgb*>(foreground.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(background.scanLine(at.y() + y));
        for (int x = cols.first; x < cols.end; ++x)
            if (!isWhite(in[x]))
                out[at.x() + x] = in[x] | kOpaque;
    }
}

void pasteFaded(QImage& background, const ZoomedForeground& foreground, int level)
{
    const QImage& fg = foreground.pixels;
    const Span cols = visibleSpan(foreground.at.x(), fg.width(), background.width());
    const Span rows = visibleSpan(foreground.at.y(), fg.height(), background.height());
    if (cols.empty() || rows.empty())
        return;
    // The pixels' place within the whole picture, which the divisor follows.
    const long long dx = (long long)foreground.at.x() - foreground.wholeCorner.x();
    const long long dy = (long long)foreground.at.y() - foreground.wholeCorner.y();
    const double spanW = foreground.wholeSize.width() + 1.0, spanH = foreground.wholeSize.height() + 1.0;
    for (int y = rows.first; y < rows.end; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(fg.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(background.scanLine(foreground.at.y() + y));
        const double below = spanH - double(dy + y);
        for (int x = cols.first; x < cols.end; ++x) {
            if (isWhite(in[x]))
                continue;
            const int share = platform::roundHalfEven((spanW - double(dx + x)) * below / 120.0);
            // For a whole picture of 119 by 119 the top-left pixel has share 120 and s 360, the
            // bottom-right one share 0 and s 240, so the foreground comes through more strongly
            // there. The share is capped before 240 is added, so the sum cannot overflow.
            const int s = std::max(10, std::min(share, INT_MAX - 240) + 240);
            const QRgb a = out[foreground.at.x() + x], b = in[x];
            out[foreground.at.x() + x] = qRgb(transition::blendChannel(qRed(a), qRed(b), level, s),
                          transition::blendChannel(qGreen(a), qGreen(b), level, s),
                          transition::blendChannel(qBlue(a), qBlue(b), level, s));
        }
    }
}
