/*
 * Mixes colours one channel at a time, in two kinds of arithmetic: shadowblend and backshadow use
 * whole numbers and cut fractions off, while colorstep uses floating point and rounds half to
 * even. ColorStepTable is filled from colorstep, so its lookups give the same values.
 */
#include "paint/colorfilters.h"

#include <algorithm>

#include "platform/rounding.h"

using platform::TColor;

// The division drops the fraction: base 255 with shade 0 gives 765 / 4 = 191.
TColor shadowblend(TColor base, TColor shade)
{
    const auto mix = [](int b, int s) { return (3 * b + s) / 4; };
    return platform::makeTColor(mix(platform::redOf(base), platform::redOf(shade)),
                                mix(platform::greenOf(base), platform::greenOf(shade)),
                                mix(platform::blueOf(base), platform::blueOf(shade)));
}

namespace {

// Written as the two branches are defined, so the floating-point results (and
// with them the halves that round to even) come out exactly the same.
int channelStep(int c0, int c1, int k, int n)
{
    // Both branches count up from the smaller value. From 10 to 13 at 32 of 64, d is 3 / 64 and
    // the sum 11.5, which rounds to the even 12.
    if (c1 < c0) {
        const double d = double(c0 - c1) / n;
        return platform::roundHalfEven((c1 * 1000.0 + (n - k) * d * 1000.0) / 1000.0);
    }
    if (c1 > c0) {
        const double d = double(c1 - c0) / n;
        return platform::roundHalfEven((c0 * 1000.0 + k * d * 1000.0) / 1000.0);
    }
    return c0;
}

} // namespace

TColor colorstep(TColor c0, TColor c1, int k, int n)
{
    if (n < 1)
        return c0;
    return platform::makeTColor(channelStep(platform::redOf(c0), platform::redOf(c1), k, n),
                                channelStep(platform::greenOf(c0), platform::greenOf(c1), k, n),
                                channelStep(platform::blueOf(c0), platform::blueOf(c1), k, n));
}

// Red stands in for all three channels, since colorstep treats them alike. The first index is the
// start value, the second the target.
ColorStepTable::ColorStepTable(int k, int n) : table_(256 * 256)
{
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            table_[a * 256 + b] = uchar(platform::redOf(colorstep(platform::makeTColor(a, 0, 0),
                                                                  platform::makeTColor(b, 0, 0), k, n)));
}

void backshadow(QImage& page, QPoint origin, const QImage& clip, TColor transparent, TColor shade)
{
    if (page.isNull() || clip.isNull())
        return;
    const QImage source = clip.convertToFormat(QImage::Format_RGB32);
    const QRgb clear = platform::toQRgb(transparent & 0xFFFFFF) & 0xFFFFFF;
    const QRgb dark = platform::toQRgb(shade & 0xFFFFFF) & 0xFFFFFF;
    // The ranges are in clip coordinates. With origin.x() = -5, a clip 20 wide and a page 10 wide,
    // x runs from 5 to 14 and lands on page columns 0 to 9.
    const int x0 = std::max(0, -origin.x());
    const int x1 = std::min(source.width(), page.width() - origin.x());
    const int y0 = std::max(0, -origin.y());
    const int y1 = std::min(source.height(), page.height() - origin.y());
    for (int y = y0; y < y1; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        // The page is written as 32-bit pixels without conversion, so it must already have that
        // format; only the clip is converted.
        auto* out = reinterpret_cast<QRgb*>(page.scanLine(origin.y() + y)) + origin.x();
        for (int x = x0; x < x1; ++x) {
            const QRgb p = in[x] & 0xFFFFFF;
            // Tested before the transparent colour, so a clip whose two colours are equal is
            // stamped, not skipped.
            if (p == dark) {
                out[x] = 0xFF000000u | dark;
                continue;
            }
            if (p == clear)
                continue;
            const QRgb t = out[x];
            out[x] = qRgb((3 * qRed(t) + qRed(dark)) / 4, (3 * qGreen(t) + qGreen(dark)) / 4,
                          (3 * qBlue(t) + qBlue(dark)) / 4);
        }
    }
}
