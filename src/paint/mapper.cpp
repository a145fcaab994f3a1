/*
 * Fits an indexed clip to the page's palette by changing the clip's colour table, never its pixel
 * indexes. mapClipToPagePalette checks that mapping is needed, has nearestPageEntries pick a page
 * entry for each clip colour, then writes those colours back. Entries 0 and 255 keep the clip's
 * own colours.
 */
#include "paint/mapper.h"

#include <algorithm>
#include <cstdlib>

namespace mapper {

namespace {

// The largest channel difference counts: (10, 20, 30) against (12, 25, 30) gives 5.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

// Growing the tolerance until the first entry fits is the same as taking the
// first entry of the smallest largest-channel distance.
int nearestPageEntry(const QList<QRgb>& pagePalette, QRgb colour)
{
    // 256 is above any possible distance, so the first entry is always taken; an empty palette
    // returns 0. Ties keep the lower index.
    int best = 0, bestDistance = 256;
    for (int i = 0; i < std::min<int>(256, pagePalette.size()); ++i) {
        const int d = channelDistance(pagePalette[i], colour);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Palettes of other sizes are never mapped, and alpha is ignored.
bool needsMapping(const QList<QRgb>& pagePalette, const QList<QRgb>& clipPalette)
{
    if (pagePalette.size() != 256 || clipPalette.size() != 256)
        return false;
    for (int i = 0; i < 256; ++i)
        if ((pagePalette[i] & 0xFFFFFF) != (clipPalette[i] & 0xFFFFFF))
            return true;
    return false;
}

QList<int> nearestPageEntries(const QList<QRgb>& pagePalette, const QList<QRgb>& clipPalette,
                      const std::function<void(int percent)>& progress)
{
    QList<int> map(256);
    for (int i = 0; i < 256; ++i)
        map[i] = i;
    for (int i = 1; i <= 254 && i < clipPalette.size(); ++i) {
        map[i] = nearestPageEntry(pagePalette, clipPalette[i]);
        // Runs from 0 to 99; the caller reports 100 once the table is set.
        if (progress)
            progress(i * 100 / 255);
    }
    return map;
}

void mapClipToPagePalette(const QList<QRgb>& pagePalette, QImage& clip, const std::function<void(int percent)>& progress)
{
    QList<QRgb> table = clip.colorTable();
    if (clip.format() != QImage::Format_Indexed8 || !needsMapping(pagePalette, table))
        return;
    const QList<int> map = nearestPageEntries(pagePalette, table, progress);
    for (int i = 1; i <= 254; ++i)
        table[i] = pagePalette[map[i]];
    clip.setColorTable(table);
    if (progress)
        progress(100);
}

} // namespace mapper
