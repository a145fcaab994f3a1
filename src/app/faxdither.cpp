#include "app/faxdither.h"

#include <algorithm>
#include <vector>

#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/ui/rowprogress.h"

namespace faxprep {

namespace {

struct Share {
    int dx, dy, k;
};

// The neighbours a pixel's error goes to, with their parts of the divisor.
template <int Style>
struct Kernel;

template <>
struct Kernel<0> {
    static constexpr int d = 42;
    static constexpr Share shares[] = {{1, 0, 8},  {2, 0, 4},  {1, 1, 2},  {0, 1, 4},  {-1, 1, 8}, {-2, 1, 4},
                                       {-3, 1, 2}, {1, 2, 1},  {0, 2, 2},  {-1, 2, 4}, {-2, 2, 2}, {-3, 2, 1}};
};

template <>
struct Kernel<1> {
    static constexpr int d = 32;
    static constexpr Share shares[] = {{1, 0, 8},  {2, 0, 4},  {2, 1, 2},  {1, 1, 4},
                                       {0, 1, 8},  {-1, 1, 4}, {-2, 1, 2}};
};

template <>
struct Kernel<2> {
    static constexpr int d = 4;
    static constexpr Share shares[] = {{1, 0, 2}, {-1, 1, 1}, {0, 1, 1}};
};

// Every kernel reaches at most this far to either side, so rows padded by it
// take every share without a bounds test; what lands in the padding is dropped.
constexpr int kPad = 3;

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

QRgb grey(int v)
{
    return kBlack | (QRgb(v) * 0x010101u);
}

// Errors run from -127 (a white pixel of blue 128 + 1) to 128, so err * k / d
// and the clamp of a value plus a share are looked up rather than worked out
// a dozen times a pixel.
template <int Style>
struct Quotients {
    static constexpr int kLowest = -255;
    int byErr[512][9]; // [err - kLowest][k], k up to 8
    Quotients()
    {
        for (int err = kLowest; err < kLowest + 512; ++err)
            for (int k = 0; k < 9; ++k)
                byErr[err - kLowest][k] = err * k / Kernel<Style>::d; // cut toward zero
    }
    const int* of(int err) const { return byErr[err - kLowest]; }
};

template <int Style>
const Quotients<Style>& quotients()
{
    static const Quotients<Style> table;
    return table;
}

struct Clamp {
    static constexpr int kLowest = -64; // a share never takes a value further out than -64 or 255 + 64
    int held[384];
    Clamp()
    {
        for (int i = 0; i < 384; ++i)
            held[i] = std::clamp(i + kLowest, 0, 255);
    }
    int operator()(int v) const { return held[v - kLowest]; }
};

const Clamp& clamp255()
{
    static const Clamp table;
    return table;
}

// The rows being worked on as blue values: the row being dithered and the two
// below it, which collect its error. Each row also notes which of its pixels
// gave away an error, so a stop can tell which pixels below turned grey.
class Rows {
public:
    explicit Rows(int w) : w_(w)
    {
        for (auto& v : values_)
            v.assign(w + 2 * kPad, 0);
        for (auto& g : gave_)
            g.assign(w + 2 * kPad, 0);
    }

    int* values(int row) { return values_[row % 3].data() + kPad; }
    unsigned char* gave(int row) { return gave_[row % 3].data() + kPad; }

    void load(int row, const QRgb* line)
    {
        int* v = values(row);
        for (int x = 0; x < w_; ++x)
            v[x] = int(line[x] & 0xFF);
        std::fill_n(v - kPad, kPad, 0);
        std::fill_n(v + w_, kPad, 0);
    }

private:
    int w_;
    std::vector<int> values_[3];
    std::vector<unsigned char> gave_[3];
};

template <int Style>
void ditherRow(int* __restrict here, int* __restrict below, int* __restrict below2, unsigned char* __restrict gave,
               QRgb* __restrict out, int w)
{
    using K = Kernel<Style>;
    const Quotients<Style>& quotient = quotients<Style>();
    const Clamp& clamp = clamp255();
    int* const lines[3] = {here, below, below2};
    // The next two pixels of this row ride in registers and take their shares
    // there; the rows below take theirs in memory.
    int cur = here[0], next = here[1];
    for (int x = 0; x < w; ++x) {
        const int g = cur;
        const bool white = g > 128;
        out[x] = white ? kWhite : kBlack;
        const int err = white ? g - 255 : g;
        gave[x] = err != 0;
        cur = next;
        next = here[x + 2];
        if (err == 0)
            continue;
        const int* q = quotient.of(err);
#pragma GCC unroll 16
        for (const Share& s : K::shares) {
            if (s.dy == 0) {
                int& v = s.dx == 1 ? cur : next;
                v = clamp(v + q[s.k]);
            } else {
                int& v = lines[s.dy][x + s.dx];
                v = clamp(v + q[s.k]);
            }
        }
    }
}

// Whether a share from row `from` (dy rows up) reached pixel x.
template <int Style>
bool reached(const unsigned char* gaveAbove, int dy, int x, int w)
{
    for (const Share& s : Kernel<Style>::shares) {
        const int source = x - s.dx;
        if (s.dy == dy && source >= 0 && source < w && gaveAbove[source])
            return true;
    }
    return false;
}

template <int Style>
bool ditherAll(QImage& picture, const DitherRows& rows)
{
    const int w = picture.width(), h = picture.height();
    Rows work(w);
    for (int y = 0; y < std::min(h, 2); ++y)
        work.load(y, reinterpret_cast<const QRgb*>(picture.constScanLine(y)));
    std::fill_n(work.gave(2) - kPad, w + 2 * kPad, 0); // the row above row 0 gave nothing

    platform::ui::RowProgress gauge(h);
    for (int y = 0; y < h; ++y) {
        if (rows.rowStarts)
            rows.rowStarts(gauge.passes(y + 1));
        if (y + 2 < h)
            work.load(y + 2, reinterpret_cast<const QRgb*>(picture.constScanLine(y + 2)));
        ditherRow<Style>(work.values(y), work.values(y + 1), work.values(y + 2), work.gave(y),
                         reinterpret_cast<QRgb*>(picture.scanLine(y)), w);
        if (rows.stopped && rows.stopped()) {
            if (y == h - 1)
                return true;
            // The two rows below keep their colours except where an error reached them.
            for (int dy = 1; dy <= 2 && y + dy < h; ++dy) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y + dy));
                const int* v = work.values(y + dy);
                for (int x = 0; x < w; ++x)
                    if (reached<Style>(work.gave(y), dy, x, w) || (dy == 1 && reached<Style>(work.gave(y + 2), 2, x, w)))
                        line[x] = grey(v[x]);
            }
            return false;
        }
    }
    return true;
}

void resample(QImage& picture, QSize shown)
{
    QImage resampled = platform::makeBitmap(shown.width(), shown.height());
    const bool larger = picture.width() > shown.width() || picture.height() > shown.height();
    platform::stretchCopy(resampled, resampled.rect(), picture, picture.rect(), platform::RasterOp::Copy,
                          larger ? platform::StretchMode::ColorOnColor : platform::StretchMode::BlackOnWhite);
    picture = std::move(resampled);
}

} // namespace

bool dither(QImage& picture, QSize shown, int style, const DitherRows& rows)
{
    if (picture.isNull())
        return true;
    if (shown.width() > 0 && shown.height() > 0 && picture.size() != shown)
        resample(picture, shown);
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    switch (style) {
    case 0: return ditherAll<0>(picture, rows);
    case 1: return ditherAll<1>(picture, rows);
    default: return ditherAll<2>(picture, rows);
    }
}

} // namespace faxprep
