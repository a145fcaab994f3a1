// Effects of the floating clip drawn into the page around or under it:
// imprints, the drop shadow and 3D text passes, and the mirror image.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include "paint/clip/clipcompose.h"
#include "platform/raster/drawstyles.h"
#include "platform/raster/tcolor.h"

namespace clip {

// Each channel moved by amount (at least 1) towards white or black, capped.
platform::TColor shadecolor(platform::TColor c, int amount, bool lighten);

// The page under every non-white clip pixel shaded by amount; the clip lies at
// `at` at its natural size and only the part on the page is touched.
void imprint(QImage& page, QPoint at, const QImage& clip, int amount, bool lighten, const RowHook& atRow = {});

// Under every clip position on the page: lightened by 28 when the clip pixel
// to the right is not white, then when the one below is not, darkened by 28
// when the one to the left is not, then the one above; outside the clip counts
// as not white. Edges of shapes turn light above and left, dark below and right.
void neighbourImprint(QImage& page, QPoint at, const QImage& clip, const RowHook& atRow = {});

// source stretched whole onto a new picture of the given size.
QImage stretchedWhole(const QImage& source, const QSize& size, platform::StretchMode mode);

// The drop shadow: five passes, each the clip grown by 3k (k = 5 down to 1,
// each pass grown from the previous one) and darkened by 12 into the page at
// (10 - k, 8 - k) from `at`, so they overlap into a soft shadow.
void dropShadowPasses(QImage& page, QPoint at, const QImage& clip);

// The 3D text passes: four passes, the clip grown by k (k = 4 down to 1, each
// from the previous one), imprinted finely light (+12) or by neighbours, the
// first at (5, 3) from `at` and each later one a step further up and left.
// Returns where the clip is left: (4, 2) from `at`.
QPoint text3DPasses(QImage& page, QPoint at, const QImage& clip, bool neighbours);

// The clip turned left for right.
QImage mirrored(const QImage& clip, const RowHook& atRow = {});

} // namespace clip
