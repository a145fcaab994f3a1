/*
 * Checks the stretching routine on bitmaps of a few pixels whose results can be worked out by
 * hand. Each case builds a source from a list of colours, stretches part of it and compares the
 * result as a list again, row by row. Sizes or rectangles that leave nothing to draw must give a
 * null image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "controls/zoomstretch.h"

namespace {

constexpr QRgb K = 0xFF000000; // black
constexpr QRgb W = 0xFFFFFFFF;
constexpr QRgb R = 0xFFFF0000;
constexpr QRgb G = 0xFF00FF00;
constexpr QRgb B = 0xFF0000FF;

// The list runs row by row from the top and must hold at least w * h colours.
QImage imageOf(int w, int h, const std::vector<QRgb>& pixels)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, pixels[y * w + x]);
    return image;
}

std::vector<QRgb> pixelsOf(const QImage& image)
{
    // The top byte carries no colour in a 32-bit RGB image, so it is set to FF to match the
    // constants.
    std::vector<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.pixel(x, y) | 0xFF000000);
    return out;
}

} // namespace

TEST(ZoomStretch, MergesOnShrinkAndRepeatsOnEnlarge)
{
    // Merging works bit by bit on the colours: red AND blue share no bits and give black, while OR
    // gives FF00FF. Enlarging 2 pixels to 3 repeats the first one, K K W. The rectangle at (1, -3)
    // of 9 by 9 keeps just the pixel (1, 0) of a 2 x 1 bitmap, the green one.
    struct Case {
        const char* name;
        QImage src;
        QRect from;
        QSize to;
        StretchMerge merge;
        std::vector<QRgb> expected;
    } cases[] = {
        {"columns ANDed", imageOf(2, 1, {K, W}), QRect(0, 0, 2, 1), {1, 1}, StretchMerge::And, {K}},
        {"columns ORed", imageOf(2, 1, {K, W}), QRect(0, 0, 2, 1), {1, 1}, StretchMerge::Or, {W}},
        {"rows ANDed", imageOf(1, 2, {R, B}), QRect(0, 0, 1, 2), {1, 1}, StretchMerge::And, {K}},
        {"rows ORed", imageOf(1, 2, {R, B}), QRect(0, 0, 1, 2), {1, 1}, StretchMerge::Or, {0xFFFF00FF}},
        {"uneven shrink keeps every source pixel in some run", imageOf(3, 1, {W, W, K}), QRect(0, 0, 3, 1),
         {2, 1}, StretchMerge::And, {W, K}},
        {"enlarge repeats", imageOf(2, 1, {K, W}), QRect(0, 0, 2, 1), {4, 2}, StretchMerge::And,
         {K, K, W, W, K, K, W, W}},
        {"enlarge is the same ORed", imageOf(2, 1, {K, W}), QRect(0, 0, 2, 1), {3, 1}, StretchMerge::Or,
         {K, K, W}},
        {"only the rectangle is shown", imageOf(3, 2, {R, G, B, W, K, W}), QRect(1, 0, 2, 1), {2, 1},
         StretchMerge::And, {G, B}},
        {"the rectangle is clipped to the bitmap", imageOf(2, 1, {R, G}), QRect(1, -3, 9, 9), {1, 1},
         StretchMerge::Or, {G}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixelsOf(stretchMerged(c.src, c.from, c.to, c.merge)), c.expected) << c.name;
}

TEST(ZoomStretch, NothingToShowGivesANullImage)
{
    // Three ways to have nothing: a rectangle wholly off the bitmap, a target of no width, and a
    // null source.
    const QImage src = imageOf(2, 1, {K, W});
    EXPECT_TRUE(stretchMerged(src, QRect(5, 5, 2, 2), {4, 4}, StretchMerge::And).isNull());
    EXPECT_TRUE(stretchMerged(src, QRect(0, 0, 2, 1), {0, 4}, StretchMerge::And).isNull());
    EXPECT_TRUE(stretchMerged(QImage(), QRect(0, 0, 2, 1), {4, 4}, StretchMerge::Or).isNull());
}
