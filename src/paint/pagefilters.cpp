#include "paint/pagefilters.h"

#include <algorithm>
#include <array>
#include <vector>

#include "paint/colorfilters.h"
#include "platform/raster/bitmap.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;

} // namespace

void softenedges(QImage& page, int strength, const QPoint* areaAt, QSize areaSize, const RowHook& atRow)
{
    if (page.isNull())
        return;
    const ColorStepTable table(std::max(1, 64 - strength), 64);
    const QImage before = platform::toPageBitmap(page);
    QImage s = before.copy();
    const int w = s.width(), h = s.height();
    int xlo = 1, xhi = w - 2;
    if (areaAt) {
        xlo = std::max(xlo, areaAt->x() + 1);
        xhi = std::min(xhi, areaAt->x() + areaSize.width() - 1);
    }
    for (int y = 0; y < h; ++y) {
        if (atRow)
            atRow(y);
        if (y < 1 || y > h - 2)
            continue;
        if (areaAt && (y - 1 < areaAt->y() || y + 1 > areaAt->y() + areaSize.height()))
            continue;
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        auto* up = reinterpret_cast<QRgb*>(s.scanLine(y - 1));
        auto* row = reinterpret_cast<QRgb*>(s.scanLine(y));
        auto* down = reinterpret_cast<QRgb*>(s.scanLine(y + 1));
        for (int x = xlo; x <= xhi; ++x) {
            if ((was[x] & kWhite) == kWhite)
                continue;
            row[x + 1] = table.step(row[x], row[x - 1]);
            row[x] = table.step(up[x], down[x]);
        }
        for (int x = xlo; x <= xhi; ++x) {
            if ((was[x] & kWhite) == kWhite)
                continue;
            down[x] = table.step(row[x], up[x]);
            row[x] = table.step(row[x - 1], row[x + 1]);
        }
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
    for (int y = 0; y < page.height(); ++y) {
        if (atRow)
            atRow(y);
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = row[x];
            row[x] = 0xFF000000u | shade[qRed(p)] << 16 | shade[qGreen(p)] << 8 | shade[qBlue(p)];
        }
    }
}
