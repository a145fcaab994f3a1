#include "paint/pagefilters.h"

#include <algorithm>
#include <array>

#include "paint/colorfilters.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;

// The soften of one row works in two walks along it, and each row's steps
// read what the row above wrote, so rows run one after another. Each row does
// both walks in one pass, the second two columns behind the first: neither
// then touches what the other has still to read, so every pixel sees exactly
// what two separate walks give it.
class RowSoftener {
public:
    RowSoftener(QImage& s, const QImage& before, const ColorStepTable& table, int xlo, int xhi)
        : bits_(s.bits()), stride_(s.bytesPerLine()), before_(before), table_(table), xlo_(xlo), xhi_(xhi)
    {
    }
    // The values that run along the row stay in registers: the pixel the
    // first walk reaches next, the two behind it that only the first walk
    // has reached, and the last one both walks have reached.
    void soften(int y) const
    {
        const auto* was = reinterpret_cast<const QRgb*>(before_.constScanLine(y));
        const auto* up = reinterpret_cast<const QRgb*>(bits_ + (y - 1) * stride_);
        auto* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        auto* down = reinterpret_cast<QRgb*>(bits_ + (y + 1) * stride_);
        auto active = [was](int x) { return (was[x] & kWhite) != kWhite; };
        QRgb ahead = row[xlo_];
        QRgb firstBack2 = row[xlo_ - 1], firstBack1 = firstBack2, bothBack = firstBack2;
        // Step c is the first walk at c and the second at c - 2.
        for (int c = xlo_; c <= xhi_ + 2; ++c) {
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
    const RowSoftener softener(s, before, table, xlo, xhi);
    for (int y = 0; y < h; ++y) {
        if (atRow)
            atRow(y);
        if (y < 1 || y > h - 2 || xlo > xhi)
            continue;
        if (areaAt && (y - 1 < areaAt->y() || y + 1 > areaAt->y() + areaSize.height()))
            continue;
        softener.soften(y);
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
