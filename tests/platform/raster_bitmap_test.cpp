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
    EXPECT_EQ(rowsOf(makeBitmap(2, 1, 0x0000FF)), (Rows{"rr"}));
    EXPECT_TRUE(makeBitmap(0, 5).isNull());
    EXPECT_TRUE(makeBitmap(5, -1).isNull());
    EXPECT_EQ(toPageBitmap(QImage(4, 4, QImage::Format_Indexed8)).format(), QImage::Format_RGB32);
}

TEST(RasterBitmap, ResizingKeepsTheTopLeftAndFillsTheNewArea)
{
    const QImage picture = pictureOf({"#r", "gb"});
    EXPECT_EQ(rowsOf(resizedBitmap(picture, 3, 3, 0xFF0000)), (Rows{"#rb", "gbb", "bbb"}));
    EXPECT_EQ(rowsOf(resizedBitmap(picture, 1, 2, 0xFFFFFF)), (Rows{"#", "g"}));
}
