#include <gtest/gtest.h>

#include <QImage>

#include "animation/scriptcompose.h"
#include "platform/raster/bitmap.h"
#include "testpictures.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

// A foreground with a white (transparent) first column and a colour that
// changes with every pixel, so a wrong place or a wrong share shows.
QImage patterned(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x == 0 ? kWhite : qRgb(x * 10 % 256, y * 10 % 256, (x + y) * 5 % 256));
    return image;
}

ScriptFrame unmoved(const char* zoom = "100", const char* density = "100")
{
    ScriptFrame f;
    f.useMovement = false;
    f.zoom = QString::fromLatin1(zoom);
    f.density = QString::fromLatin1(density);
    return f;
}

// What the drawing makes of a foreground over a background.
QImage draw(QImage background, const QImage& foreground, ScriptFrame& frame)
{
    const ForegroundPlan plan = planForeground(frame, foreground.size(), background.size());
    const ZoomedForeground zoomed = zoomForeground(foreground, plan, background.size());
    if (plan.density >= 100)
        pasteOpaque(background, zoomed.pixels, zoomed.at);
    else
        pasteFaded(background, zoomed, fadeLevel(plan.density));
    return background;
}

// The rectangle the non-white pixels cover.
QRect inkedArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

TEST(ScriptCompose, ZoomKeepsTheForegroundsCentre)
{
    const QImage black = filled(8, 8, qRgb(0, 0, 0));
    const struct {
        const char* zoom;
        QRect area;
    } cases[] = {
        {"50", QRect(2, 2, 4, 4)},    // half size at (w/4, h/4)
        {"100", QRect(0, 0, 8, 8)},
        {"200", QRect(0, 0, 12, 12)}, // 16 x 16 from (-4, -4), cut at the edge
        {"25", QRect(3, 3, 2, 2)},
    };
    for (const auto& c : cases) {
        ScriptFrame f = unmoved(c.zoom);
        EXPECT_EQ(inkedArea(draw(filled(40, 30, kWhite), black, f)), c.area) << c.zoom;
        EXPECT_EQ(f.left, "0") << "the zoom's shift is not written back";
    }
}

TEST(ScriptCompose, ShrinkingPlacesEachSourcePixelAndLeavesTheRestWhite)
{
    // Columns 0..4 at 60% land on 0, 1, 1, 2, 2: the later pixel wins and
    // nothing reaches beyond, so the picture is 3 x 3 with no gaps here.
    QImage source(5, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            source.setPixel(x, y, qRgb(x * 40, y * 40, 0));
    ScriptFrame f = unmoved("60");
    const ForegroundPlan plan = planForeground(f, source.size(), QSize(10, 10));
    ASSERT_EQ(plan.zoomedSize, QSize(3, 3));
    const QImage shrunk = zoomForeground(source, plan, QSize(10, 10)).pixels;
    EXPECT_EQ(shrunk.pixel(1, 1), qRgb(80, 80, 0));
    EXPECT_EQ(shrunk.pixel(2, 0), qRgb(160, 0, 0));

    // A picture that shrinks to nothing in one direction draws nothing.
    ScriptFrame g = unmoved("30");
    const QImage wide = filled(10, 1, qRgb(0, 0, 0));
    const ForegroundPlan thin = planForeground(g, wide.size(), QSize(10, 10));
    EXPECT_EQ(thin.zoomedSize, QSize(3, 0));
    EXPECT_TRUE(zoomForeground(wide, thin, QSize(10, 10)).pixels.isNull());
}

TEST(ScriptCompose, CenterStagePlacesAndWritesThePosition)
{
    ScriptFrame f;
    f.left = "5";
    f.top = "junk";
    const QImage result = draw(filled(640, 480, kWhite), filled(100, 100, qRgb(1, 2, 3)), f);
    EXPECT_EQ(inkedArea(result), QRect(270, 190, 100, 100));
    EXPECT_EQ(f.left, "270");
    EXPECT_EQ(f.top, "190");
}

TEST(ScriptCompose, OpaqueForegroundKeepsWhiteTransparent)
{
    ScriptFrame f = unmoved();
    f.left = "3";
    f.top = "2";
    const QImage fg = patterned(4, 3);
    const QImage result = draw(filled(10, 10, qRgb(9, 9, 9)), fg, f);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(result.pixel(3, 2 + y), qRgb(9, 9, 9)) << "white column is transparent";
        for (int x = 1; x < 4; ++x)
            EXPECT_EQ(result.pixel(3 + x, 2 + y), fg.pixel(x, y));
    }
}

TEST(ScriptCompose, EditsAreResetOrHeldWithinRange)
{
    const struct {
        const char *zoom, *density, *left;
        const char *wantZoom, *wantDensity, *wantLeft;
    } cases[] = {
        {"x", "y", "z", "100", "100", "0"},
        {"0", "105", "1", "1", "100", "1"},
        {"100000", "50", "-4", "1000", "50", "-4"},
        {"-3", "-20", "4", "1", "-20", "4"},
    };
    for (const auto& c : cases) {
        ScriptFrame f = unmoved(c.zoom, c.density);
        f.left = c.left;
        // Zoom 0 and 100000 draw, within bounds, on a picture of any size.
        const QImage result = draw(filled(100, 80, kWhite), filled(50, 40, qRgb(0, 0, 0)), f);
        EXPECT_EQ(result.size(), QSize(100, 80));
        EXPECT_EQ(f.zoom, c.wantZoom) << c.zoom;
        EXPECT_EQ(f.density, c.wantDensity) << c.density;
        EXPECT_EQ(f.left, c.wantLeft) << c.left;
    }

    // Growing makes only what lands on the background.
    ScriptFrame big = unmoved("1000");
    const QImage fg = filled(50, 40, qRgb(0, 0, 0));
    const ForegroundPlan plan = planForeground(big, fg.size(), QSize(100, 80));
    EXPECT_EQ(plan.zoomedSize, QSize(500, 400));
    const ZoomedForeground zoomed = zoomForeground(fg, plan, QSize(100, 80));
    EXPECT_EQ(zoomed.pixels.size(), QSize(100, 80));
    EXPECT_EQ(zoomed.at, QPoint(0, 0));
}

TEST(ScriptCompose, FadeLevelsByDensity)
{
    const std::pair<int, int> cases[] = {{100, 180}, {95, 180}, {94, 175}, {80, 165}, {60, 145}, {59, 140},
                                         {56, 140},  {50, 140}, {49, 130}, {30, 100}, {25, 80},  {20, 60},
                                         {19, 40},   {10, 40},  {9, 10},   {0, 10},   {-40, 10}};
    for (const auto& [density, level] : cases)
        EXPECT_EQ(fadeLevel(density), level) << density;
}

TEST(ScriptCompose, FadedForegroundLooksTheSameWhereverItStands)
{
    const QImage fg = patterned(20, 20);
    const QImage grey = filled(200, 160, qRgb(200, 200, 200));
    ScriptFrame atOrigin = unmoved("100", "95");
    ScriptFrame away = unmoved("100", "95");
    away.left = "120";
    away.top = "90";
    const QImage a = draw(grey, fg, atOrigin);
    const QImage b = draw(grey, fg, away);
    EXPECT_EQ(a.copy(0, 0, 20, 20), b.copy(120, 90, 20, 20));

    // Its first inked pixel moves 180 / s of the way from the grey, the
    // white column stays background.
    // s = round(20 * 21 / 120) + 240 = 244 (3.5 rounds to even).
    EXPECT_EQ(a.pixel(1, 0), qRgb(60, 52, 56));
    EXPECT_EQ(a.pixel(0, 5), qRgb(200, 200, 200));
    EXPECT_EQ(a.pixel(25, 25), qRgb(200, 200, 200));
}

TEST(ScriptCompose, FadesTheZoomedForeground)
{
    // A shrunk faded foreground covers the shrunk area only.
    ScriptFrame f = unmoved("50", "50");
    const QImage result = draw(filled(40, 40, kWhite), filled(20, 20, qRgb(0, 0, 0)), f);
    EXPECT_EQ(inkedArea(result), QRect(5, 5, 10, 10));
}
