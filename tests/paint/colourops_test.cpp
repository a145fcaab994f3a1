// The soft focus filters, the colour tint, the colour map with its palette
// strip and the logo stamp, on small pictures that show each fault.
#include <gtest/gtest.h>

#include <QImage>

#include "paint/colorfilters.h"
#include "paint/colormap.h"
#include "paint/colortint.h"
#include "paint/logostamp.h"
#include "paint/softfocus.h"
#include "platform/raster/tcolor.h"
#include "testpictures.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// Scattered colours, so a pixel read from the wrong neighbour shows.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    unsigned noise = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            noise = noise * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | noise >> 8);
        }
    return image;
}

QRgb grey(int v)
{
    return qRgb(v, v, v);
}

QRgb step(QRgb from, QRgb to, int k, int n)
{
    return platform::toQRgb(colorstep(platform::fromQRgb(from), platform::fromQRgb(to), k, n));
}

} // namespace

TEST(SoftFocus, PicturesTooSmallOrUniformStayAsTheyAre)
{
    const struct {
        QImage page;
        bool heavy;
    } cases[] = {
        {filled(9, 7, qRgb(40, 120, 200)), true}, {filled(9, 7, qRgb(40, 120, 200)), false},
        {numbered(1, 6), true},                   {numbered(6, 1), true},
        {numbered(6, 2), false},                  {numbered(2, 6), false},
    };
    for (const auto& c : cases) {
        QImage page = c.page;
        if (c.heavy)
            heavySoftFocus(page);
        else
            lightSoftFocus(page);
        EXPECT_EQ(page, c.page) << c.page.width() << "x" << c.page.height() << (c.heavy ? " heavy" : " light");
    }
}

TEST(SoftFocus, HeavyBlendCarriesABlackPixelDownTheDiagonal)
{
    QImage page = filled(6, 6, kWhite);
    page.setPixel(1, 1, kBlack);
    QImage afterFirst;
    heavySoftFocus(page, {}, [&](int row) {
        if (row == 0)
            afterFirst = page.copy();
    });
    EXPECT_EQ(afterFirst.pixel(1, 1), grey(128)); // 127.5 to even
    EXPECT_EQ(afterFirst.pixel(2, 2), grey(192)); // 191.5 to even
    EXPECT_EQ(afterFirst.pixel(3, 3), grey(224));
    EXPECT_EQ(afterFirst.pixel(2, 1), kWhite);
    // The second pass pulls each pixel towards its upper-left neighbour once
    // more, as the lower-right neighbour of that one.
    EXPECT_EQ(page.pixel(1, 1), grey(192));
    EXPECT_EQ(page.pixel(2, 2), grey(192));
    EXPECT_EQ(page.pixel(3, 3), grey(208));
    EXPECT_EQ(page.pixel(0, 0), kWhite);
}

TEST(SoftFocus, EachStepReadsWhatEarlierStepsWrote)
{
    // Big and varied enough that most pairs of channel values meet.
    const QImage source = numbered(97, 83);
    QImage heavy = source, light = source;
    heavySoftFocus(heavy);
    lightSoftFocus(light);

    QImage want = source;
    for (int y = 1; y < 83; ++y)
        for (int x = 1; x < 97; ++x)
            want.setPixel(x, y, step(want.pixel(x, y), want.pixel(x - 1, y - 1), 3, 6));
    for (int y = 0; y < 82; ++y)
        for (int x = 0; x < 96; ++x)
            want.setPixel(x + 1, y + 1, step(want.pixel(x + 1, y + 1), want.pixel(x, y), 3, 6));
    EXPECT_EQ(heavy, want);

    want = source;
    for (int y = 1; y < 82; ++y)
        for (int x = 1; x < 96; ++x) {
            want.setPixel(x, y, step(want.pixel(x, y), want.pixel(x - 1, y), 3, 10));
            want.setPixel(x - 1, y, step(want.pixel(x, y - 1), want.pixel(x, y + 1), 3, 10));
        }
    EXPECT_EQ(light, want);
}

TEST(ColourTint, ChannelTable)
{
    const struct {
        int c, percent, offset, want;
    } cases[] = {
        {0, 100, 0, 0},     {0, -50, 0, 0},    {0, 40, 10, 10},   // 0 stays 0 unless lifted
        {100, 100, 0, 200}, {200, 100, 0, 255},                   // doubled, clamped
        {100, -100, 0, 0},  {100, -100, 20, 20},                  // 0 before the offset
        {5, 50, 0, 7},      {7, 50, 0, 11},                       // 2.5 and 3.5 to even
        {250, 0, 10, 255},  {30, 0, -50, 0},   {30, 0, 1000000000, 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tintChannel(c.c, c.percent, c.offset), c.want) << c.c << " " << c.percent << "% +" << c.offset;
}

TEST(ColourTint, WhiteIsLeftAndEveryOtherPixelTintedPerChannel)
{
    QImage image = filled(3, 1, kWhite);
    image.setPixel(0, 0, qRgb(250, 0, 100));
    image.setPixel(1, 0, qRgb(100, 100, 100));
    tintImage(image, TintSettings{0, 0, 0, 10});
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 10, 110));
    EXPECT_EQ(image.pixel(2, 0), kWhite);

    const QImage once = image.copy();
    tintImage(image, TintSettings{100, -50, 0, 0});
    EXPECT_EQ(image.pixel(1, 0), qRgb(220, 55, 110)); // red by the first, green by the second
    EXPECT_EQ(image.pixel(2, 0), kWhite);
    EXPECT_EQ(tintedCopy(once, TintSettings{100, -50, 0, 0}), image);
    EXPECT_EQ(once.pixel(1, 0), qRgb(110, 110, 110));

    const QImage preview = tintPreview(filled(900, 700, qRgb(100, 100, 100)), TintSettings{0, 0, 100, 0});
    EXPECT_EQ(preview.size(), QSize(110, 90));
    EXPECT_EQ(preview.pixel(109, 89), qRgb(100, 100, 200));
}

TEST(ColourMap, ColoursSharingRedAndGreenCountOnce)
{
    QImage source = filled(4, 1, kWhite);
    source.setPixel(0, 0, qRgb(10, 20, 30));
    source.setPixel(1, 0, qRgb(10, 20, 40));
    source.setPixel(2, 0, qRgb(200, 3, 0));
    QImage map = filled(1024, 768, kWhite);
    plotColorMap(map, source);
    EXPECT_EQ(countColorPoints(map), 2);
    EXPECT_EQ(map.pixel(20, 10), qRgb(10, 20, 40)); // the last one drawn stays
    EXPECT_EQ(map.pixel(3, 200), qRgb(200, 3, 0));
}

TEST(PaletteStrip, CellsRunDownSixColumnsAfterTheBlackAndWhiteCells)
{
    // 1280 different colours: each gets a cell until the strip is full.
    QImage map = filled(256, 256, kWhite);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 256; ++x)
            map.setPixel(x, y, qRgb(y, x, 7));
    const QImage strip = paletteStrip(map, 1280);
    ASSERT_EQ(strip.size(), QSize(40, 1280));
    const auto colourOfCell = [](int k) { return qRgb(k / 256, k % 256, 7); }; // k counted from 0
    const struct {
        QPoint at;
        QRgb want;
    } cases[] = {
        {{0, 0}, kWhite},           {{1, 1}, kBlack},           {{6, 5}, kBlack},
        {{1, 6}, kWhite},           {{6, 10}, kWhite},          {{1, 11}, colourOfCell(0)},
        {{6, 16}, colourOfCell(0)}, {{1, 17}, colourOfCell(1)}, {{1, 1279}, colourOfCell(211)}, // cut by the edge
        {{7, 1}, colourOfCell(212)}, {{7, 1279}, colourOfCell(212 + 213)},
        {{31, 1}, colourOfCell(212 + 4 * 214)}, {{31, 1267}, colourOfCell(1279)}, {{31, 1273}, kWhite},
        {{37, 1}, kWhite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strip.pixel(c.at), c.want) << c.at.x() << "," << c.at.y();

    // The black and white cells lead even an empty strip.
    const QImage empty = paletteStrip(filled(256, 256, kWhite), 0);
    EXPECT_EQ(empty.pixel(3, 3), kBlack);
    EXPECT_EQ(empty.pixel(3, 8), kWhite);
    EXPECT_EQ(empty.pixel(3, 12), kWhite);
}

TEST(PaletteStrip, MoreThan1280ColoursAreSampledCountingWhitePointsToo)
{
    QImage map = filled(256, 256, kWhite);
    for (int x = 0; x < 8; ++x)
        map.setPixel(x, 0, qRgb(0, x, 50));
    map.setPixel(3, 0, kWhite);
    // Every second point: the 2nd, 4th (white, no cell), 6th, 8th ...
    const QImage strip = paletteStrip(map, 2560);
    EXPECT_EQ(strip.pixel(1, 11), qRgb(0, 1, 50));
    EXPECT_EQ(strip.pixel(1, 17), qRgb(0, 5, 50));
    EXPECT_EQ(strip.pixel(1, 23), qRgb(0, 7, 50));
    EXPECT_EQ(strip.pixel(1, 29), kWhite);

    // A threshold of 1.5 is reached at the 2nd, 3rd, 5th, 6th ... point.
    const QImage third = paletteStrip(map, 1920);
    EXPECT_EQ(third.pixel(1, 11), qRgb(0, 1, 50));
    EXPECT_EQ(third.pixel(1, 17), qRgb(0, 2, 50));
    EXPECT_EQ(third.pixel(1, 23), qRgb(0, 4, 50));
}

TEST(LogoStamp, PixelsPastThePageAreSkippedAndSmallPagesRefused)
{
    const QImage logo = filled(200, 10, kBlack);
    QImage page = filled(150, 300, kWhite);
    ASSERT_TRUE(logopaste(page, 5, logo));
    // The logo starts 71 columns left of the page; its right part lands.
    EXPECT_NE(page.pixel(0, 300 - 22), kWhite);
    EXPECT_NE(page.pixel(128, 300 - 22), kWhite);
    EXPECT_EQ(page.pixel(129, 300 - 22), kWhite);
    EXPECT_EQ(page.pixel(0, 300 - 32), kWhite);

    QImage small = filled(199, 199, kWhite);
    EXPECT_FALSE(logopaste(small, 5, logo));
    EXPECT_EQ(small, filled(199, 199, kWhite));
}
