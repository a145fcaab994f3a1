// Colour arithmetic shared by the blended pastes, the fades and the logo
// stamp: channel by channel on the 24-bit colour, red in the low byte.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

#include "platform/raster/tcolor.h"

// Three parts base to one part shade in each channel.
platform::TColor shadowblend(platform::TColor base, platform::TColor shade);

// The colour k/n of the way from c0 to c1 in each channel (c0 itself when n
// is below 1), rounded half to even. A k above n leaves 0..255; such a channel
// keeps its low 8 bits.
platform::TColor colorstep(platform::TColor c0, platform::TColor c1, int k, int n);

// colorstep at one k of n for every pair of channels, for loops that step
// many pixels by the same share: a lookup instead of floating point.
class ColorStepTable {
public:
    ColorStepTable(int k, int n);
    QRgb step(QRgb from, QRgb to) const
    {
        return 0xFF000000u | uint(at(qRed(from), qRed(to))) << 16 | uint(at(qGreen(from), qGreen(to))) << 8
            | at(qBlue(from), qBlue(to));
    }

private:
    uchar at(int a, int b) const { return table_[a * 256 + b]; }
    std::vector<uchar> table_;
};

// Blends clip into page with its top-left corner at origin (page
// coordinates): a clip pixel of the shade colour is stamped as it is, one of
// the transparent colour leaves the page alone, and any other darkens the page
// a quarter of the way towards the shade. Pixels off the page are skipped.
void backshadow(QImage& page, QPoint origin, const QImage& clip, platform::TColor transparent,
                platform::TColor shade);
