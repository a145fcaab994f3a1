#include "paint/pagefilters.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "paint/colorfilters.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;

// The soften of one row works in two walks along it, and each row's steps
// read what the row above wrote. So that rows can run at once, each row does
// both walks in one pass, the second two columns behind the first (neither
// then touches what the other has still to read), and follows the row above
// three columns behind (the row above writes into this one until then).
// Every pixel so sees exactly what the plain top-to-bottom order gives it.
class RowSoftener {
public:
    RowSoftener(QImage& s, const QImage& before, const ColorStepTable& table, int xlo, int xhi)
        : bits_(s.bits()), stride_(s.bytesPerLine()), before_(before), table_(table), xlo_(xlo), xhi_(xhi)
    {
    }
    // Fused steps run from xlo to last(); step c is the first walk at c and
    // the second at c - 2.
    int last() const { return xhi_ + 2; }

    // The values that run along the row stay in registers: the pixel the
    // first walk reaches next, the two behind it that only the first walk
    // has reached, and the last one both walks have reached.
    void steps(int y, int from, int to) const
    {
        const auto* was = reinterpret_cast<const QRgb*>(before_.constScanLine(y));
        const auto* up = reinterpret_cast<const QRgb*>(bits_ + (y - 1) * stride_);
        auto* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        auto* down = reinterpret_cast<QRgb*>(bits_ + (y + 1) * stride_);
        auto active = [was](int x) { return (was[x] & kWhite) != kWhite; };
        QRgb ahead = from <= xhi_ + 1 ? row[from] : 0;
        QRgb firstBack2 = row[std::max(from - 2, xlo_ - 1)];
        QRgb firstBack1 = row[std::max(from - 1, xlo_ - 1)];
        QRgb bothBack = row[std::max(from - 3, xlo_ - 1)];
        for (int c = from; c <= to; ++c) {
            QRgb first = ahead; // row[c] once the first walk has passed
            if (c <= xhi_) {
                QRgb next = row[c + 1];
                if (active(c)) {
                    next = table_.step(ahead, firstBack1);
                    first = table_.step(up[c], down[c]);
                    row[c + 1] = next;
                    row[c] = first;
                }
                ahead = next;
            }
            const int x = c - 2;
            if (x >= xlo_) {
                QRgb both = firstBack2;
                if (active(x)) {
                    down[x] = table_.step(firstBack2, up[x]);
                    both = table_.step(bothBack, firstBack1);
                    row[x] = both;
                }
                bothBack = both;
            }
            firstBack2 = firstBack1;
            firstBack1 = first;
        }
    }

private:
    uchar* bits_;
    qsizetype stride_;
    const QImage& before_;
    const ColorStepTable& table_;
    int xlo_, xhi_;
};

} // namespace

void softenedges(QImage& page, int strength, const QPoint* areaAt, QSize areaSize, const RowHook& atRow)
{
    if (page.isNull())
        return;
    const ColorStepTable table(std::max(1, 64 - strength), 64);
    const QImage before = platform::toPageBitmap(page);
    QImage s = platform::copiedBitmap(before);
    const int w = s.width(), h = s.height();
    int xlo = 1, xhi = w - 2;
    if (areaAt) {
        xlo = std::max(xlo, areaAt->x() + 1);
        xhi = std::min(xhi, areaAt->x() + areaSize.width() - 1);
    }
    auto worked = [&](int y) {
        if (y < 1 || y > h - 2 || xlo > xhi)
            return false;
        return !(areaAt && (y - 1 < areaAt->y() || y + 1 > areaAt->y() + areaSize.height()));
    };
    const RowSoftener softener(s, before, table, xlo, xhi);
    const int last = softener.last();

    // done[y]: the last fused step row y has finished; rows left alone are done.
    std::vector<std::atomic<int>> done(std::size_t(std::max(h, 0)));
    for (int y = 0; y < h; ++y)
        done[std::size_t(y)].store(worked(y) ? xlo - 1 : last, std::memory_order_relaxed);
    constexpr int kBlock = 256;
    std::atomic<int> nextRow{0};
    auto takeRows = [&] {
        for (int y = nextRow.fetch_add(1); y < h; y = nextRow.fetch_add(1)) {
            if (!worked(y))
                continue;
            const std::atomic<int>& above = done[std::size_t(y - 1)];
            for (int from = xlo; from <= last; from += kBlock) {
                const int to = std::min(last, from + kBlock - 1);
                const int needed = std::min(last, to + 3);
                for (int seen = above.load(std::memory_order_acquire); seen < needed;
                     seen = above.load(std::memory_order_acquire))
                    above.wait(seen, std::memory_order_acquire);
                softener.steps(y, from, to);
                done[std::size_t(y)].store(to, std::memory_order_release);
                done[std::size_t(y)].notify_all();
            }
        }
    };
    const int threads = std::min(platform::workerThreads(), h);
    if (threads <= 1) {
        for (int y = 0; y < h; ++y) {
            if (atRow)
                atRow(y);
            if (worked(y))
                softener.steps(y, xlo, last);
        }
    } else {
        // Rows are handed out in order, so the row a thread waits for is
        // always in the hands of a running thread.
        std::vector<std::thread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(takeRows);
        if (atRow)
            for (int y = 0; y < h; ++y)
                atRow(y);
        takeRows();
        for (std::thread& helper : helpers)
            helper.join();
    }
    page = s;
}

void darklight(QImage& page, bool lighten, const RowHook& atRow)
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
