#include "animation/transitionrules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace transition {

namespace {

// Halves to even, as platform::roundHalfEven, but two additions in the
// default rounding mode: adding 1.5 * 2^52 leaves no bits below the units, so
// the sum is rounded to an integer, and taking it away again is exact. The
// tables call it 65536 times a frame. The channel values here are always far
// inside the range (below 2^51) where this holds.
inline int roundHalfEven(double value)
{
    constexpr double kShift = 6755399441055744.0;
    return int((value + kShift) - kShift);
}

// The thousandths mirror how the frames were always computed; they change the
// rounding of a few channel values, so they stay.
constexpr double kThousand = 1000.0;

template <typename Rule>
TColor perChannel(TColor c, Rule rule)
{
    return platform::makeTColor(rule(platform::redOf(c)), rule(platform::greenOf(c)), rule(platform::blueOf(c)));
}

} // namespace

int blendChannel(int a, int b, int k, int n)
{
    const double step = double(std::abs(a - b)) / n;
    if (b > a)
        return roundHalfEven((a * kThousand + k * step * kThousand) / kThousand);
    if (b < a)
        return roundHalfEven((b * kThousand + (n - k) * step * kThousand) / kThousand);
    return a;
}

int fadeChannel(int c, int n, bool out, int k)
{
    const int t = out ? k : n - k;
    return roundHalfEven((c * kThousand - t * (double(c) / n) * kThousand) / kThousand);
}

int softChannel(int c, int n, int k)
{
    const int s = std::max(1, roundHalfEven(80.0 / n));
    const int goal = std::min(255, c + n * s);
    return blendChannel(c, goal, k, n);
}

TColor blendedColour(TColor from, TColor into, int k, int n)
{
    return platform::makeTColor(blendChannel(platform::redOf(from), platform::redOf(into), k, n),
                                blendChannel(platform::greenOf(from), platform::greenOf(into), k, n),
                                blendChannel(platform::blueOf(from), platform::blueOf(into), k, n));
}

TColor fadedColour(TColor c, int n, bool out, int k)
{
    return perChannel(c, [=](int v) { return fadeChannel(v, n, out, k); });
}

TColor lightenedColour(TColor c, int n, int k)
{
    return perChannel(c, [=](int v) { return softChannel(v, n, k); });
}

ChannelTable fadeTable(int n, bool out, int k)
{
    ChannelTable table{};
    for (int c = 0; c < 256; ++c)
        table[std::size_t(c)] = std::uint8_t(fadeChannel(c, n, out, k));
    return table;
}

ChannelTable softTable(int n, int k)
{
    ChannelTable table{};
    for (int c = 0; c < 256; ++c)
        table[std::size_t(c)] = std::uint8_t(softChannel(c, n, k));
    return table;
}

// blendChannel for every pair, with the part that depends only on the
// difference (k * (d / n) * 1000, and its mirror) worked out once per
// difference; the remaining operations are blendChannel's, in its order.
BlendTable::BlendTable(int k, int n) : values_(256 * 256)
{
    std::array<double, 256> up{}, down{};
    for (int d = 0; d < 256; ++d) {
        const double step = double(d) / n;
        up[std::size_t(d)] = k * step * kThousand;
        down[std::size_t(d)] = (n - k) * step * kThousand;
    }
    // A table is made for every frame, so each row is worked in runs without
    // a test per entry.
    for (int a = 0; a < 256; ++a) {
        std::uint8_t* row = values_.data() + std::size_t(a) * 256;
        for (int b = 0; b < a; ++b)
            row[b] = std::uint8_t(roundHalfEven((b * kThousand + down[std::size_t(a - b)]) / kThousand));
        row[a] = std::uint8_t(a);
        for (int b = a + 1; b < 256; ++b)
            row[b] = std::uint8_t(roundHalfEven((a * kThousand + up[std::size_t(b - a)]) / kThousand));
    }
}

} // namespace transition
