#include "animation/transitionrules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Row a of the blend table: b plus the down step of a - b below the
// diagonal, a plus the up step of b - a from it on. downFromB[b] is the down
// step of a - b and upFromB[b] the up step of b - a, each read where it
// applies; sixteen entries at a time where the processor has the vectors.
void fillRow(std::uint8_t* row, int a, const std::uint8_t* downFromB, const std::uint8_t* upFromB)
{
#if defined(__SSE2__)
    // Bytes compare as signed: with the top bit flipped, 0..255 keep their order.
    const __m128i flip = _mm_set1_epi8(char(0x80));
    const __m128i aEach = _mm_set1_epi8(char(a));
    const __m128i aFlipped = _mm_xor_si128(aEach, flip);
    const __m128i sixteen = _mm_set1_epi8(16);
    __m128i b = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int first = 0; first < 256; first += 16) {
        const __m128i below = _mm_cmplt_epi8(_mm_xor_si128(b, flip), aFlipped);
        const __m128i down =
            _mm_add_epi8(b, _mm_loadu_si128(reinterpret_cast<const __m128i*>(downFromB + first)));
        const __m128i up = _mm_add_epi8(aEach, _mm_loadu_si128(reinterpret_cast<const __m128i*>(upFromB + first)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + first),
                         _mm_or_si128(_mm_and_si128(below, down), _mm_andnot_si128(below, up)));
        b = _mm_add_epi8(b, sixteen);
    }
#else
    for (int b = 0; b < 256; ++b)
        row[b] = b < a ? std::uint8_t(b + downFromB[b]) : std::uint8_t(a + upFromB[b]);
#endif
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

// blendChannel for every pair. The rule moves the lower channel x of a pair
// up, or down from the higher, by k * d / n for the difference d, rounded; in
// doubles its result stays within 1e-12 of that exact value (sums below
// 510000, each step rounding by half an ulp). So wherever k * d / n, taken
// here to within 1e-13, lies more than 1e-6 from a half, the rounding cannot
// go another way and the entry is x plus a step that depends on d alone.
// Only the differences that land on or next to a half are worked through
// blendChannel's own operations, in its order. A table is made for every
// frame, on the thread that waits for it, so most entries are sums.
BlendTable::BlendTable(int k, int n) : values_(256 * 256)
{
    std::array<double, 256> up{}, down{};
    std::array<std::uint8_t, 256> upStep{}, downStep{};
    std::array<bool, 256> upNearHalf{}, downNearHalf{};
    auto stepOf = [](double exact, std::uint8_t& step, bool& nearHalf) {
        const double whole = std::floor(exact);
        const double fraction = exact - whole;
        nearHalf = std::abs(fraction - 0.5) < 1e-6;
        step = std::uint8_t(int(whole) + (fraction > 0.5 ? 1 : 0));
    };
    for (int d = 0; d < 256; ++d) {
        const double step = double(d) / n;
        up[std::size_t(d)] = k * step * kThousand;
        down[std::size_t(d)] = (n - k) * step * kThousand;
        stepOf(double(k) * d / n, upStep[std::size_t(d)], upNearHalf[std::size_t(d)]);
        stepOf(double(n - k) * d / n, downStep[std::size_t(d)], downNearHalf[std::size_t(d)]);
    }
    // The down steps backwards and the up steps after 256 zeros: for every
    // row, what it reads of them is then one run of 256 each.
    std::array<std::uint8_t, 512> downBackwards{}, upAfterZeros{};
    std::reverse_copy(downStep.begin(), downStep.end(), downBackwards.begin());
    std::copy(upStep.begin(), upStep.end(), upAfterZeros.begin() + 256);
    for (int a = 0; a < 256; ++a)
        fillRow(values_.data() + std::size_t(a) * 256, a, downBackwards.data() + (255 - a),
                upAfterZeros.data() + (256 - a));
    for (int d = 1; d < 256; ++d) {
        if (downNearHalf[std::size_t(d)])
            for (int b = 0; b + d < 256; ++b)
                values_[std::size_t(b + d) * 256 + std::size_t(b)] =
                    std::uint8_t(roundHalfEven((b * kThousand + down[std::size_t(d)]) / kThousand));
        if (upNearHalf[std::size_t(d)])
            for (int a = 0; a + d < 256; ++a)
                values_[std::size_t(a) * 256 + std::size_t(a + d)] =
                    std::uint8_t(roundHalfEven((a * kThousand + up[std::size_t(d)]) / kThousand));
    }
}

} // namespace transition
