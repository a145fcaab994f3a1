// Four runs of four pixels, moved as a 4 x 4 block: loaded from four places,
// turned about the block's diagonal and stored at four places. Turning a
// picture this way reads and writes a whole 16-byte run at a time instead of
// one pixel.
#pragma once

#include <QRgb>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace scrambler::detail {

#if defined(__SSE2__)

struct PixelBlock {
    __m128i run0, run1, run2, run3;
};

inline __m128i loadRun(const QRgb* from)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
}

inline PixelBlock loadBlock(const QRgb* a, const QRgb* b, const QRgb* c, const QRgb* d)
{
    return {loadRun(a), loadRun(b), loadRun(c), loadRun(d)};
}

// Run i of the result holds pixel i of each run of the block, in run order.
inline PixelBlock turned(const PixelBlock& block)
{
    const __m128i ab01 = _mm_unpacklo_epi32(block.run0, block.run1);
    const __m128i cd01 = _mm_unpacklo_epi32(block.run2, block.run3);
    const __m128i ab23 = _mm_unpackhi_epi32(block.run0, block.run1);
    const __m128i cd23 = _mm_unpackhi_epi32(block.run2, block.run3);
    return {_mm_unpacklo_epi64(ab01, cd01), _mm_unpackhi_epi64(ab01, cd01), _mm_unpacklo_epi64(ab23, cd23),
            _mm_unpackhi_epi64(ab23, cd23)};
}

// Every run read backwards.
inline PixelBlock reversed(const PixelBlock& block)
{
    constexpr int backwards = _MM_SHUFFLE(0, 1, 2, 3);
    return {_mm_shuffle_epi32(block.run0, backwards), _mm_shuffle_epi32(block.run1, backwards),
            _mm_shuffle_epi32(block.run2, backwards), _mm_shuffle_epi32(block.run3, backwards)};
}

// Run i to place i.
inline void storeBlock(const PixelBlock& block, QRgb* a, QRgb* b, QRgb* c, QRgb* d)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(a), block.run0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(b), block.run1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(c), block.run2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), block.run3);
}

#else

struct PixelBlock {
    QRgb run[4][4];
};

inline PixelBlock loadBlock(const QRgb* a, const QRgb* b, const QRgb* c, const QRgb* d)
{
    PixelBlock block;
    const QRgb* from[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            block.run[i][j] = from[i][j];
    return block;
}

inline PixelBlock turned(const PixelBlock& block)
{
    PixelBlock result;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            result.run[i][j] = block.run[j][i];
    return result;
}

inline PixelBlock reversed(const PixelBlock& block)
{
    PixelBlock result;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            result.run[i][j] = block.run[i][3 - j];
    return result;
}

inline void storeBlock(const PixelBlock& block, QRgb* a, QRgb* b, QRgb* c, QRgb* d)
{
    QRgb* to[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            to[i][j] = block.run[i][j];
}

#endif

} // namespace scrambler::detail
