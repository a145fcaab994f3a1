/*
 * Works out sizes and positions for the print preview from plain numbers, with no state between
 * calls. Resizing adds the same number of pixels to both sides, so it does not keep the picture's
 * proportions.
 */
#include "app/previewlayout.h"

#include <algorithm>

#include "platform/rounding.h"

namespace preview {

QSize sheetFor(int pageWidth)
{
    return {pageWidth == kFaxWidth ? kFaxWidth : kLetterWidth, kSheetHeight};
}

int lowestSizenum(int w, int h)
{
    // A 300 x 200 picture gives -199, which leaves 101 x 1.
    return std::max(-kSizenumLimit, 1 - std::min(w, h));
}

int fitSizenum(int w, int h, bool landscape)
{
    const int boxW = landscape ? 900 : 650;
    const int boxH = landscape ? 650 : 900;
    int steps = 0;
    // A 1000 x 1200 picture on an upright sheet takes 350 steps and ends as 650 x 850, so the
    // result is -350.
    while (steps < kSizenumLimit && (w - steps > boxW || h - steps > boxH) && w - steps >= 11 && h - steps >= 11)
        ++steps;
    return std::max(-steps, lowestSizenum(w, h));
}

SheetLayout sheetLayout(QSize sheet, bool landscape, bool fullScale, int bar)
{
    // Half scale uses half a Letter sheet, 425 x 550, whatever sheet is passed. With a bar of 65
    // the window is then 445 x 645.
    QSize outline = fullScale ? sheet : QSize(kLetterWidth / 2, kSheetHeight / 2);
    if (landscape)
        outline.transpose();
    return {outline, QSize(outline.width() + 20, outline.height() + bar + 30)};
}

QRect placePicture(const Placement& p, QSize current)
{
    if (p.fullScale)
        return {p.left, p.top, p.pwid + p.sizenum, p.phit + p.sizenum};
    // Whole-number division drops the half: a resized width of 699 gives 349 here but 350 in
    // resizedPicture.
    const int w = current.width() > 0 ? (p.pwid + p.sizenum) / 2 : current.width();
    const int h = current.height() > 0 ? (p.phit + p.sizenum) / 2 : current.height();
    return {p.left >= 1 ? p.left / 2 : 0, p.top >= 1 ? p.top / 2 : 0, w, h};
}

QSize resizedPicture(const Placement& p)
{
    if (p.fullScale)
        return {p.pwid + p.sizenum, p.phit + p.sizenum};
    return {platform::roundHalfEven((p.pwid + p.sizenum) / 2.0), platform::roundHalfEven((p.phit + p.sizenum) / 2.0)};
}

QRect printedPicture(const Placement& p)
{
    return {p.left, p.top, p.pwid + p.sizenum, p.phit + p.sizenum};
}

} // namespace preview
