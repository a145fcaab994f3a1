// Fitting a 256-colour clip to the page's 256-colour palette, so that the
// clip shows through the page's palette in the colours nearest its own.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <functional>

namespace mapper {

// The index of the first page palette entry whose red, green and blue all lie
// within the smallest tolerance t (0..255) for which any entry does.
int nearestPageEntry(const QList<QRgb>& pagePalette, QRgb colour);

// For each of the clip's 256 entries the page entry to show it with: 0 and
// 255 stay themselves, 1..254 take their nearest page colour. progress gets
// the share done in percent.
QList<int> nearestPageEntries(const QList<QRgb>& pagePalette, const QList<QRgb>& clipPalette,
                      const std::function<void(int percent)>& progress = {});

// True when both palettes have 256 entries and differ somewhere.
bool needsMapping(const QList<QRgb>& pagePalette, const QList<QRgb>& clipPalette);

// The 8-bit clip's palette entries 1..254 rewritten with the page colours the
// map chooses; its pixels keep their indexes.
void mapClipToPagePalette(const QList<QRgb>& pagePalette, QImage& clip, const std::function<void(int percent)>& progress = {});

} // namespace mapper
