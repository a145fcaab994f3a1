// The print previewer's geometry: the sheet sizes, the fitting of a page onto
// the sheet, where the picture sits at full and half scale, and the window
// size each sheet layout asks for. Plain arithmetic, no widgets.
#pragma once

#include <QRect>
#include <QSize>

namespace preview {

constexpr int kLetterWidth = 850;
constexpr int kFaxWidth = 827;
constexpr int kSheetHeight = 1100;
constexpr int kSizenumLimit = 1000; // the resize box's range either way

// A page exactly as wide as a fax sheet is taken to be meant for faxing.
QSize sheetFor(int pageWidth);

// The resize value that shrinks a w x h picture into the fitting box (650 x 900,
// or 900 x 650 turned): one pixel a side per step, at most 1000 steps, ending
// early once a side falls below 11; never below lowestSizenum.
int fitSizenum(int w, int h, bool landscape);

// The smallest resize that still leaves the picture a pixel on each side.
int lowestSizenum(int w, int h);

struct SheetLayout {
    QSize outline; // the white sheet under the bar
    QSize window;  // the window's outer size
};

// sheet is the upright sheet (pgwid x pghit); bar is the button bar's height.
SheetLayout sheetLayout(QSize sheet, bool landscape, bool fullScale, int bar);

struct Placement {
    int pwid = 0, phit = 0; // the page picture at hand-over
    int sizenum = 0;
    int top = 0, left = 0; // offsets on the sheet, in full-scale pixels
    bool fullScale = false;
};

// Where the picture goes on the sheet when it is placed. At half scale a side is only set
// while the picture still has one (current), and negative offsets count as 0.
QRect placePicture(const Placement& p, QSize current);

// The picture's size after a change of the resize value; at half scale the
// halves are rounded, halves to even.
QSize resizedPicture(const Placement& p);

// The picture on the printed sheet: full scale whatever the preview shows.
QRect printedPicture(const Placement& p);

} // namespace preview
