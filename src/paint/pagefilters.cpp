#include "paint/pagefilters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "paint/colorfilters.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;

// The soften of one row works in two walks along it, and each row's steps
// read what the row above wrote, so a row follows the row above it a few
// columns behind, several rows at once in a staggered front. Each row does
// both walks in one pass, the second two columns behind the first: neither
// then touches what the other has still to read, so every pixel sees exactly
// what two separate walks give it.
//
// Of the four steps at a pixel, two read only the finished row above and the
// row below as it was: those are worked two pixels at a time before the
// walks. The other two each wait on the step before them along the row.
class RowSoftener {
public:
    RowSoftener(QImage& s, const QImage& before, int k, int xlo, int xhi)
        : bits_(s.bits()), stride_(s.bytesPerLine()), before_(before), step_(k), keep_(std::uint16_t(64 - k)),
          take_(std::uint16_t(k)), xlo_(xlo), xhi_(xhi)
    {
    }
    // The values that run along the row stay in registers, spread into
    // lanes: the pixel the first walk reaches next, the two behind it that
    // only the first walk has reached, and the last one both walks have
    // reached.
    void soften(int y, platform::RowWave& wave) const
    {
        const auto* was = reinterpret_cast<const QRgb*>(before_.constScanLine(y));
        const auto* up = reinterpret_cast<const QRgb*>(bits_ + (y - 1) * stride_);
        auto* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        auto* down = reinterpret_cast<QRgb*>(bits_ + (y + 1) * stride_);
        auto active = [was](int x) { return (was[x] & kWhite) != kWhite; };
        auto lanes = [](QRgb p) { return ColorStepLanes::spread(p); };
        auto pixel = [](std::uint64_t l) { return ColorStepLanes::pack(l); };
        // The first walk's vertical step at each column of a stretch, as
        // lanes and as a pixel.
        std::uint64_t vertical[kStretch];
        QRgb verticalPixel[kStretch];
        const int lastStep = xhi_ + 2;
        // The row above is final two columns behind what it reported, and
        // has written its last to this row where it reported.
        auto waitForStretch = [&](int end) { wave.waitAbove(end + 2); };
        waitForStretch(std::min(xlo_ + kStretch, lastStep + 1));
        std::uint64_t ahead = lanes(row[xlo_]);
        std::uint64_t firstBack2 = lanes(row[xlo_ - 1]), firstBack1 = firstBack2, bothBack = firstBack2;
        for (int from = xlo_; from <= lastStep; from += kStretch) {
            const int end = std::min(from + kStretch, lastStep + 1);
            waitForStretch(end);
            stepVertically(up, down, was, from, std::min(end, xhi_ + 1), vertical, verticalPixel);
            // Step c is the first walk at c and the second at c - 2.
            for (int c = from; c < end; ++c) {
                std::uint64_t first = ahead; // row[c] once the first walk has passed
                if (c <= xhi_) {
                    if (active(c)) {
                        ahead = step_.step(ahead, firstBack1);
                        first = vertical[c - from];
                        row[c + 1] = pixel(ahead);
                        row[c] = verticalPixel[c - from];
                    } else {
                        ahead = lanes(row[c + 1]);
                    }
                }
                const int x = c - 2;
                if (x >= xlo_) {
                    std::uint64_t both = firstBack2;
                    if (active(x)) {
                        both = step_.step(bothBack, firstBack1);
                        row[x] = pixel(both);
                    }
                    bothBack = both;
                }
                firstBack2 = firstBack1;
                firstBack1 = first;
            }
            wave.reached(end);
        }
    }

private:
    // Columns whose vertical steps are worked out at once: few enough that
    // they stay in the nearest cache until the walks use them.
    static constexpr int kStretch = 256;
    using Bytes = std::uint8_t __attribute__((vector_size(8)));
    using Words = std::uint16_t __attribute__((vector_size(16)));
    using Pixels = std::uint32_t __attribute__((vector_size(8)));

    // colorstep on every channel of two pixels, as ColorStepLanes does it.
    Words stepTwo(Words from, Words to) const
    {
        const Words share = from * keep_ + to * take_;
        return (share + 31 + (share >> 6 & 1)) >> 6;
    }

    // For each active column c in [from, end): the first walk's step from
    // the row above to the row below (which the walks have not yet touched)
    // goes to vertical, and the second walk's step from that to the row
    // above goes straight into the row below.
    void stepVertically(const QRgb* up, QRgb* down, const QRgb* was, int from, int end, std::uint64_t* vertical,
                        QRgb* verticalPixel) const
    {
        int c = from;
        for (; c + 2 <= end; c += 2) {
            Bytes upBytes, downBytes;
            Pixels wasPixels, downPixels;
            std::memcpy(&upBytes, up + c, sizeof upBytes);
            std::memcpy(&downBytes, down + c, sizeof downBytes);
            std::memcpy(&wasPixels, was + c, sizeof wasPixels);
            const Words above = __builtin_convertvector(upBytes, Words);
            const Words first = stepTwo(above, __builtin_convertvector(downBytes, Words));
            std::memcpy(vertical + (c - from), &first, sizeof first);
            const Bytes firstBytes = __builtin_convertvector(first, Bytes);
            const Pixels firstPixels = Pixels(firstBytes) | 0xFF000000u;
            std::memcpy(verticalPixel + (c - from), &firstPixels, sizeof firstPixels);
            const Bytes belowBytes = __builtin_convertvector(stepTwo(first, above), Bytes);
            const Pixels below = Pixels(belowBytes) | 0xFF000000u;
            const Pixels isActive = (wasPixels & kWhite) != kWhite;
            std::memcpy(&downPixels, down + c, sizeof downPixels);
            downPixels = (below & isActive) | (downPixels & ~isActive);
            std::memcpy(down + c, &downPixels, sizeof downPixels);
        }
        for (; c < end; ++c) {
            const std::uint64_t first = step_.step(ColorStepLanes::spread(up[c]), ColorStepLanes::spread(down[c]));
            vertical[c - from] = first;
            verticalPixel[c - from] = ColorStepLanes::pack(first);
            if ((was[c] & kWhite) != kWhite)
                down[c] = ColorStepLanes::pack(step_.step(first, ColorStepLanes::spread(up[c])));
        }
    }

    uchar* bits_;
    qsizetype stride_;
    const QImage& before_;
    ColorStepLanes step_;
    std::uint16_t keep_, take_;
    int xlo_, xhi_;
};

} // namespace

void softenEdges(QImage& page, int strength, const QPoint* areaAt, QSize areaSize, const RowHook& atRow)
{
    if (page.isNull())
        return;
    const QImage before = platform::toPageBitmap(page);
    QImage s = platform::newBitmap(before.width(), before.height());
    const int w = s.width(), h = s.height();
    int xlo = 1, xhi = w - 2;
    if (areaAt) {
        xlo = std::max(xlo, areaAt->x() + 1);
        xhi = std::min(xhi, areaAt->x() + areaSize.width() - 1);
    }
    const RowSoftener softener(s, before, std::clamp(64 - strength, 1, 64), xlo, xhi);
    uchar* const bits = s.bits();
    const qsizetype stride = s.bytesPerLine();
    auto copyRow = [&](int y) { std::memcpy(bits + y * stride, before.constScanLine(y), std::size_t(w) * 4); };
    platform::forRowsInWavefront(
        h,
        [&](int y, platform::RowWave& wave) {
            // The copy is made a row ahead of the front: row y is the first
            // to touch row y + 1, and no other row touches it before row y
            // reports its progress.
            if (y == 0)
                copyRow(0);
            if (y + 1 < h)
                copyRow(y + 1);
            if (y < 1 || y > h - 2 || xlo > xhi)
                return;
            if (areaAt && (y - 1 < areaAt->y() || y + 1 > areaAt->y() + areaSize.height()))
                return;
            softener.soften(y, wave);
        },
        atRow);
    page = s;
}

void lightenOrDarken(QImage& page, bool lighten, const RowHook& atRow)
{
    if (page.isNull())
        return;
    if (page.format() != QImage::Format_RGB32)
        page.convertTo(QImage::Format_RGB32);
    std::array<QRgb, 256> shade{};
    for (int c = 0; c < 256; ++c)
        shade[c] = QRgb(std::clamp(lighten ? c + 8 : c - 8, 0, 255));
    const int w = page.width();
    uchar* bits = page.bits();
    const qsizetype stride = page.bytesPerLine();
    platform::forRowBands(
        page.height(),
        [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
                for (int x = 0; x < w; ++x) {
                    const QRgb p = row[x];
                    row[x] = 0xFF000000u | shade[qRed(p)] << 16 | shade[qGreen(p)] << 8 | shade[qBlue(p)];
                }
            }
        },
        atRow);
}
