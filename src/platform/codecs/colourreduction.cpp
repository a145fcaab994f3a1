/*
 * Turns a picture into one byte per pixel and a palette of at most 256 colours, with an optional
 * key colour kept exact in an entry of its own. A picture with few enough colours is indexed
 * without loss. Otherwise its pixels are gathered in a coarse histogram, the histogram is cut into
 * boxes whose means form a first palette, and a few rounds of k-means refine it before the pixels
 * are mapped. Both ways write into the same result, whose index array must already have its full
 * size.
 */
#include "platform/codecs/colourreduction.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace platform {

namespace {

// Drops the alpha byte, so pixels that differ only in alpha count as one colour, and 0xFFFFFFFF
// can serve as a value that no masked pixel has.
constexpr QRgb kRgbMask = 0x00FFFFFF;

// Gives each distinct colour an index; gives up past the limit.
bool indexExactly(const QImage& image, int limit, std::optional<QRgb> key, IndexedImage* out)
{
    constexpr int kSlots = 1024; // open addressing, load stays under a quarter
    std::array<std::uint32_t, kSlots> slotColour;
    std::array<std::int16_t, kSlots> slotIndex;
    slotIndex.fill(-1);
    std::vector<QRgb> palette;
    std::uint8_t* dst = out->indexes.data();
    int keyIndex = -1;
    int others = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb last = 0xFFFFFFFF; // never a masked colour, so the first pixel looks up
        std::uint8_t lastIndex = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] & kRgbMask;
            if (c != last) {
                // The top 10 bits of the 32-bit product pick one of the 1024 slots: colour 1 gives
                // slot 632. The shift has to change together with kSlots.
                std::uint32_t slot = (c * 2654435761u) >> 22;
                // An index of -1 marks a free slot; slotColour is not initialised and has a
                // meaning only where the index is set.
                while (slotIndex[slot] >= 0 && slotColour[slot] != c)
                    slot = (slot + 1) & (kSlots - 1);
                if (slotIndex[slot] < 0) {
                    const bool isKey = key && c == (*key & kRgbMask);
                    // The key is not counted, as the caller has already lowered the limit for it.
                    // Giving up here leaves some indexes written, but reduceByMedianCut overwrites
                    // them all.
                    if (!isKey && ++others > limit)
                        return false;
                    slotColour[slot] = c;
                    slotIndex[slot] = std::int16_t(palette.size());
                    if (isKey)
                        keyIndex = int(palette.size());
                    palette.push_back(0xFF000000 | c);
                }
                last = c;
                lastIndex = std::uint8_t(slotIndex[slot]);
            }
            *dst++ = lastIndex;
        }
    }
    out->palette = std::move(palette);
    out->transparentIndex = keyIndex;
    return true;
}

// Histogram cell of 5 bits a channel, with its pixels' sums so the cell's
// colour is the mean of what fell in it, not its centre.
struct Cell {
    float r, g, b;
    std::uint32_t count;
    int key;
};

// Joins the top 5 bits of each channel: 0xFF8040 gives 31, 16 and 8, so the key is 31 * 1024 + 16
// * 32 + 8 = 32264.
constexpr int cellKey(QRgb c)
{
    return int(((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) | ((c >> 3) & 0x001F));
}

struct Box {
    int begin, end;   // range in the cell list
    double error;     // weighted squared distance of its cells to their mean
};

// Pixel-weighted totals from which the squared error follows without a second pass. Two pixels
// with red 10 and 20 have rr = 500 and r = 30, so the error is 500 - 900 / 2 = 50, which is 25 for
// each.
struct Sums {
    double n = 0, r = 0, g = 0, b = 0, rr = 0, gg = 0, bb = 0;
    void add(const Cell& c)
    {
        n += c.count;
        r += double(c.r) * c.count;
        g += double(c.g) * c.count;
        b += double(c.b) * c.count;
        rr += double(c.r) * c.r * c.count;
        gg += double(c.g) * c.g * c.count;
        bb += double(c.b) * c.b * c.count;
    }
    double error() const { return n > 0 ? rr + gg + bb - (r * r + g * g + b * b) / n : 0; }
};

Sums sumsOf(const std::vector<Cell>& cells, int begin, int end)
{
    Sums s;
    for (int i = begin; i < end; ++i)
        s.add(cells[size_t(i)]);
    return s;
}

// Splits along the channel of largest spread at the point that leaves the
// least error in the two halves.
int splitBox(std::vector<Cell>& cells, const Box& box)
{
    // The box must hold at least two cells, or no split leaves both halves filled; the caller
    // checks this.
    const Sums s = sumsOf(cells, box.begin, box.end);
    const double vr = s.rr - s.r * s.r / s.n, vg = s.gg - s.g * s.g / s.n, vb = s.bb - s.b * s.b / s.n;
    float Cell::*channel = vr >= vg && vr >= vb ? &Cell::r : (vg >= vb ? &Cell::g : &Cell::b);
    // Sorts only the box's own range, so the ranges of the other boxes stay valid.
    std::sort(cells.begin() + box.begin, cells.begin() + box.end,
              [channel](const Cell& a, const Cell& b) { return a.*channel < b.*channel; });
    Sums left;
    double best = -1;
    int bestAt = box.begin + 1;
    // Stops before the last cell so that the right half is never empty. For the range 4 to 7 the
    // second half can begin at 5 or 6.
    for (int i = box.begin; i < box.end - 1; ++i) {
        left.add(cells[size_t(i)]);
        Sums right;
        // The right half is the whole minus the left, so each split point costs the same however
        // many cells the box has.
        right.n = s.n - left.n;
        right.r = s.r - left.r, right.g = s.g - left.g, right.b = s.b - left.b;
        right.rr = s.rr - left.rr, right.gg = s.gg - left.gg, right.bb = s.bb - left.bb;
        const double e = left.error() + right.error();
        if (best < 0 || e < best) {
            best = e;
            bestAt = i + 1;
        }
    }
    return bestAt;
}

struct PaletteColour {
    float r, g, b;
};

// Nearest palette entry, searched outwards along green (the palette is sorted
// by it) and stopped once the green distance alone exceeds the best found.
class NearestFinder {
public:
    // Keeps a reference to the palette but a copy of its greens, so a finder is out of date once
    // the palette changes; the k-means loop makes a new one each round.
    explicit NearestFinder(const std::vector<PaletteColour>& palette) : palette_(palette)
    {
        order_.resize(palette.size());
        std::iota(order_.begin(), order_.end(), 0);
        std::sort(order_.begin(), order_.end(),
                  [&](int a, int b) { return palette[size_t(a)].g < palette[size_t(b)].g; });
        for (int i : order_)
            greens_.push_back(palette[size_t(i)].g);
    }

    int find(float r, float g, float b) const
    {
        const int n = int(order_.size());
        const int start = int(std::lower_bound(greens_.begin(), greens_.end(), g) - greens_.begin());
        float best = 1e30f;
        int bestIndex = 0;
        auto test = [&](int k) {
            const PaletteColour& p = palette_[size_t(order_[size_t(k)])];
            const float dr = p.r - r, dg = p.g - g, db = p.b - b;
            const float d = dr * dr + dg * dg + db * db;
            if (d < best) {
                best = d;
                bestIndex = order_[size_t(k)];
            }
        };
        // Takes turns going up and down from the first entry whose green is not below g. With
        // greens 10, 100 and 200, g = 90 and a best squared distance of 100 from the middle entry,
        // both sides end at once, as 110 and 80 squared are larger.
        for (int up = start, down = start - 1; up < n || down >= 0;) {
            if (up < n) {
                const float dg = greens_[size_t(up)] - g;
                if (dg * dg >= best)
                    up = n;
                else
                    test(up++);
            }
            if (down >= 0) {
                const float dg = g - greens_[size_t(down)];
                if (dg * dg >= best)
                    down = -1;
                else
                    test(down--);
            }
        }
        return bestIndex;
    }

private:
    const std::vector<PaletteColour>& palette_;
    std::vector<int> order_;
    std::vector<float> greens_;
};

// Runs only after more than limit colours besides the key were found, so there is at least one
// cell and no box mean divides by zero.
void reduceByMedianCut(const QImage& image, int limit, std::optional<QRgb> key, IndexedImage* out)
{
    const QRgb keyRgb = key ? (*key & kRgbMask) : 0xFFFFFFFF;
    std::vector<std::uint32_t> count(32768, 0);
    std::vector<std::array<std::uint64_t, 3>> sum(32768, {0, 0, 0});
    bool keySeen = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] & kRgbMask;
            // Key pixels stay out of the histogram, so they do not pull other entries towards the
            // key.
            if (c == keyRgb) {
                keySeen = true;
                continue;
            }
            const int k = cellKey(c);
            ++count[size_t(k)];
            auto& s = sum[size_t(k)];
            s[0] += qRed(c), s[1] += qGreen(c), s[2] += qBlue(c);
        }
    }
    std::vector<Cell> cells;
    for (int k = 0; k < 32768; ++k) {
        if (const std::uint32_t n = count[size_t(k)]) {
            const auto& s = sum[size_t(k)];
            cells.push_back({float(double(s[0]) / n), float(double(s[1]) / n), float(double(s[2]) / n), n, k});
        }
    }

    std::vector<Box> boxes{{0, int(cells.size()), sumsOf(cells, 0, int(cells.size())).error()}};
    while (int(boxes.size()) < limit) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        // If the worst box cannot be split or has no error, no other box is worth splitting, and
        // the palette stays shorter than the limit.
        if (worst->end - worst->begin < 2 || worst->error <= 0)
            break;
        // Copied because the entry is overwritten before its old end is used; push_back comes last
        // since it may invalidate worst.
        const Box box = *worst;
        const int at = splitBox(cells, box);
        *worst = {box.begin, at, sumsOf(cells, box.begin, at).error()};
        boxes.push_back({at, box.end, sumsOf(cells, at, box.end).error()});
    }

    std::vector<PaletteColour> palette;
    for (const Box& box : boxes) {
        const Sums s = sumsOf(cells, box.begin, box.end);
        palette.push_back({float(s.r / s.n), float(s.g / s.n), float(s.b / s.n)});
    }

    // A few rounds of k-means over the cells move each entry to the mean of
    // the cells nearest to it.
    std::vector<int> nearest(cells.size());
    for (int round = 0;; ++round) {
        NearestFinder finder(palette);
        for (size_t i = 0; i < cells.size(); ++i)
            nearest[i] = finder.find(cells[i].r, cells[i].g, cells[i].b);
        // Leaves after the assignment, not after a move, so nearest matches the final palette:
        // three moves, four assignments.
        if (round == 3)
            break;
        std::vector<Sums> sums(palette.size());
        for (size_t i = 0; i < cells.size(); ++i)
            sums[size_t(nearest[i])].add(cells[i]);
        // An entry that no cell chose keeps its colour; its mean would divide by zero.
        for (size_t p = 0; p < palette.size(); ++p)
            if (sums[p].n > 0)
                palette[p] = {float(sums[p].r / sums[p].n), float(sums[p].g / sums[p].n),
                              float(sums[p].b / sums[p].n)};
    }

    std::vector<std::uint8_t> indexOfCell(32768, 0);
    for (size_t i = 0; i < cells.size(); ++i)
        indexOfCell[size_t(cells[i].key)] = std::uint8_t(nearest[i]);

    out->palette.clear();
    for (const PaletteColour& p : palette)
        out->palette.push_back(qRgb(int(p.r + 0.5f), int(p.g + 0.5f), int(p.b + 0.5f)));
    // The key follows at most 255 entries, so its index fits a byte. If it was not seen, no pixel
    // below equals keyRgb and the -1 is never stored in an index.
    const int keyIndex = keySeen ? int(out->palette.size()) : -1;
    if (keySeen)
        out->palette.push_back(0xFF000000 | keyRgb);
    out->transparentIndex = keyIndex;

    std::uint8_t* dst = out->indexes.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] & kRgbMask;
            *dst++ = c == keyRgb ? std::uint8_t(keyIndex) : indexOfCell[size_t(cellKey(c))];
        }
    }
}

} // namespace

IndexedImage reduceTo256Colours(const QImage& source, std::optional<QRgb> keyColour)
{
    // ARGB32 has the same pixel layout as RGB32 and its alpha is masked off later, so it needs no
    // conversion.
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    IndexedImage out;
    out.width = image.width();
    out.height = image.height();
    out.indexes.resize(size_t(out.width) * size_t(out.height));
    // One entry is held back for the key even if the picture turns out not to contain it.
    const int limit = keyColour ? 255 : 256;
    if (!indexExactly(image, limit, keyColour, &out))
        reduceByMedianCut(image, limit, keyColour, &out);
    return out;
}

} // namespace platform
