// The floating clip's pixel work: its mask, the size it is shown at, laying it
// onto the page and baking a stretched clip to its shown size. White
// (exactly 0xFFFFFF) is the clip's transparent colour throughout.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>

#include "platform/raster/drawstyles.h"

namespace clip {

// Called at the start of each row of long work, rows counted from 0.
using RowHook = std::function<void(int row)>;

// Black under every clip pixel that is not exactly white, white elsewhere.
QImage makeMask(const QImage& clip, const RowHook& atRow = {});

// Pixels added to the clip's natural size: size to both sides, width and
// height to one each.
struct Corrections {
    int size = 0;
    int width = 0;
    int height = 0;
};

// The size the clip is shown at. The corrections are first cut back so that
// neither side falls below 10: the common one against the width, then the
// height, then each side's own.
QSize shownSize(const QSize& natural, Corrections& corrections);

// Stretching keeps dark pixels (black-on-white) unless the clip must lose
// rows or columns, which are then simply dropped.
platform::StretchMode stretchModeFor(const QSize& natural, const QSize& shown);

// The page restored from the snapshot, in place where the page's own memory
// allows (a drag does this at every mouse move).
void restore(QImage& page, const QImage& snapshot);

// The clip laid onto page with its top-left corner at `at`: its mask, stretched
// from its own size to `shown`, whitens the page under the clip's pixels (page
// OR NOT mask), then the clip, stretched alike, is ANDed in. So every non-white
// clip pixel replaces the page pixel and white ones leave it. An empty shown
// size lays each of the two 1:1 at its own size. A mask that is null is made
// from the clip.
void compose(QImage& page, QPoint at, const QImage& clip, const QImage& mask, const QSize& shown);

// The clip stretched to `shown` on white, for good: colour-on-colour when the
// mask (the clip's control size) is larger than `shown`, else black-on-white.
QImage bakedSize(const QImage& clip, const QSize& maskSize, const QSize& shown);

// A white picture of the clip's size holding, under each non-white clip
// pixel, the page pixel below it when the clip lies at `at`.
QImage templateCut(const QImage& page, QPoint at, const QImage& clip, const RowHook& atRow = {});

} // namespace clip
