/*
 * Checks the page operations on small in-memory pictures, and the two functions that turn a
 * caption or a chosen path into a save name. The geometry tests share one device: numbered()
 * paints pixels with their own index and origin() reads it back, so a result pixel tells which
 * source pixel landed there. Stretching is also compared with platform::stretchCopy, and canvas
 * growth is judged by plain colours. The scale and naming tests walk tables of inputs with their
 * expected results.
 */
#include <gtest/gtest.h>

#include "app/pageops/pageops.h"
#include "app/pagesavename.h"
#include "platform/raster/stretchcopy.h"

namespace {

// A w x h page whose pixel (x, y) is the colour x + 16 * y, so every pixel
// says where it came from.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // Colours are unique only up to 16 x 16: (16, 0) and (0, 1) both give 16. qRgb keeps the low
    // eight bits, so in the 130 x 70 page pixel (129, 69) has 129 + 1104 = 1233 stored as 209.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(0, 0, x + 16 * y));
    return image;
}

// Reads back the number painted by numbered(): 18 stands for column 2 of row 1 on a page at most
// 16 pixels wide.
int origin(const QImage& image, int x, int y)
{
    return qBlue(image.pixel(x, y));
}

const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);

} // namespace

TEST(PageOps, FlipMirrorAndTransposeMoveEachPixelOnce)
{
    // Row 0 holds 0, 1, 2 and row 1 holds 16, 17, 18. Unequal sides make a transpose that forgets
    // to swap the size fail at once.
    const QImage page = numbered(3, 2);
    const QImage f = pageops::flipped(page), m = pageops::mirrored(page), t = pageops::transposed(page);
    ASSERT_EQ(t.size(), QSize(2, 3));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(origin(f, x, y), origin(page, x, 1 - y));
            EXPECT_EQ(origin(m, x, y), origin(page, 2 - x, y));
            EXPECT_EQ(origin(t, y, x), origin(page, x, y));
        }
    // The turn clockwise: transpose, then mirror.
    const QImage turned = pageops::mirrored(t);
    // The transpose gives t(x, y) = page(y, x), and mirroring its two columns gives turned(x, y) =
    // page(y, 1 - x). So (1, 0) reads page (0, 0), and (0, 2) reads page (2, 1).
    EXPECT_EQ(origin(turned, 1, 0), origin(page, 0, 0)); // top-left goes top-right
    EXPECT_EQ(origin(turned, 0, 2), origin(page, 2, 1)); // bottom-right goes bottom-left

    const QImage big = numbered(130, 70); // more than one tile each way
    const QImage bt = pageops::transposed(big);
    EXPECT_EQ(bt.pixel(69, 129), big.pixel(129, 69));
    EXPECT_EQ(bt.pixel(5, 100), big.pixel(100, 5));
    // Comparing whole images covers size and every pixel, including those where numbered() repeats
    // its colours.
    EXPECT_EQ(pageops::turnedRight(big), pageops::mirrored(bt)) << "the one-pass turn";
    EXPECT_EQ(pageops::turnedRight(page), turned);
}

TEST(PageOps, RowHookSeesEveryRowInOrder)
{
    QList<int> rows;
    // The returned picture is dropped, as only the hook matters here. Comparing the list catches a
    // skipped, repeated or misplaced row.
    pageops::flipped(numbered(2, 4), [&rows](int y) { rows << y; });
    EXPECT_EQ(rows, (QList<int>{0, 1, 2, 3}));
}

TEST(PageOps, StretchDropsAndRepeatsWithoutBlending)
{
    const QImage page = numbered(4, 2);
    // Column 1 of the half comes from source column 1 * 4 / 2 = 2, unmixed with column 3.
    const QImage half = pageops::stretched(page, {2, 1});
    ASSERT_EQ(half.size(), QSize(2, 1));
    EXPECT_EQ(origin(half, 0, 0), origin(page, 0, 0));
    EXPECT_EQ(origin(half, 1, 0), origin(page, 2, 0));
    // Doubling repeats each source pixel as a 2 x 2 block, so (7, 3) and (6, 2) both go back to
    // (3, 1).
    const QImage doubled = pageops::stretched(page, {8, 4});
    EXPECT_EQ(origin(doubled, 7, 3), origin(page, 3, 1));
    EXPECT_EQ(origin(doubled, 6, 2), origin(page, 3, 1));
}

TEST(PageOps, StretchEqualsTheCanvasColourOnColourCopy)
{
    const QImage page = numbered(7, 5);
    // From 7 x 5 these sizes shrink both sides, widen while flattening, keep the width, collapse
    // to one pixel, and grow by factors that are not whole.
    for (QSize size : {QSize(3, 4), QSize(13, 2), QSize(7, 11), QSize(1, 1), QSize(20, 20)}) {
        QImage expected(size, QImage::Format_RGB32);
        platform::stretchCopy(expected, expected.rect(), page, page.rect(), platform::RasterOp::Copy,
                              platform::StretchMode::ColorOnColor);
        EXPECT_EQ(pageops::stretched(page, size), expected) << size.width() << "x" << size.height();
    }
}

TEST(PageOps, CanvasResizeWhitensOnlyTheNewArea)
{
    QImage page(4, 3, QImage::Format_RGB32);
    page.fill(red);

    // The old picture keeps columns 0 to 3 and rows 0 to 2. Columns 4 and 5 and rows 3 and 4 are
    // new.
    const QImage grown = pageops::canvasResized(page, {6, 5}, red);
    ASSERT_EQ(grown.size(), QSize(6, 5));
    EXPECT_EQ(grown.pixel(3, 2), red);   // the picture, though red like the brush
    EXPECT_EQ(grown.pixel(4, 0), white); // right strip
    EXPECT_EQ(grown.pixel(0, 4), white); // bottom strip
    EXPECT_EQ(grown.pixel(5, 4), white);

    const QImage thin = pageops::canvasResized(page, {5, 3}, red);
    EXPECT_EQ(thin.pixel(4, 1), red); // one column: the corner pixel lies in the picture

    // Shrinking adds no area, so the blue passed in must not show up either.
    const QImage smaller = pageops::canvasResized(page, {3, 2}, qRgb(0, 0, 255));
    ASSERT_EQ(smaller.size(), QSize(3, 2));
    EXPECT_EQ(smaller.pixel(1, 0), red); // never whitened
    EXPECT_EQ(smaller.pixel(2, 1), red);
}

TEST(PageOps, JpegShrinkScaleOnlyForTwoFourAndEight)
{
    // A scale of 0 is expected for ratios such as 1 and 3, and for a target without width. Where
    // the sides disagree, as with 800 / 200 = 4 and 600 / 300 = 2, the answer is 4.
    const struct {
        QSize page, target;
        int scale;
    } cases[] = {
        {{800, 600}, {400, 300}, 2}, {{800, 600}, {200, 300}, 4}, {{800, 600}, {100, 75}, 8},
        {{800, 600}, {800, 600}, 0}, {{800, 600}, {267, 200}, 0}, // 3
        {{800, 600}, {320, 240}, 2},                              // 2.5 rounds to even
        {{800, 600}, {229, 171}, 4},                              // 3.5 rounds to even
        {{100, 100}, {0, 10}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageops::jpegShrinkScale(c.page, c.target), c.scale) << c.target.width();
}

TEST(PageSaveName, SaveNamesComeFromTheCaptionsFileName)
{
    // Both kinds of slash end the folder part, and the name is cut at its first dot, so "a.b.c"
    // becomes "a.bmp".
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"TEMP.BMP", "TEMP.bmp"}, {"C:\\Pictures\\cat.jpg", "cat.bmp"}, {"/home/u/a.b.c", "a.bmp"},
        {"untitled", "untitled.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainSaveName(QString::fromLatin1(c.caption)), QString::fromLatin1(c.name));
}

TEST(PageSaveName, SaveAsFilterAppendsAndTheExtensionDecides)
{
    // Filters count from one: bmp, jpg, gif. Under filter 1 a .jpg or .gif name is kept and sets
    // the format, while .bmp under filter 3 gets .gif appended. The spelling .jpeg does not count
    // as an extension, letter case is ignored, and a dot in a folder name is no extension.
    const struct {
        const char* chosen;
        int filter;
        const char* name;
        PageFormat format;
    } cases[] = {
        {"/d/pic.jpeg", 2, "/d/pic.jpeg.jpg", PageFormat::Jpeg},
        {"/d/pic.JPG", 2, "/d/pic.JPG", PageFormat::Jpeg},
        {"/d/pic.gif", 1, "/d/pic.gif", PageFormat::Gif},
        {"/d/pic.png", 1, "/d/pic.png.bmp", PageFormat::Bmp},
        {"/d/pic.bmp", 3, "/d/pic.bmp.gif", PageFormat::Gif},
        {"/d/pic.jpg", 1, "/d/pic.jpg", PageFormat::Jpeg},
        {"/d/pic.jpeg", 1, "/d/pic.jpeg.bmp", PageFormat::Bmp},
        {"/d.x/pic", 1, "/d.x/pic.bmp", PageFormat::Bmp},
        {"/d/pic.Bmp", 1, "/d/pic.Bmp", PageFormat::Bmp},
    };
    for (const auto& c : cases) {
        const SaveAsTarget t = saveAsTarget(QString::fromLatin1(c.chosen), c.filter);
        EXPECT_EQ(t.name, QString::fromLatin1(c.name)) << c.chosen;
        EXPECT_EQ(t.format, c.format) << c.chosen;
    }
}
