/*
 * Checks the helpers that make, convert, resize and copy bitmaps in the one format pages use,
 * RGB32. Small results are compared as rows of letters, so an expected picture can be read in the
 * test.
 */
#include <gtest/gtest.h>

#include "platform/raster/bitmap.h"
#include "raster_pictures.h"

using namespace platform;
using namespace rastertest;

TEST(RasterBitmap, NewBitmapsArePageFormatAndFilled)
{
    const QImage white = makeBitmap(3, 2);
    EXPECT_EQ(white.format(), QImage::Format_RGB32);
    EXPECT_EQ(rowsOf(white), (Rows{"...", "..."}));
    // Red is the low byte in these colours, so 0x0000FF fills with red.
    EXPECT_EQ(rowsOf(makeBitmap(2, 1, 0x0000FF)), (Rows{"rr"}));
    EXPECT_TRUE(makeBitmap(0, 5).isNull());
    EXPECT_TRUE(makeBitmap(5, -1).isNull());
    EXPECT_EQ(toPageBitmap(QImage(4, 4, QImage::Format_Indexed8)).format(), QImage::Format_RGB32);
}

TEST(RasterBitmap, ResizingKeepsTheTopLeftAndFillsTheNewArea)
{
    const QImage picture = pictureOf({"#r", "gb"});
    // The fill 0xFF0000 is blue, seen in the new column and row.
    EXPECT_EQ(rowsOf(resizedBitmap(picture, 3, 3, 0xFF0000)), (Rows{"#rb", "gbb", "bbb"}));
    EXPECT_EQ(rowsOf(resizedBitmap(picture, 1, 2, 0xFFFFFF)), (Rows{"#", "g"}));
}

TEST(RasterBitmap, CopiesAreDeepWhateverTheirSize)
{
    // One tiny and one large size, as copying may go different ways by size.
    for (const QSize size : {QSize(3, 2), QSize(1500, 1500)}) {
        QImage source(size, QImage::Format_ARGB32);
        source.fill(qRgb(10, 20, 30));
        // A differing last pixel shows a copy that stops short.
        source.setPixel(size.width() - 1, size.height() - 1, qRgb(1, 2, 3));
        QImage copy = copiedBitmap(source);
        EXPECT_EQ(copy.format(), QImage::Format_RGB32);
        EXPECT_EQ(copy, source.convertToFormat(QImage::Format_RGB32));
        // Writing to the copy must leave the source alone.
        copy.setPixel(0, 0, qRgb(0, 0, 0));
        EXPECT_EQ(source.pixel(0, 0), qRgb(10, 20, 30));
    }
    EXPECT_TRUE(copiedBitmap(QImage()).isNull());
    EXPECT_EQ(newBitmap(2000, 2000).size(), QSize(2000, 2000));
}
