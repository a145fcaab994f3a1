// The floating clip's pixel work on tiny pictures: sizes, composition, the
// imprints and shadows, rotation, area cuts and the colour routines.
#include <gtest/gtest.h>

#include <QImage>

#include "paint/clip/areacut.h"
#include "paint/clip/clipcompose.h"
#include "paint/clip/clipeffects.h"
#include "paint/clip/cliprotation.h"
#include "paint/colorfilters.h"
#include "paint/colorlanes.h"
#include "paint/fadedpaste.h"
#include "paint/logostamp.h"
#include "paint/mapper.h"
#include "platform/raster/bitmap.h"
#include "testpictures.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Every pixel a colour of its own, so misplaced pixels show.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

QRect boundsOf(const QImage& image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(ClipSize, CorrectionsKeepEachSideAtLeastTen)
{
    const struct {
        QSize natural;
        clip::Corrections in, out;
        QSize shown;
    } cases[] = {
        {{4, 20}, {0, 0, 0}, {6, 0, 0}, {10, 26}},          // the common correction grows the width
        {{30, 5}, {0, 0, 0}, {5, 0, 0}, {35, 10}},          // and then the height
        {{100, 60}, {0, 50, 30}, {0, 50, 30}, {150, 90}},    // "x2" twice
        {{100, 60}, {0, -100, -60}, {0, -90, -50}, {10, 10}}, // "1/2" four times
        {{40, 40}, {-35, 0, 0}, {-30, 0, 0}, {10, 10}},
    };
    for (const auto& c : cases) {
        clip::Corrections corrections = c.in;
        EXPECT_EQ(clip::shownSize(c.natural, corrections), c.shown);
        EXPECT_EQ(corrections.size, c.out.size);
        EXPECT_EQ(corrections.width, c.out.width);
        EXPECT_EQ(corrections.height, c.out.height);
    }
}

TEST(ClipCompose, OnlyExactWhiteIsTransparent)
{
    QImage shape = filled(3, 1, kWhite);
    shape.setPixel(1, 0, qRgb(254, 255, 255));
    shape.setPixel(2, 0, qRgb(0, 0, 0));
    QImage page = filled(6, 3, qRgb(10, 20, 30));
    clip::compose(page, QPoint(4, 1), shape, clip::makeMask(shape), QSize());
    EXPECT_EQ(page.pixel(4, 1), qRgb(10, 20, 30));
    EXPECT_EQ(page.pixel(5, 1), qRgb(254, 255, 255));
    EXPECT_EQ(boundsOf(page, qRgb(10, 20, 30)), QRect(5, 1, 1, 1)); // the black pixel fell off the page
}

TEST(ClipCompose, StretchingKeepsDarkPixelsAndShrinkingPastTheClipDropsRows)
{
    QImage shape = filled(4, 1, kWhite);
    shape.setPixel(1, 0, qRgb(0, 0, 0));
    const QImage mask = clip::makeMask(shape);

    QImage wider = filled(8, 2, qRgb(9, 9, 9));
    clip::compose(wider, QPoint(0, 0), shape, mask, QSize(8, 2));
    EXPECT_EQ(boundsOf(wider, qRgb(9, 9, 9)), QRect(2, 0, 2, 2));

    // Shrinking drops columns: the black one is the second of its pair.
    QImage narrower = filled(2, 1, qRgb(9, 9, 9));
    clip::compose(narrower, QPoint(0, 0), shape, mask, QSize(2, 1));
    EXPECT_EQ(narrower.pixel(0, 0), qRgb(9, 9, 9));

    // Baking picks its mode from the mask's size: one no larger than the shown
    // size merges the pixels it shrinks, so the dark one survives.
    const QImage baked = clip::bakedSize(shape, QSize(2, 1), QSize(2, 2));
    EXPECT_EQ(baked.pixel(0, 1), qRgb(0, 0, 0));
}

TEST(ClipCompose, RestoreAndTemplateCut)
{
    const QImage snapshot = numbered(5, 4);
    QImage page = filled(5, 4, qRgb(1, 2, 3));
    clip::restore(page, snapshot);
    EXPECT_EQ(page, snapshot);

    QImage shape = filled(3, 3, kWhite);
    shape.setPixel(0, 0, qRgb(0, 0, 0));
    shape.setPixel(2, 2, qRgb(5, 5, 5)); // lies off the page
    const QImage cut = clip::templateCut(snapshot, QPoint(3, 2), shape);
    EXPECT_EQ(cut.pixel(0, 0), snapshot.pixel(3, 2));
    EXPECT_EQ(cut.pixel(2, 2), kWhite);
    EXPECT_EQ(cut.pixel(1, 1), kWhite);
}

TEST(ClipImprint, ShadesThePageUnderTheClip)
{
    const QImage solid = filled(3, 3, qRgb(0, 0, 0));
    const struct {
        bool neighbours;
        int amount;
        bool light;
        QRgb result;
    } cases[] = {
        {false, 48, true, qRgb(255, 58, 48)},
        {false, 48, false, qRgb(202, 0, 0)},
        {false, 12, true, qRgb(255, 22, 12)},
        {true, 0, false, qRgb(199, 10, 0)}, // inside a shape the clamped channel stays down
    };
    for (const auto& c : cases) {
        QImage page = filled(5, 5, qRgb(250, 10, 0));
        if (c.neighbours)
            clip::neighbourImprint(page, QPoint(1, 1), solid);
        else
            clip::imprint(page, QPoint(1, 1), solid, c.amount, c.light);
        EXPECT_EQ(page.pixel(2, 2), c.result) << c.amount;
        EXPECT_EQ(page.pixel(0, 0), qRgb(250, 10, 0));
    }
}

TEST(ClipImprint, NeighboursLightenBeforeAndDarkenAfterAShape)
{
    QImage shape = filled(5, 5, kWhite);
    shape.setPixel(2, 2, qRgb(0, 0, 0));
    QImage page = filled(7, 7, qRgb(100, 100, 100));
    clip::neighbourImprint(page, QPoint(1, 1), shape);
    const QRgb light = qRgb(128, 128, 128), dark = qRgb(72, 72, 72), same = qRgb(100, 100, 100);
    EXPECT_EQ(page.pixel(2, 3), light); // left of the black pixel
    EXPECT_EQ(page.pixel(3, 2), light); // above it
    EXPECT_EQ(page.pixel(4, 3), dark);  // right
    EXPECT_EQ(page.pixel(3, 4), dark);  // below
    EXPECT_EQ(page.pixel(3, 3), same);
    EXPECT_EQ(page.pixel(5, 3), light); // the clip's right column: outside counts as a shape
    EXPECT_EQ(page.pixel(1, 3), dark);  // its left column
    EXPECT_EQ(page.pixel(1, 1), qRgb(44, 44, 44)); // the top-left corner gets both darkenings
    EXPECT_EQ(page.pixel(5, 1), same);             // the top-right one a light and a dark step
    EXPECT_EQ(page.pixel(0, 0), same);  // off the clip
}

TEST(ClipImprint, PartlyOffThePageTouchesOnlyThePageAndShadowsLieDownRight)
{
    QImage page = filled(4, 4, qRgb(100, 100, 100));
    clip::imprint(page, QPoint(-2, 2), filled(4, 4, qRgb(0, 0, 0)), 48, false);
    EXPECT_EQ(boundsOf(page, qRgb(100, 100, 100)), QRect(0, 2, 2, 2));

    QImage shadowed = filled(40, 40, kWhite);
    const QImage dot = filled(2, 2, qRgb(0, 0, 0));
    clip::dropShadowPasses(shadowed, QPoint(10, 10), dot);
    const QRect shade = boundsOf(shadowed, kWhite);
    EXPECT_EQ(shade.topLeft(), QPoint(15, 13)); // the k = 5 pass at (5, 3)
    EXPECT_EQ(qRed(shadowed.pixel(20, 18)), 255 - 5 * 12); // where all five meet
    EXPECT_EQ(shadowed.pixel(12, 12), kWhite); // nothing under the clip itself

    QImage text = filled(40, 40, qRgb(100, 100, 100));
    EXPECT_EQ(clip::text3DPasses(text, QPoint(10, 10), dot, false), QPoint(14, 12));
    EXPECT_EQ(text.pixel(15, 13), qRgb(148, 148, 148)); // all four fine passes cover it
}

TEST(ClipColours, ColorstepShadowblendAndBackshadow)
{
    EXPECT_EQ(colorstep(0x000000, 0x010101, 32, 64), 0x000000u); // 0.5 rounds to even
    EXPECT_EQ(colorstep(0x010101, 0x020202, 32, 64), 0x020202u); // 1.5 likewise
    EXPECT_EQ(colorstep(0x0A0A0A, 0x141414, 32, 64), 0x0F0F0Fu);
    EXPECT_EQ(colorstep(0x141414, 0x0A0A0A, 32, 64), 0x0F0F0Fu);
    EXPECT_EQ(colorstep(0x123456, 0xFFFFFF, 5, 0), 0x123456u);
    EXPECT_EQ(shadowblend(0xFFFFFF, 0x000000), 0xBFBFBFu);

    QImage shape = filled(3, 1, kWhite);
    shape.setPixel(1, 0, qRgb(0, 0, 0));
    shape.setPixel(2, 0, qRgb(200, 0, 0));
    QImage page = filled(3, 2, qRgb(100, 100, 100));
    backshadow(page, QPoint(-1, 1), shape, 0xFFFFFF, 0x000000);
    EXPECT_EQ(page.pixel(0, 1), qRgb(0, 0, 0));    // the shade colour is stamped
    EXPECT_EQ(page.pixel(1, 1), qRgb(75, 75, 75)); // any other colour blends the shade in
    EXPECT_EQ(page.pixel(2, 1), qRgb(100, 100, 100));
    EXPECT_EQ(page.pixel(0, 0), qRgb(100, 100, 100));
}

TEST(ClipColours, LaneStepsAgreeWithColorstepEverywhere)
{
    const auto wrongSteps = [](int k, const auto& step) {
        int wrong = 0;
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b) {
                // Each channel pairs a different way, so a carry between
                // lanes would show; the second pixel of the lanes swaps them.
                const QRgb from[2] = {qRgb(a, b, 255 - a), qRgb(b, a, a ^ b)};
                const QRgb to[2] = {from[1], from[0]};
                QRgb stepped[2];
                colorlanes::packTwo(step(colorlanes::spreadTwo(from), colorlanes::spreadTwo(to)), stepped);
                for (int i = 0; i < 2; ++i) {
                    const QRgb want =
                        platform::toQRgb(colorstep(platform::fromQRgb(from[i]), platform::fromQRgb(to[i]), k, 64));
                    wrong += stepped[i] != (0xFF000000u | want);
                }
                wrong += colorlanes::pack(step(colorlanes::spread(from[0]), colorlanes::spread(to[0]))) != stepped[0];
            }
        return wrong;
    };
    for (int k = 1; k <= 64; ++k)
        EXPECT_EQ(wrongSteps(k, ColorStepLanes(k)), 0) << "k " << k;
    EXPECT_EQ(wrongSteps(32, MidpointLanes{}), 0) << "midpoint";
}

TEST(ClipColours, FadedPasteAndLogo)
{
    QImage page = filled(3, 3, kWhite);
    fadeClipIntoPage(page, QPoint(1, 1), filled(1, 1, qRgb(0, 0, 0)), 120);
    EXPECT_EQ(page.pixel(1, 1), qRgb(128, 128, 128));
    EXPECT_EQ(page.pixel(0, 0), kWhite);

    QImage logo = filled(10, 10, kWhite);
    logo.setPixel(9, 9, qRgb(0, 0, 0));
    QImage stamped = filled(150, 300, kWhite);
    EXPECT_FALSE(tooSmallForLogo(stamped.size()));
    EXPECT_TRUE(tooSmallForLogo(QSize(199, 199)));
    logofade(stamped, logoAmount(5), logo);
    EXPECT_EQ(stamped.pixel(150 - 22, 300 - 22), qRgb(67, 67, 67));
    EXPECT_EQ(boundsOf(stamped, kWhite), QRect(128, 278, 1, 1));
}

TEST(ClipRotation, SquareSizeAndFixedPointMapping)
{
    EXPECT_EQ(clip::rotatedSide(QSize(100, 50)), 122);
    EXPECT_EQ(clip::rotateclip(filled(100, 50, qRgb(1, 2, 3)), 30).size(), QSize(122, 122));

    const QImage source = numbered(6, 6);
    QImage unturned(6, 6, QImage::Format_RGB32);
    clip::rotatecore(source, unturned, 3, 3, 0, 1.0);
    QImage quarter(6, 6, QImage::Format_RGB32);
    clip::rotatecore(source, quarter, 3, 3, 90, 1.0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // At 0 degrees each pixel is stepped before it is read: one column left.
            EXPECT_EQ(unturned.pixel(x, y), x < 5 ? source.pixel(x + 1, y) : kWhite) << x << "," << y;
            // A quarter turn clockwise.
            EXPECT_EQ(quarter.pixel(x, y), source.pixel(y, 5 - x)) << x << "," << y;
        }

    // A source position just before the first column (-0.5 here, at scale
    // 1.5 about x 4) truncates toward zero and reads column 0.
    QImage scaled(4, 1, QImage::Format_RGB32);
    const QImage row = numbered(6, 1);
    clip::rotatecore(row, scaled, 4, 0, 0, 1.5);
    EXPECT_EQ(scaled.pixel(0, 0), row.pixel(0, 0));
    EXPECT_EQ(scaled.pixel(1, 0), row.pixel(1, 0));
    EXPECT_EQ(scaled.pixel(3, 0), row.pixel(4, 0));
}

TEST(AreaCut, CaptureBoxIsTheInsideOfTheDraggedRectangle)
{
    const QImage page = numbered(60, 40);
    const clip::AreaCut click = clip::rectangleCut(page, QPoint(5, 7), QPoint(5, 7));
    ASSERT_TRUE(click.captured);
    EXPECT_EQ(click.clip, page.copy(6, 8, 9, 9));
    EXPECT_EQ(click.blend, QPoint(6, 8));

    const clip::AreaCut downRight = clip::rectangleCut(page, QPoint(10, 5), QPoint(30, 20));
    const clip::AreaCut upLeft = clip::rectangleCut(page, QPoint(30, 20), QPoint(10, 5));
    EXPECT_EQ(downRight.clip, page.copy(11, 6, 19, 14));
    EXPECT_EQ(upLeft.clip, downRight.clip);

    const clip::AreaCut offPage = clip::rectangleCut(page, QPoint(50, 30), QPoint(80, -10));
    EXPECT_EQ(offPage.clip, page.copy(51, 0, 9, 30)); // kept on the page
    EXPECT_FALSE(clip::rectangleCut(page, QPoint(70, 5), QPoint(90, 9)).captured);
}

TEST(AreaCut, LassoTriangleKeepsItsInsideOnWhite)
{
    QImage page = filled(60, 50, qRgb(1, 1, 1)); // the outline's own colour on the page
    page.setPixel(20, 20, qRgb(200, 0, 0));
    const clip::AreaCut cut = clip::outlineCut(page, {{10, 10}, {10, 10}, {40, 10}, {10, 40}});
    ASSERT_TRUE(cut.captured);
    EXPECT_EQ(cut.clip.size(), QSize(34, 34));
    EXPECT_EQ(cut.blend, QPoint(9, 9));
    const QPoint origin(8, 8);
    const auto at = [&](int x, int y) { return cut.clip.pixel(QPoint(x, y) - origin); };
    EXPECT_EQ(at(20, 20), qRgb(200, 0, 0));
    EXPECT_EQ(at(12, 12), qRgb(1, 1, 1)); // inside
    EXPECT_EQ(at(30, 30), kWhite);        // beyond the slanted edge
    EXPECT_EQ(at(10, 20), kWhite);        // on the outline
    EXPECT_EQ(at(8, 8), kWhite);          // in the widened margin

    EXPECT_FALSE(clip::outlineCut(page, {{5, 5}, {5, 20}, {5, 30}}).captured); // one column

    // Near the page's corner the box is clamped; the inside is still the inside.
    const clip::AreaCut corner = clip::outlineCut(page, {{0, 0}, {20, 0}, {0, 20}});
    ASSERT_TRUE(corner.captured);
    EXPECT_EQ(corner.clip.size(), QSize(22, 22));
    EXPECT_EQ(corner.clip.pixel(4, 4), qRgb(1, 1, 1));
    EXPECT_EQ(corner.clip.pixel(19, 19), kWhite);
}

TEST(AreaCut, EllipseInItsWidenedBox)
{
    const QImage page = filled(200, 100, qRgb(0, 0, 255));
    const clip::AreaCut cut = clip::ellipseCut(page, QPoint(130, 80), QPoint(30, 20));
    ASSERT_TRUE(cut.captured);
    EXPECT_EQ(cut.clip.size(), QSize(104, 64));
    EXPECT_EQ(cut.clip.pixel(0, 0), kWhite);
    EXPECT_EQ(cut.clip.pixel(103, 63), kWhite);
    EXPECT_EQ(cut.clip.pixel(4, 4), kWhite);
    EXPECT_EQ(cut.clip.pixel(52, 32), qRgb(0, 0, 255));
    EXPECT_EQ(cut.clip.pixel(52, 2), kWhite); // the rim itself

    const clip::AreaCut dot = clip::ellipseCut(page, QPoint(50, 50), QPoint(50, 50));
    ASSERT_TRUE(dot.captured);
    EXPECT_EQ(dot.clip, filled(4, 4, kWhite));
}

TEST(ClipEffects, MirrorAndPaletteMapping)
{
    const QImage source = numbered(3, 2);
    const QImage mirror = clip::mirrored(source);
    EXPECT_EQ(mirror.pixel(0, 1), source.pixel(2, 1));
    EXPECT_EQ(mirror.pixel(2, 0), source.pixel(0, 0));

    QList<QRgb> pagePalette(256, qRgb(0, 0, 0));
    pagePalette[3] = qRgb(100, 100, 100);
    pagePalette[7] = qRgb(100, 100, 100);
    pagePalette[9] = qRgb(104, 90, 100);
    EXPECT_EQ(mapper::nearestPageEntry(pagePalette, qRgb(102, 98, 101)), 3);   // first of the closest
    EXPECT_EQ(mapper::nearestPageEntry(pagePalette, qRgb(105, 91, 99)), 9);

    QImage indexed(2, 1, QImage::Format_Indexed8);
    QList<QRgb> clipPalette(256, qRgb(255, 255, 255));
    clipPalette[1] = qRgb(103, 92, 100);
    indexed.setColorTable(clipPalette);
    indexed.setPixel(0, 0, 1);
    mapper::mapClipToPagePalette(pagePalette, indexed);
    EXPECT_EQ(indexed.pixel(0, 0), qRgb(104, 90, 100));
    EXPECT_EQ(indexed.colorTable()[255], qRgb(255, 255, 255)); // 0 and 255 keep their colours
    EXPECT_FALSE(mapper::needsMapping(pagePalette, pagePalette));
    EXPECT_FALSE(mapper::needsMapping({}, clipPalette));
}
