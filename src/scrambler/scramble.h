// The keyed row-shift scramble: every row of a picture is shifted sideways by
// an amount read from a key picture, and the same key shifts it back. The
// scrambler window, the scrambled save and open windows and the Workgroup tab
// all go through these functions, so a picture scrambled by one unscrambles in
// any other.
//
// Every function takes its pictures by value, works on them in the 32-bit page
// format and returns a new bitmap; the inputs are never changed.
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

#include "scrambler/scrambleprogress.h"

namespace scrambler {

// These values are part of every scrambled file ever written: changing any of
// them makes every earlier scrambled picture unrecoverable.
//
// One scramble pass widens the picture by kMargin columns and adds one row.
inline constexpr int kMargin = 255;
// The rows that subtract their channel value subtract it from this.
inline constexpr int kShiftOffset = 255;

// A row's shift from the key pixel its row reads. Rows take turns by their
// number: row 0 shifts by the key pixel's red, row 1 by kShiftOffset minus its
// green, row 2 by its blue, then again from red.
int rowShift(int row, QRgb keyPixel);

// The one form every picture takes before it enters a scramble, whether it
// came from a file, the clipboard or the page: 32-bit with the top byte set,
// so a key gives the same three channels whatever it came from.
QImage scramblePicture(const QImage& picture);

// Whether a picture of this size can be unscrambled: a single unscramble pass
// needs at least kMargin + 1 columns and 2 rows, a full unscramble the size of
// a scrambled 1 x 1 picture. Anything smaller never came from a scramble.
bool canUnscramblePass(QSize size);
bool canUnscramble(QSize size);

// Each function below returns its picture unchanged when the picture or the
// key is empty, or when the picture is too small to unscramble; and a null
// image when its result is too large to allocate.

// One scramble pass: (W + kMargin) x (H + 1); the pixels that no source pixel
// reaches, the last row among them, are white.
QImage scrambleWithKey(QImage picture, QImage key, const ProgressStep& progress = {});
// One unscramble pass, the exact inverse of scrambleWithKey with the same key:
// (W - kMargin) x (H - 1).
QImage unscrambleWithKey(QImage picture, QImage key, const ProgressStep& progress = {});

// The two turns are mirrors about the picture's diagonals, each its own
// inverse; a turn right followed by a turn left is a half turn.
// Pixel (x, y) goes to (y, x).
QImage turnRight(QImage picture, const ProgressStep& progress = {});
// Pixel (x, y) goes to (H - 1 - y, W - 1 - x).
QImage turnLeft(QImage picture, const ProgressStep& progress = {});

// The full scramble: scrambleWithKey, turnRight, scrambleWithKey, turnLeft,
// scrambleWithKey; (W + 2 kMargin + 1) x (H + kMargin + 2).
QImage scrambleFully(QImage picture, QImage key, const ProgressStep& progress = {});
// The full unscramble, those steps undone in reverse order: unscrambleWithKey,
// turnLeft, unscrambleWithKey, turnRight, unscrambleWithKey.
QImage unscrambleFully(QImage picture, QImage key, const ProgressStep& progress = {});

} // namespace scrambler
