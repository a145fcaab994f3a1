// What the scramble's passes, turns and full operations share: row access on
// 32-bit bitmaps and the key cursor's walk.
#pragma once

#include <QImage>
#include <QRgb>
#include <algorithm>
#include <vector>

#include "platform/codecs/imagelimits.h"

namespace scrambler::detail {

constexpr QRgb kWhite = 0xFFFFFFFFu;

class Rows {
public:
    explicit Rows(const QImage& image) : bits_(image.constBits()), stride_(image.bytesPerLine()) {}
    const QRgb* operator[](int y) const { return reinterpret_cast<const QRgb*>(bits_ + y * stride_); }

private:
    const uchar* bits_;
    qsizetype stride_;
};

class WritableRows {
public:
    explicit WritableRows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

private:
    uchar* bits_;
    qsizetype stride_;
};

// The shifts of a pass's rows, rows of rowWidth pixels each. The key cursor
// starts at the key's top left, steps one column per pixel of a row (wrapping
// at the key's right edge, never reset at a row start) and one row per row
// (wrapping at its bottom); each row takes the key pixel under the cursor as
// the row starts.
std::vector<int> keyShifts(const QImage& key, int rows, int rowWidth);

// From the program's one picture allocator, so a scramble's large passes get
// huge pages and reuse memory already faulted in; null when too large.
inline QImage newBitmap(int width, int height)
{
    return platform::allocateImage(width, height);
}

inline void fillWhite(QRgb* from, QRgb* to)
{
    std::fill(from, to, kWhite);
}

} // namespace scrambler::detail
