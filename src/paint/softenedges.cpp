#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "paint/colorlanes.h"
#include "paint/pagefilters.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"

namespace {

using colorlanes::kOpaque;
using colorlanes::pack;
using colorlanes::select;
using colorlanes::spread;

constexpr QRgb kWhite = 0xFFFFFFu;

// Marks with 1 the pixels of [from, end) that start soften steps: those that
// were not white before the soften began. Each row's steps change the row
// below, so the row above marks it first.
void markActive(const QRgb* row, int from, int end, std::uint8_t* active)
{
    int x = from;
#if defined(__SSE2__)
    const __m128i white = _mm_set1_epi32(int(kWhite)), one = _mm_set1_epi8(1);
    auto isWhite = [&](int at) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
        return _mm_cmpeq_epi32(_mm_and_si128(pixels, white), white);
    };
    for (; x + 16 <= end; x += 16) {
        const __m128i whites = _mm_packs_epi16(_mm_packs_epi32(isWhite(x), isWhite(x + 4)),
                                               _mm_packs_epi32(isWhite(x + 8), isWhite(x + 12)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(active + x), _mm_add_epi8(whites, one));
    }
#endif
    for (; x < end; ++x)
        active[x] = (row[x] & kWhite) != kWhite;
}

// Whether every mark in [from, end) is `mark`.
bool allMarked(const std::uint8_t* active, int from, int end, std::uint8_t mark)
{
    return std::all_of(active + from, active + end, [mark](std::uint8_t m) { return m == mark; });
}

// The soften of one row works in two walks along it, and each row's steps
// read what the row above wrote, so a row follows the row above it a few
// columns behind, several rows at once in a staggered front. Each row does
// both walks in one pass, the second two columns behind the first: neither
// then touches what the other has still to read, so every pixel sees exactly
// what two separate walks give it.
//
// Of the four steps at a pixel, two read only the finished row above and the
// row below as it was: those are worked two pixels at a time before the
// walks. The other two each wait on the step before them along the row; the
// values that run along the row stay in registers and only the second walk's
// result is stored.
template <typename Step>
class RowSoftener {
public:
    RowSoftener(QImage& page, Step step, int xlo, int xhi)
        : bits_(page.bits()), stride_(page.bytesPerLine()), step_(step), xlo_(xlo), xhi_(xhi)
    {
    }

    // active: the row's marks (markActive), at its columns.
    void soften(int y, const std::uint8_t* active, platform::RowWave& wave) const
    {
        ColorLanes vertical[kStretch];
        Row row{pixels(y - 1), pixels(y), pixels(y + 1), active, vertical};
        const int lastStep = xhi_ + 2;
        // The row above is final two columns behind what it reported, and
        // has written its last to this row where it reported.
        wave.waitAbove(std::min(xlo_ + kStretch, lastStep + 1) + 2);
        Walks walks{spread(row.here[xlo_]), spread(row.here[xlo_ - 1]), {}, spread(row.here[xlo_ - 1]), {}, {}};
        for (int from = xlo_; from <= lastStep; from += kStretch) {
            const int end = std::min(from + kStretch, lastStep + 1);
            wave.waitAbove(end + 2);
            walkStretch(row, walks, from, end);
            wave.reached(end);
        }
    }

private:
    // Columns whose vertical steps are worked out at once: few enough that
    // they stay in the nearest cache until the walks use them.
    static constexpr int kStretch = 256;

    struct Row {
        const QRgb* up;
        QRgb* here;
        QRgb* down;
        const std::uint8_t* active;
        // The first walk's vertical step at each column of the stretch, in
        // the first four lanes and again in the last four.
        ColorLanes* vertical;
    };

    // What the walks carry from column to column: at step c, the pixel the
    // first walk reaches next (c), what the first walk left at c - 1 and
    // c - 2, the second walk's result at c - 3, and whether c - 1 and c - 2
    // start steps (all lanes set).
    struct Walks {
        ColorLanes ahead, firstBack1, firstBack2, bothBack, activeBack1, activeBack2;

        void shift(ColorLanes first, ColorLanes active)
        {
            firstBack2 = firstBack1;
            firstBack1 = first;
            activeBack2 = activeBack1;
            activeBack1 = active;
        }
    };

    static ColorLanes mask(std::uint8_t mark) { return ColorLanes{} - std::uint16_t(mark); }

    QRgb* pixels(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

    void walkStretch(Row& row, Walks& walks, int from, int end) const
    {
        const int verticalEnd = std::min(end, xhi_ + 1);
        // Stretches where every pixel starts steps, or none does, skip the
        // choices made pixel by pixel.
        const bool all = from < verticalEnd && allMarked(row.active, std::max(from - 2, xlo_), verticalEnd, 1);
        const bool none = from < verticalEnd && allMarked(row.active, from, verticalEnd, 0);
        if (all)
            stepVertically<true>(row, from, verticalEnd);
        else if (none) // no vertical step to keep, but the walks still read past them
            std::fill(row.vertical, row.vertical + (verticalEnd - from), ColorLanes{});
        else
            stepVertically<false>(row, from, verticalEnd);

        // Columns where both walks step with no border near.
        const int inFrom = std::max(from, xlo_ + 2), inEnd = verticalEnd;
        int c = from;
        if (inFrom < inEnd) {
            for (; c < inFrom; ++c)
                stepAtBorder(row, walks, from, c);
            if (all)
                stepEveryColumn(row, walks, from, inFrom, inEnd);
            else if (none && inEnd - inFrom >= kLeastToSkip)
                skipUnchanged(row, walks, from, inFrom, inEnd);
            else
                stepColumns(row, walks, from, inFrom, inEnd);
            c = inEnd;
        }
        for (; c < end; ++c)
            stepAtBorder(row, walks, from, c);
    }

    // For each column c in [from, end) that starts steps: the first walk's
    // step from the row above to the row below (which the walks have not
    // yet touched) is kept in vertical, and the second walk's step from that
    // to the row above goes straight into the row below.
    template <bool kAllActive>
    void stepVertically(Row& row, int from, int end) const
    {
        using Pixels = std::uint32_t __attribute__((vector_size(8)));
        int c = from;
        for (; c + 2 <= end; c += 2) {
            const ColorLanes above = colorlanes::spreadTwo(row.up + c);
            const ColorLanes first = step_(above, colorlanes::spreadTwo(row.down + c)) | kOpaque;
            row.vertical[c - from] = __builtin_shufflevector(first, first, 0, 1, 2, 3, 0, 1, 2, 3);
            row.vertical[c - from + 1] = __builtin_shufflevector(first, first, 4, 5, 6, 7, 4, 5, 6, 7);
            Pixels below;
            colorlanes::packTwo(step_(first, above) | kOpaque, reinterpret_cast<QRgb*>(&below));
            if constexpr (!kAllActive) {
                Pixels kept;
                std::memcpy(&kept, row.down + c, sizeof kept);
                const auto isActive = Pixels(Pixels{row.active[c], row.active[c + 1]} != 0);
                below = (below & isActive) | (kept & ~isActive);
            }
            std::memcpy(row.down + c, &below, sizeof below);
        }
        for (; c < end; ++c) {
            const ColorLanes above = spread(row.up[c]);
            const ColorLanes first = step_(above, spread(row.down[c])) | kOpaque;
            row.vertical[c - from] = __builtin_shufflevector(first, first, 0, 1, 2, 3, 0, 1, 2, 3);
            if (kAllActive || row.active[c])
                row.down[c] = pack(step_(first, above) | kOpaque);
        }
    }

    // Step c of the walks anywhere on the row: the first walk at c while c
    // lies within the worked columns, the second walk at c - 2 once that
    // does, and the last pixel the first walk changes (just past the worked
    // columns) stored when the walk reaches it.
    void stepAtBorder(Row& row, Walks& walks, int from, int c) const
    {
        ColorLanes first = walks.ahead, active = {};
        if (c <= xhi_) {
            active = mask(row.active[c]);
            first = select(active, row.vertical[c - from], walks.ahead);
            walks.ahead = select(active, step_(walks.ahead, walks.firstBack1) | kOpaque, spread(row.here[c + 1]));
        }
        if (c - 2 >= xlo_)
            stepBack(row, walks, c);
        if (c == xhi_ + 1)
            row.here[c] = pack(first);
        walks.shift(first, active);
    }

    // The second walk at c - 2.
    void stepBack(Row& row, Walks& walks, int c) const
    {
        const ColorLanes both =
            select(walks.activeBack2, step_(walks.bothBack, walks.firstBack1) | kOpaque, walks.firstBack2);
        row.here[c - 2] = pack(both);
        walks.bothBack = both;
    }

    void stepColumns(Row& row, Walks& walks, int from, int inFrom, int inEnd) const
    {
        for (int c = inFrom; c < inEnd; ++c) {
            const ColorLanes active = mask(row.active[c]);
            const ColorLanes first = select(active, row.vertical[c - from], walks.ahead);
            walks.ahead = select(active, step_(walks.ahead, walks.firstBack1) | kOpaque, spread(row.here[c + 1]));
            stepBack(row, walks, c);
            walks.shift(first, active);
        }
    }

    // Every pixel from two columns before inFrom starts steps: each walk
    // steps at every column, and both take the same pixel, the first walk's
    // result at c - 1, as their second colour. So the two walks go side by
    // side in one register, the first in the low lanes and the second in the
    // high ones, and each step's inputs already carry full alpha once the
    // values carried in do.
    void stepEveryColumn(Row& row, Walks& walks, int from, int inFrom, int inEnd) const
    {
        ColorLanes walking = __builtin_shufflevector(walks.ahead, walks.bothBack, 0, 1, 2, 3, 8, 9, 10, 11) | kOpaque;
        ColorLanes firstBack1 = __builtin_shufflevector(walks.firstBack1, walks.firstBack1, 0, 1, 2, 3, 0, 1, 2, 3);
        for (int c = inFrom; c < inEnd; ++c) {
            walking = step_(walking, firstBack1);
            row.here[c - 2] = colorlanes::packSecond(walking);
            firstBack1 = row.vertical[c - from];
        }
        const ColorLanes firstBack2 = inEnd - inFrom >= 2 ? row.vertical[inEnd - 2 - from] : walks.firstBack1;
        const ColorLanes allSet = ~ColorLanes{};
        const ColorLanes bothBack = __builtin_shufflevector(walking, walking, 4, 5, 6, 7, 4, 5, 6, 7);
        walks = Walks{walking, firstBack1, firstBack2, bothBack, allSet, allSet};
    }

    // No pixel of [inFrom, inEnd) starts steps: past the first three columns,
    // which still take what the walks carry in, nothing changes, and the
    // walks carry out the row as it is.
    static constexpr int kLeastToSkip = 8;
    void skipUnchanged(Row& row, Walks& walks, int from, int inFrom, int inEnd) const
    {
        stepColumns(row, walks, from, inFrom, inFrom + 3);
        walks = Walks{spread(row.here[inEnd]), spread(row.here[inEnd - 1]), spread(row.here[inEnd - 2]),
                      spread(row.here[inEnd - 3]), ColorLanes{}, ColorLanes{}};
    }

    uchar* bits_;
    qsizetype stride_;
    Step step_;
    int xlo_, xhi_;
};

// The marks of the rows being worked, a few dozen rows at a time: row r's in
// slot r % kSlots, written by row r - 1 before it changes row r and read by
// row r. A slot is written again only once the row that last read it is done,
// which, with fewer rows at once than slots, it always is already.
class RowMarks {
public:
    // For the rows from firstRow down.
    RowMarks(int width, int firstRow)
        : width_(std::size_t(width)), firstRow_(firstRow),
          marks_(std::make_unique_for_overwrite<std::uint8_t[]>(kSlots * width_))
    {
    }

    // Row r's marks to write, once the row kSlots above it is done with them.
    std::uint8_t* toWrite(int r)
    {
        const int before = r - kSlots;
        std::atomic<int>& done = readBy_[r % kSlots].row;
        if (before >= firstRow_)
            for (int seen = done.load(std::memory_order_acquire); seen < before;
                 seen = done.load(std::memory_order_acquire))
                done.wait(seen, std::memory_order_acquire);
        return of(r);
    }
    const std::uint8_t* toRead(int r) { return of(r); }
    void doneWith(int r)
    {
        std::atomic<int>& done = readBy_[r % kSlots].row;
        done.store(r, std::memory_order_release);
        done.notify_all();
    }

private:
    static constexpr int kSlots = 64;

    std::uint8_t* of(int r) { return marks_.get() + std::size_t(r % kSlots) * width_; }

    const std::size_t width_;
    const int firstRow_;
    const std::unique_ptr<std::uint8_t[]> marks_;
    // The last row whose work with the slot is done, on a line of its own.
    struct alignas(64) Slot {
        std::atomic<int> row{-1};
    };
    Slot readBy_[kSlots];
};

template <typename Step>
void softenRows(QImage& page, const QImage& before, Step step, int xlo, int xhi, int ylo, int yhi,
                const RowHook& atRow)
{
    const int w = page.width(), h = page.height();
    const bool working = xlo <= xhi && ylo <= yhi;
    std::unique_ptr<RowMarks> marks;
    if (working)
        marks = std::make_unique<RowMarks>(w, ylo);
    const RowSoftener<Step> softener(page, step, xlo, xhi);
    uchar* const bits = page.bits();
    const qsizetype stride = page.bytesPerLine();
    auto copyRow = [&](int y) { std::memcpy(bits + y * stride, before.constScanLine(y), std::size_t(w) * 4); };
    platform::forRowsInWavefront(
        h,
        [&](int y, platform::RowWave& wave) {
            // The copy and the marks are made a row ahead of the front: row y
            // is the first to touch row y + 1, and no other row touches it
            // before row y reports its progress.
            if (!before.isNull()) {
                if (y == 0)
                    copyRow(0);
                if (y + 1 < h)
                    copyRow(y + 1);
            }
            if (working && y + 1 >= ylo && y + 1 <= yhi)
                markActive(reinterpret_cast<const QRgb*>(bits + (y + 1) * stride), xlo, xhi + 1,
                           marks->toWrite(y + 1));
            if (working && y >= ylo && y <= yhi) {
                softener.soften(y, marks->toRead(y), wave);
                marks->doneWith(y);
            } else {
                // A row with nothing to soften still ends after the row above:
                // the first row softened reads the row above it, which the row
                // before that copied, and learns it is there only through this
                // chain.
                wave.waitAbove(platform::RowWave::kWholeRow);
            }
        },
        atRow);
}

} // namespace

void softenEdges(QImage& page, int strength, const QPoint* areaAt, QSize areaSize, const RowHook& atRow)
{
    if (page.isNull())
        return;
    page = platform::toPageBitmap(page);
    // Softened in place when the pixels are the page's own. Pixels shared
    // with another picture (an undo snapshot) stay as they are: the page
    // takes a new bitmap, copied from them row by row just ahead of the
    // soften, so the copy is spread over the cores too.
    QImage before;
    if (!page.isDetached()) {
        before = page;
        page = platform::newBitmap(before.width(), before.height());
        if (page.isNull()) {
            page = before;
            return;
        }
    }
    const int w = page.width(), h = page.height();
    int xlo = 1, xhi = w - 2, ylo = 1, yhi = h - 2;
    if (areaAt) {
        xlo = std::max(xlo, areaAt->x() + 1);
        xhi = std::min(xhi, areaAt->x() + areaSize.width() - 1);
        ylo = std::max(ylo, areaAt->y() + 1);
        yhi = std::min(yhi, areaAt->y() + areaSize.height() - 1);
    }
    const int k = std::clamp(64 - strength, 1, 64);
    if (k == 32)
        softenRows(page, before, MidpointLanes{}, xlo, xhi, ylo, yhi, atRow);
    else
        softenRows(page, before, ColorStepLanes(k), xlo, xhi, ylo, yhi, atRow);
}
