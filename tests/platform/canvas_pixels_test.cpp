/*
 * Checks single-pixel access, the format of the bitmap after drawing, and text output on a Canvas.
 * The canvas works on the caller's QImage itself, so the tests look at that image afterwards.
 * Coordinates outside the picture, up to the limits of int, must leave it unchanged.
 */
#include <gtest/gtest.h>

#include "platform/raster/canvas.h"
#include "raster_pictures.h"

#include <climits>

using namespace platform;
using namespace rastertest;

TEST(CanvasPixels, ReadsOffThePictureAreWhiteAndWritesAreDropped)
{
    QImage bitmap = pictureOf({"#r", "gb"});
    Canvas canvas(bitmap);
    EXPECT_EQ(canvas.pixel(1, 0), TColor(0x0000FF));
    EXPECT_EQ(canvas.pixel(0, 1), TColor(0x00FF00));
    // One step past each edge, then values at the int limits, where arithmetic done before the
    // bounds check could overflow.
    const QPoint outside[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 2}, {INT_MIN, INT_MAX}, {INT_MAX, 0}};
    for (const QPoint& p : outside) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), colors::white) << p.x() << "," << p.y();
        canvas.setPixel(p.x(), p.y(), 0x000000);
    }
    EXPECT_EQ(rowsOf(bitmap), (Rows{"#r", "gb"}));
    canvas.setPixel(1, 1, 0x00FFFF);
    EXPECT_EQ(rowsOf(bitmap), (Rows{"#r", "gy"}));
}

TEST(CanvasPixels, DrawingConvertsAForeignFormatToThePageFormat)
{
    QImage bitmap(3, 1, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::white);
    Canvas canvas(bitmap);
    canvas.moveTo(0, 0);
    canvas.lineTo(2, 0);
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(rowsOf(bitmap), Rows{"##."});
}

TEST(CanvasText, BackgroundIsTheBrushUnlessTheBrushIsClear)
{
    // Masks off the top byte, which is alpha in a QRgb, so only red, green and blue count.
    auto countOf = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    };
    QFont font;
    font.setPixelSize(14);
    for (bool opaque : {true, false}) {
        QImage bitmap(60, 30, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        Canvas canvas(bitmap);
        canvas.setFont(font);
        canvas.setFontColor(0x000000);
        canvas.setBrushColor(0x0000FF);
        if (!opaque)
            canvas.setBrushStyle(BrushStyle::Clear);
        canvas.textOut(3, 4, QStringLiteral("HM"));
        const QSize extent = canvas.textExtent(QStringLiteral("HM"));
        // With no width the corner checks below would look outside the text box.
        ASSERT_GT(extent.width(), 0);
        EXPECT_GT(countOf(bitmap, qRgb(0, 0, 0)), 0) << "the glyphs are drawn";
        EXPECT_EQ(countOf(bitmap, qRgb(255, 0, 0)) > 0, opaque);
        if (opaque) {
            // The background spans the measured extent from (3, 4): its first and last pixels are
            // red, and the column just right of it is still white.
            EXPECT_EQ(bitmap.pixel(3, 4), qRgb(255, 0, 0));
            EXPECT_EQ(bitmap.pixel(3 + extent.width() - 1, 4 + extent.height() - 1), qRgb(255, 0, 0));
            EXPECT_EQ(bitmap.pixel(3 + extent.width(), 4), qRgb(255, 255, 255));
        }
        const QImage before = bitmap;
        // Position plus text size must not wrap around into the picture.
        canvas.textOut(INT_MIN, INT_MAX, QStringLiteral("far off"));
        canvas.textOut(-1000, 5, QStringLiteral("HM"));
        EXPECT_EQ(bitmap, before);
    }
}
