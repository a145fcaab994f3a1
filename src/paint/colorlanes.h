// colorstep at one k of 64 on every channel of one or two pixels at once,
// each channel in a 16-bit lane of a vector register: steps that follow one
// another along a row then wait on a few vector operations, not on lookups
// or floating point.
#pragma once

#include <QRgb>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Blue, green, red and alpha of a pixel, then of a second one, a lane each:
// room for the sums a step makes before it divides.
using ColorLanes = std::uint16_t __attribute__((vector_size(16)));

namespace colorlanes {

// The alpha lanes full: what every pixel a step makes carries.
inline constexpr ColorLanes kOpaque = {0, 0, 0, 255, 0, 0, 0, 255};

#if defined(__SSE2__)

// One pixel into the first four lanes, the others 0.
inline ColorLanes spread(QRgb pixel)
{
    return ColorLanes(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(pixel)), _mm_setzero_si128()));
}

inline ColorLanes spreadTwo(const QRgb* pixels)
{
    return ColorLanes(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), _mm_setzero_si128()));
}

// The pixel of the first four lanes; every lane must hold 0..255.
inline QRgb pack(ColorLanes lanes) { return QRgb(_mm_cvtsi128_si32(_mm_packus_epi16(__m128i(lanes), __m128i(lanes)))); }

// The pixel of the last four lanes.
inline QRgb packSecond(ColorLanes lanes)
{
    return QRgb(_mm_cvtsi128_si32(_mm_srli_si128(_mm_packus_epi16(__m128i(lanes), __m128i(lanes)), 4)));
}

inline void packTwo(ColorLanes lanes, QRgb* pixels)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(__m128i(lanes), __m128i(lanes)));
}

#else

using Bytes = std::uint8_t __attribute__((vector_size(8)));

inline ColorLanes spread(QRgb pixel)
{
    using Pixels = std::uint32_t __attribute__((vector_size(8)));
    return __builtin_convertvector(Bytes(Pixels{pixel, 0}), ColorLanes);
}

inline ColorLanes spreadTwo(const QRgb* pixels)
{
    Bytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, ColorLanes);
}

inline QRgb pack(ColorLanes lanes)
{
    const Bytes bytes = __builtin_convertvector(lanes, Bytes);
    QRgb pixel;
    std::memcpy(&pixel, &bytes, sizeof pixel);
    return pixel;
}

inline QRgb packSecond(ColorLanes lanes) { return pack(__builtin_shufflevector(lanes, lanes, 4, 5, 6, 7, 4, 5, 6, 7)); }

inline void packTwo(ColorLanes lanes, QRgb* pixels)
{
    const Bytes bytes = __builtin_convertvector(lanes, Bytes);
    std::memcpy(pixels, &bytes, sizeof bytes);
}

#endif

// Lanes of a where mask is set, of b elsewhere.
inline ColorLanes select(ColorLanes mask, ColorLanes a, ColorLanes b) { return (a & mask) | (b & ~mask); }

} // namespace colorlanes

// colorstep at k of 64 (1 <= k <= 64) in every lane.
class ColorStepLanes {
public:
    explicit ColorStepLanes(int k) : keep_(std::uint16_t(64 - k)), take_(std::uint16_t(k)) {}
    ColorLanes operator()(ColorLanes from, ColorLanes to) const
    {
        const ColorLanes share = from * keep_ + to * take_; // 64 times the exact value
        // share / 64 rounded half to even: 31 up always, one more when the
        // quotient is odd.
        return (share + 31 + (share >> 6 & 1)) >> 6;
    }

private:
    std::uint16_t keep_, take_;
};

// colorstep at 32 of 64, the midpoint, in every lane: the step every caller
// of the edge soften takes, as a rounded average and two bit operations, so a
// step waits on the one before it for three cycles, not for a multiply.
struct MidpointLanes {
    ColorLanes operator()(ColorLanes from, ColorLanes to) const
    {
#if defined(__SSE2__)
        const auto roundedUp = ColorLanes(_mm_avg_epu16(__m128i(from), __m128i(to)));
#else
        const ColorLanes roundedUp = (from + to + 1) >> 1;
#endif
        // A half (an odd sum) was rounded up; it belongs on the even side,
        // so an odd result there drops to the even one below.
        return roundedUp & ~((from ^ to) & 1);
    }
};
