// Page bitmaps: QImage in Format_RGB32 (0xFFRRGGBB per pixel), whatever the
// picture was loaded from, so pixel loops can read scan lines as QRgb.
#pragma once

#include "platform/raster/tcolor.h"

#include <QImage>

namespace platform {

// A width x height bitmap filled with fill; a null image when either size is
// not positive.
QImage makeBitmap(int width, int height, TColor fill = colors::white);

// A width x height page bitmap whose pixels the caller is about to set all
// of. A large one asks the system for huge pages, so its first filling does
// not stall on thousands of small page faults (a 4000 x 4000 page is 64 MB).
QImage newBitmap(int width, int height);

// A deep copy of bitmap (in the page format), made as newBitmap makes one.
QImage copiedBitmap(const QImage& bitmap);

// image in the page format (a shared copy when it already is).
QImage toPageBitmap(const QImage& image);

// The bitmap given a new size: the picture keeps its place at the top left,
// cut off where the new size is smaller; a new area takes fill.
QImage resizedBitmap(const QImage& bitmap, int width, int height, TColor fill);

} // namespace platform
