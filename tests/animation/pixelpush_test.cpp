/*
 * Checks the one-pixel moves of a rectangle and of a polygon cut out of a picture. For a polygon,
 * cutPolygonPiece() first copies the surroundings into a bitmap in which a mask colour marks what
 * must not move, and polygonStep() then draws that bitmap one pixel further on, skipping the mask.
 * Expected pixels are read from an untouched copy, so a pixel moved twice would be noticed.
 */
#include <gtest/gtest.h>

#include "animation/pixelpush.h"
#include "platform/raster/tcolor.h"

namespace {

using namespace pixelpush;

// Every pixel its own colour, so a moved pixel tells where it came from.
QImage numbered(int w = 60, int h = 50)
{
    // Red holds x and green holds y, so the colours are unique only while both sides stay within
    // 256.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

TEST(PixelPushTest, RectangleStepsByTheDirectionTable)
{
    const QImage before = numbered();
    const struct {
        int direction;
        QPoint shift;
        int width, height;
    } cases[] = {{0, {1, 0}, 10, 10}, {1, {-1, 0}, 9, 10}, {2, {1, 1}, 10, 10}, {3, {1, -1}, 10, 9},
                 {4, {-1, 1}, 9, 10}, {5, {-1, -1}, 9, 9}, {6, {0, -1}, 10, 9}, {7, {0, 1}, 10, 10}};
    for (const auto& c : cases) {
        QImage picture = before;
        rectangleStep(picture, {20, 20}, {10, 10}, c.direction);
        const QRect target(QPoint(20, 20) + c.shift, QSize(c.width, c.height));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb expected = target.contains(x, y) ? before.pixel(x - c.shift.x(), y - c.shift.y())
                                                            : before.pixel(x, y);
                ASSERT_EQ(picture.pixel(x, y), expected) << c.direction << " at " << x << "," << y;
            }
    }
}

TEST(PixelPushTest, RectangleShapedPolygonMovesItsInsideOnly)
{
    const QImage before = numbered();
    const PolygonPiece piece = cutPolygonPiece(before, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, false);
    // The piece has a margin of two pixels around the points: it starts at 10 - 2 = 8 and measures
    // 11 + 4 = 15 a side.
    EXPECT_EQ(piece.origin, QPoint(8, 8));
    EXPECT_EQ(piece.bitmap.size(), QSize(15, 15));
    // Piece pixel (2, 2) is the corner (10, 10): the outline is masked along with the outside.
    EXPECT_EQ(piece.bitmap.pixel(2, 2), platform::toQRgb(piece.mask));
    EXPECT_EQ(piece.bitmap.pixel(5, 5), before.pixel(13, 13));

    QImage picture = before;
    polygonStep(picture, piece.bitmap, piece.origin, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The inside is columns 11 to 19, so one step right fills 12 to 20, covering the right
            // outline. Column 11 keeps its old pixels because nothing moves in from the masked
            // outline.
            const bool inside = y > 10 && y < 20 && x > 11 && x <= 20;
            ASSERT_EQ(picture.pixel(x, y), inside ? before.pixel(x - 1, y) : before.pixel(x, y)) << x << "," << y;
        }

    // Up left: the inside moves one up and one left, over the outline's first row and column.
    picture = before;
    polygonStep(picture, piece.bitmap, piece.origin, 5);
    EXPECT_EQ(picture.pixel(10, 10), before.pixel(11, 11));
    EXPECT_EQ(picture.pixel(18, 18), before.pixel(19, 19));
    EXPECT_EQ(picture.pixel(19, 19), before.pixel(19, 19)); // nothing moves in from the outline
}

TEST(PixelPushTest, BlurMasksEveryEvenPixelAndTheMaskIsNotInThePicture)
{
    QImage picture = numbered();
    picture.setPixel(30, 30, qRgb(255, 0, 255)); // the first colour the mask would take
    const PolygonPiece piece = cutPolygonPiece(picture, {{25, 25}, {40, 26}, {33, 40}}, true);
    const QRgb mask = platform::toQRgb(piece.mask);
    EXPECT_NE(mask, qRgb(255, 0, 255));
    for (int y = 0; y < piece.bitmap.height(); y += 2)
        for (int x = 0; x < piece.bitmap.width(); x += 2)
            ASSERT_EQ(piece.bitmap.pixel(x, y), mask);
    // Only pixels with both coordinates even are masked by the blur. With the origin at (23, 23)
    // this one is (11, 8), whose odd x keeps its colour.
    EXPECT_EQ(piece.bitmap.pixel(34 - piece.origin.x(), 31 - piece.origin.y()), picture.pixel(34, 31));
}

TEST(PixelPushTest, TheTwoHundredFiftyFifthPointReplacesTheLast)
{
    QList<QPoint> points;
    for (int i = 0; i < kMaxPolygonPoints; ++i)
        addPolygonPoint(points, {i, 0});
    addPolygonPoint(points, {999, 9});
    ASSERT_EQ(points.size(), kMaxPolygonPoints);
    EXPECT_EQ(points.back(), QPoint(999, 9));
    // The entry before the last is unchanged, so the extra point overwrote one entry and shifted
    // none.
    EXPECT_EQ(points[kMaxPolygonPoints - 2], QPoint(kMaxPolygonPoints - 2, 0));
}

} // namespace
