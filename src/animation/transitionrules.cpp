#include "animation/transitionrules.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rounding.h"

namespace transition {

using platform::roundHalfEven;

namespace {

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

TColor getpval(TColor from, TColor into, int k, int n)
{
    return platform::makeTColor(blendChannel(platform::redOf(from), platform::redOf(into), k, n),
                                blendChannel(platform::greenOf(from), platform::greenOf(into), k, n),
                                blendChannel(platform::blueOf(from), platform::blueOf(into), k, n));
}

TColor getfadeout(TColor c, int n, bool out, int k)
{
    return perChannel(c, [=](int v) { return fadeChannel(v, n, out, k); });
}

TColor getsoftpval(TColor c, int n, int k)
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

BlendTable::BlendTable(int k, int n) : values_(256 * 256)
{
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            values_[std::size_t(a) * 256 + b] = std::uint8_t(blendChannel(a, b, k, n));
}

} // namespace transition
