// Whole-page reshaping: flip, mirror, the turn by 90 degrees, the plain
// stretch and the canvas resize. Pages are Format_RGB32; every function
// returns a new bitmap and leaves its input alone.
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <functional>

namespace pageops {

// Called at the start of each row of long work (0, 1, 2, ...), so a caller can
// move a progress bar.
using RowHook = std::function<void(int row)>;

// Upside down: row y takes row height - 1 - y.
QImage flipped(const QImage& page, const RowHook& atRow = {});
// Left to right: column x takes column width - 1 - x.
QImage mirrored(const QImage& page, const RowHook& atRow = {});
// Source pixel (x, y) goes to (y, x); the size is swapped.
QImage transposed(const QImage& page);
// Turned a quarter clockwise: the transposed page mirrored, made in one pass.
// atRow counts the rows of the result.
QImage turnedRight(const QImage& page, const RowHook& atRow = {});

// Stretched or shrunk to size by dropping or repeating rows and columns, no
// blending, so a picture of flat colours keeps exactly its colours.
QImage stretched(const QImage& page, QSize size);

// The canvas made size large with the picture kept at the top left. Where the
// canvas grew, the new area is white; when the grown strip is too thin to
// reach the pixel two in from the new corner it keeps newArea (the colour a
// new area takes). The picture itself is never changed.
QImage canvasResized(const QImage& page, QSize size, QRgb newArea);

// The JPEG decoder's scale that shrinks page to about target (2, 4 or 8), or
// 0 when the ratio is none of them and the page is stretched instead.
int jpegShrinkScale(QSize page, QSize target);

} // namespace pageops
