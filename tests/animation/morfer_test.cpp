/*
 * Checks how a row of source pixels is stretched or squeezed into the non-white run of a shape
 * row, how whole pictures are mapped that way row by row, and how a clip is turned on a larger
 * square. MorphRow fills two parallel outputs, a colour and a mark for each pixel, and the mark is
 * what tells a black pixel from an empty one. The rows use a distinct colour for each source
 * pixel, so a result shows which one was picked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "animation/morfer.h"
#include "paint/clip/cliprotation.h"
#include "platform/raster/bitmap.h"

namespace {

constexpr QRgb W = 0xFFFFFFFFu, Black = 0xFF000000u;

struct Row {
    std::vector<QRgb> out;
    std::vector<std::uint8_t> filled;
};

Row morph(const std::vector<QRgb>& source, const std::vector<QRgb>& shape)
{
    // Both outputs start with junk values, so an entry that MorphRow fails to write shows up in
    // the comparison.
    Row r{std::vector<QRgb>(shape.size(), 0x12345678u), std::vector<std::uint8_t>(shape.size(), 7)};
    morfer::MorphRow(source, shape, r.out, r.filled);
    return r;
}

QRgb S(int i) { return qRgb(i, 2 * i, 3 * i); }

} // namespace

TEST(MorphRow, SpreadsAndSqueezesTheNonWhiteRunOverTheShapeRun)
{
    // 3 into 6 (ratio 2): Near(j/2) for j = 1..6 gives 0, 1, 2, 2, 2, 3.
    const Row spread = morph({W, S(1), W, S(2), S(3), W, W, W}, {W, Black, Black, Black, Black, Black, Black, W});
    // White source pixels are dropped before the mapping, so S1, S2 and S3 count as 1, 2, 3
    // despite the gap. Position 0 picks no pixel: index 1 stays black and unmarked although the
    // shape covers it. Halves go to the even number, 1.5 and 2.5 both giving 2.
    EXPECT_EQ(spread.out, (std::vector<QRgb>{Black, Black, S(1), S(2), S(2), S(2), S(3), Black}));
    EXPECT_EQ(spread.filled, (std::vector<std::uint8_t>{0, 0, 1, 1, 1, 1, 1, 0}));

    // 6 into 3 (ratio 2): S2, S4, S6.
    const Row squeezed = morph({S(1), S(2), S(3), S(4), S(5), S(6)}, {W, W, S(9), S(9), S(9), W});
    EXPECT_EQ(squeezed.out, (std::vector<QRgb>{Black, Black, S(2), S(4), S(6), Black}));
    EXPECT_EQ(squeezed.filled, (std::vector<std::uint8_t>{0, 0, 1, 1, 1, 0}));

    // A black source pixel is a pixel like any other, and stays marked.
    const Row black = morph({Black, W}, {Black, W});
    EXPECT_EQ(black.out[0], Black);
    EXPECT_EQ(black.filled[0], 1);
}

TEST(MorphRow, LeavesTheRowEmptyWithoutSourcePixelsOrShape)
{
    for (const Row& r : {morph({W, W, W, W}, {Black, Black, Black, Black}), morph({S(1), S(2), S(3), S(4)}, {W, W, W, W})}) {
        EXPECT_EQ(r.out, std::vector<QRgb>(4, Black));
        EXPECT_EQ(r.filled, std::vector<std::uint8_t>(4, 0));
    }
}

TEST(MorphShapes, MapsAnyWidthRowByRow)
{
    // Wider than the old 2000-pixel limit.
    QImage source = platform::makeBitmap(2500, 3, 0x808080);
    QImage shape = platform::makeBitmap(2500, 3);
    for (int x = 100; x < 2400; ++x)
        shape.setPixel(x, 1, Black);
    std::vector<int> rows;
    const morfer::Morphed m = morfer::MorphShapes(source, shape, [&](int y) { rows.push_back(y); });
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(m.picture.size(), QSize(2500, 3));
    EXPECT_EQ(m.picture.pixel(100, 1), 0xFF808080u);
    EXPECT_EQ(m.picture.pixel(2399, 1), 0xFF808080u);
    // The marks are one flat array, row after row: 2500 + 99 is row 1, column 99, just left of the
    // run, and 2500 + 2400 is just right of it.
    EXPECT_EQ(m.filled[2500 + 99], 0);
    EXPECT_EQ(m.filled[2500 + 2400], 0);
    EXPECT_EQ(m.filled[0], 0); // a shape row with no run
}

TEST(RotateClip, TurnsOnAnEnlargedSquareAndShiftsOneColumnAtAngleZero)
{
    // The side is the rounded diagonal plus 10: the root of 300² + 250² is about 390.5, so 391 +
    // 10 = 401.
    EXPECT_EQ(clip::rotateclip(platform::makeBitmap(300, 250, 0x102030), 5).size(), QSize(401, 401));

    QImage picture = platform::makeBitmap(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, qRgb(10 * x, 10 * y, 77));
    const QImage turned = clip::rotateclip(picture, 0); // side 5 + 10 = 15, picture at (5, 6)
    ASSERT_EQ(turned.size(), QSize(15, 15));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(turned.pixel(5 + x - 1, 6 + y), picture.pixel(x, y)) << x << "," << y;
    // Column 8 held the picture's last column before the shift to the left; it must now be
    // background.
    EXPECT_EQ(turned.pixel(5 + 3, 6), W);
}
