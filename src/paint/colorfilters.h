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

// colorstep at one k of 64 (1 <= k <= 64) on all three channels at once,
// each channel in its own 16-bit lane of a 64-bit word: steps that follow one
// another along a row then wait on a few integer operations, not on lookups.
class ColorStepLanes {
public:
    explicit ColorStepLanes(int k) : keep_(std::uint64_t(64 - k)), take_(std::uint64_t(k)) {}
    static std::uint64_t spread(QRgb p)
    {
        return (p & 0xFFu) | std::uint64_t(p & 0xFF00u) << 8 | std::uint64_t(p & 0xFF0000u) << 16;
    }
    static QRgb pack(std::uint64_t lanes)
    {
        return 0xFF000000u | QRgb(lanes & 0xFFu) | QRgb(lanes >> 8 & 0xFF00u) | QRgb(lanes >> 16 & 0xFF0000u);
    }
    std::uint64_t step(std::uint64_t from, std::uint64_t to) const
    {
        const std::uint64_t share = from * keep_ + to * take_; // 64 times the exact value
        // share / 64 rounded half to even: 31 up always, one more when the
        // quotient is odd.
        return (share + kLanes * 31 + (share >> 6 & kLanes)) >> 6 & kLanes * 0xFF;
    }

private:
    static constexpr std::uint64_t kLanes = 0x0000000100010001u;
    std::uint64_t keep_, take_;
};

// Blends clip into page with its top-left corner at origin (page
// coordinates): a clip pixel of the shade colour is stamped as it is, one of
// the transparent colour leaves the page alone, and any other darkens the page
// a quarter of the way towards the shade. Pixels off the page are skipped.
void backshadow(QImage& page, QPoint origin, const QImage& clip, platform::TColor transparent,
                platform::TColor shade);
