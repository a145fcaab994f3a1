// The pixel work of the area operations, the page filters, the morph and the
// fades, on tiny pictures that show each rule.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "paint/areaops.h"
#include "paint/cleanoffwhite.h"
#include "paint/colortint.h"
#include "paint/colorfilters.h"
#include "paint/fadedpaste.h"
#include "paint/fader.h"
#include "paint/morph.h"
#include "paint/pagefilters.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"
#include "testpictures.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

QRgb grey(int v) { return qRgb(v, v, v); }

// Noise with white specks and a white band, so every skip in the loops shows.
QImage speckled(int w, int h, unsigned seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const bool white = (seed >> 29) == 0 || (x + y) % 37 == 0;
            image.setPixel(x, y, white ? kWhite : qRgb(int(seed >> 8) & 255, int(seed >> 16) & 255, int(seed >> 24)));
        }
    return image;
}

// The soften as two plain walks per row, top to bottom: what the one pass
// per row must match.
QImage softenedInTwoWalks(const QImage& page, int strength, const QRect* area)
{
    const ColorStepTable table(std::max(1, 64 - strength), 64);
    QImage s = page.copy();
    const int w = s.width(), h = s.height();
    const int xlo = area ? std::max(1, area->x() + 1) : 1, xhi = area ? std::min(w - 2, area->right()) : w - 2;
    for (int y = 1; y <= h - 2; ++y) {
        if (area && (y - 1 < area->y() || y > area->bottom()))
            continue;
        const auto* was = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        auto* up = reinterpret_cast<QRgb*>(s.scanLine(y - 1));
        auto* row = reinterpret_cast<QRgb*>(s.scanLine(y));
        auto* down = reinterpret_cast<QRgb*>(s.scanLine(y + 1));
        for (int x = xlo; x <= xhi; ++x)
            if ((was[x] & 0xFFFFFF) != 0xFFFFFF) {
                row[x + 1] = table.step(row[x], row[x - 1]);
                row[x] = table.step(up[x], down[x]);
            }
        for (int x = xlo; x <= xhi; ++x)
            if ((was[x] & 0xFFFFFF) != 0xFFFFFF) {
                down[x] = table.step(row[x], up[x]);
                row[x] = table.step(row[x - 1], row[x + 1]);
            }
    }
    return s;
}

// A photo-like drawing on white paper: shaded discs with grain, white paper
// between them cut by shaded bands, and a few near-white specks on the paper
// that are not white.
QImage shadedDrawing(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    unsigned grain = 99;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int n = int(grain >> 29);
            const int dx = x % 500 - 250, dy = y % 400 - 180, r2 = dx * dx + dy * dy;
            const bool paper = r2 > 190 * 190 && (x / 64 + y / 48) % 5 != 0;
            row[x] = paper ? (n == 0 && x % 3 == 0 ? qRgb(255, 255, 254) : kWhite)
                           : qRgb(std::min(255, x * 250 / w + n), std::min(255, y * 250 / h + n), (r2 / 160 + n) & 255);
        }
    }
    return image;
}

// Runs the loops on `threads` threads for one scope.
struct ThreadCount {
    explicit ThreadCount(int threads) { platform::setWorkerThreads(threads); }
    ~ThreadCount() { platform::setWorkerThreads(0); }
};

} // namespace

TEST(AreaOps, ShadeAreaLightensAndDarkensInPlaceAndSkipsWhite)
{
    struct Case {
        bool lighten;
        QRgb expected;
    } cases[] = {{true, qRgb(255, 108, 11)}, {false, qRgb(242, 92, 0)}};
    for (const Case& c : cases) {
        QImage page = filled(6, 6, grey(50));
        QImage clip = filled(3, 2, qRgb(250, 100, 3));
        clip.setPixel(0, 0, kWhite);
        shadeArea(page, clip, QPoint(4, 5), c.lighten, 8); // partly off the page
        EXPECT_EQ(page.pixel(4, 5), grey(50)); // white clip pixel
        EXPECT_EQ(page.pixel(5, 5), c.expected);
        EXPECT_EQ(page.pixel(3, 5), grey(50));
        EXPECT_EQ(page.pixel(5, 4), grey(50));
    }
}

TEST(AreaOps, ReplaceWithPictureOnlyInsideThePicture)
{
    QImage page = filled(8, 6, qRgb(1, 2, 3));
    page.setPixel(1, 1, kBlack);
    QImage picture = filled(4, 3, qRgb(200, 0, 0));
    picture.setPixel(2, 2, qRgb(0, 200, 0));
    replaceWithPicture(page, platform::makeTColor(1, 2, 3), picture);
    EXPECT_EQ(page.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(page.pixel(2, 2), qRgb(0, 200, 0));
    EXPECT_EQ(page.pixel(1, 1), kBlack); // another colour
    EXPECT_EQ(page.pixel(4, 0), qRgb(1, 2, 3)); // right of the picture
    EXPECT_EQ(page.pixel(0, 3), qRgb(1, 2, 3)); // below it
}

TEST(AreaOps, ReplaceColourSwapsOnlyTheExactColour)
{
    QImage clip = filled(3, 1, kBlack);
    clip.setPixel(1, 0, qRgb(0, 0, 1));
    replaceColour(clip, platform::colors::black, platform::makeTColor(255, 0, 0));
    EXPECT_EQ(clip.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(clip.pixel(1, 0), qRgb(0, 0, 1));
}

TEST(Morph, RowSpreadsAndGathersTheSourcePixels)
{
    const auto run = [](int sources, int shapeLength) {
        std::vector<QRgb> source, shape(12, kWhite), out;
        for (int i = 1; i <= sources; ++i)
            source.push_back(qRgb(i, 0, 0));
        for (int x = 1; x <= shapeLength; ++x)
            shape[x] = kBlack;
        morph::morphRowIntoShape(source, shape, out);
        return out;
    };
    const std::vector<QRgb> spread = run(5, 10);
    const int expectedSpread[] = {1, 1, 2, 2, 2, 3, 4, 4, 4, 5};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(spread[i + 1], qRgb(expectedSpread[i], 0, 0)) << i;
    EXPECT_EQ(spread[0], kWhite); // outside the run
    EXPECT_EQ(spread[11], kWhite);

    const std::vector<QRgb> gathered = run(20, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(gathered[i + 1], qRgb(2 * (i + 1), 0, 0)) << i;

    for (const auto& empty : {run(0, 10), run(5, 0)})
        for (QRgb c : empty)
            EXPECT_EQ(c, morph::kEmpty);
}

TEST(Morph, ShapeTakesTheSourceAndStaysWhiteOutside)
{
    QImage shape = filled(6, 5, kWhite);
    for (int y = 1; y <= 3; ++y)
        for (int x = 2; x <= 4; ++x)
            shape.setPixel(x, y, kBlack);
    shape.setPixel(3, 2, kWhite); // a hole inside the run
    morph::morphIntoShape(filled(2, 2, qRgb(10, 20, 30)), shape);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = y >= 1 && y <= 3 && x >= 2 && x <= 4 && !(x == 3 && y == 2);
            EXPECT_EQ(shape.pixel(x, y), inside ? qRgb(10, 20, 30) : kWhite) << x << "," << y;
        }
}

TEST(PageFilters, SoftenStepsReadWhatEarlierStepsWrote)
{
    QImage page = filled(3, 3, kWhite);
    page.setPixel(1, 1, kBlack);
    softenEdges(page, 32, nullptr, QSize());
    // (2,1) stepped half way from black to white; then (1,1) half way from
    // its white left neighbour to that new grey, halves to even.
    EXPECT_EQ(page.pixel(2, 1), grey(128));
    EXPECT_EQ(page.pixel(1, 1), grey(192));
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 2), QPoint(2, 2)})
        EXPECT_EQ(page.pixel(p), kWhite) << p.x() << "," << p.y();

    QImage flat = filled(5, 2, kBlack);
    flat.setPixel(2, 0, kWhite);
    const QImage before = flat;
    softenEdges(flat, 32, nullptr, QSize());
    EXPECT_EQ(flat, before);
}

TEST(PageFilters, AreaSofteningStaysAroundTheArea)
{
    QImage page = filled(12, 12, kWhite);
    page.setPixel(2, 2, kBlack);
    page.setPixel(8, 8, kBlack);
    const QPoint at(6, 6);
    softenEdges(page, 32, &at, QSize(4, 4));
    EXPECT_EQ(page.pixel(2, 2), kBlack);
    EXPECT_EQ(page.pixel(3, 2), kWhite);
    EXPECT_NE(page.pixel(8, 8), kBlack);
}

// A shared page is copied a row ahead of the soften. An area that starts
// below the top leaves rows above it with nothing to soften, and the first
// row softened must still find the row above it copied, on every run.
TEST(PageFilters, SofteningASharedPageBelowItsTopReadsTheRowsAboveAsCopied)
{
    // No white anywhere, so a row read before it is copied shows.
    QImage page(24, 48, QImage::Format_RGB32);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            page.setPixel(x, y, qRgb(x * 10, y * 5, 128));
    const QRect area(3, 20, 18, 20);
    const QPoint at = area.topLeft();
    const QImage expected = softenedInTwoWalks(page, 32, &area);
    const ThreadCount count(8);
    for (int run = 0; run < 1000; ++run) {
        QImage soft = page; // shared, so the soften copies it row by row
        softenEdges(soft, 32, &at, area.size());
        ASSERT_EQ(soft, expected) << "run " << run;
    }
}

TEST(PageFilters, SoftenOnAnyThreadCountMatchesTwoPlainWalks)
{
    // Several stretches a row and odd lengths; a row just past one stretch;
    // tall pages whose rows wait on the whole row above; and the slivers
    // that leave nothing to soften.
    const QSize sizes[] = {{1301, 203}, {259, 301}, {70, 517}, {5, 400}, {1, 9}, {9, 1}, {2, 7}, {3, 3}};
    for (QSize size : sizes) {
        const QImage page = speckled(size.width(), size.height(), 7);
        const QRect area(40, 30, 750, 120), wide(-5, 2, 1400, 9);
        for (int threads : {1, 3, 8})
            for (int strength : {32, 60})
                for (const QRect* inArea : {static_cast<const QRect*>(nullptr), &area, &wide}) {
                    const ThreadCount count(threads);
                    QImage soft = page;
                    const QPoint at = inArea ? inArea->topLeft() : QPoint();
                    softenEdges(soft, strength, inArea ? &at : nullptr, inArea ? inArea->size() : QSize());
                    EXPECT_EQ(soft, softenedInTwoWalks(page, strength, inArea))
                        << size.width() << "x" << size.height() << " on " << threads << " threads, strength "
                        << strength << (inArea ? ", area" : "");
                }
    }
}

// A pixel the soften leaves keeps all four of its bytes, even a top byte
// other than the usual full one; every pixel a step makes is opaque.
TEST(PageFilters, SoftenKeepsTheBytesOfPixelsItLeaves)
{
    QImage page = speckled(700, 90, 3);
    for (int y = 0; y < page.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x)
            row[x] = (row[x] & 0xFFFFFFu) | QRgb((x * 7 + y * 3) & 0xFF) << 24;
    }
    for (int strength : {32, 60}) {
        const std::string expected = digestOfPixels(softenedInTwoWalks(page, strength, nullptr));
        EXPECT_NE(expected, digestOfPixels(page));
        for (int threads : {1, 3}) {
            const ThreadCount count(threads);
            QImage soft = page.copy();
            softenEdges(soft, strength, nullptr, QSize());
            EXPECT_EQ(digestOfPixels(soft), expected) << "strength " << strength << " on " << threads << " threads";
        }
    }
}

// Every page softened so far depends on these exact bytes: a faster soften
// must give them on any thread count, at the borders, on slivers one pixel
// wide or tall, and on a photo-sized page.
TEST(PageFilters, SoftenGivesItsKnownBytes)
{
    const QImage drawing = shadedDrawing(4000, 4000), speckles = speckled(1301, 203, 5);
    const QRect area(1000, 1200, 1500, 900), pastTheBorders(-5, -3, 1400, 300);
    const struct {
        QImage page;
        int strength;
        const QRect* area;
        const char* digest;
    } cases[] = {
        {drawing, 32, nullptr, "bdb6da407f519a9f8a70629f09919cd4ed89c7a7934411fe16e55b61a2a5896b"},
        {drawing, 32, &area, "b8ba5351f782a69f8526eb518cc01a4e7159e194118c699d501ad05d1990a467"},
        {speckles, 32, nullptr, "ed8b6f4122facc2e0b6b144cd554109eed25484acaefd3c41ce6d6dfb416e3bd"},
        {speckles, 60, &pastTheBorders, "dee14933dd4695365e0f508b6de3d33c7ae79a926c48ca38601c065b404d1023"},
        {shadedDrawing(1, 4000), 32, nullptr, "ded10e9f7807818ed7261c8e190325329bd1df5ffac1730fd2413eb9ec35dcb8"},
        {shadedDrawing(4000, 1), 32, nullptr, "9a96e1226536e79dd61e5bf11c1f67cb47d811eb9b7f5983464551a0264e75b0"},
        {shadedDrawing(3, 4000), 32, nullptr, "39c773c42f1d2bf5c3cbc58b33efc00d5aeed2ddbe1a49acf0a5db493d0d74cb"},
        {shadedDrawing(4000, 3), 32, nullptr, "ab9950e6fb80e4ec8c914c607972317e1aaa79eb52496d33037fb44b3dfa110b"},
    };
    // Pixels shared with another picture (as with an undo snapshot) are left
    // alone; a page's own are worked in place.
    const struct {
        int threads;
        bool shared;
    } runs[] = {{1, false}, {0, false}, {0, true}};
    for (const auto& c : cases)
        for (const auto [threads, shared] : runs) {
            const ThreadCount count(threads);
            QImage soft = shared ? c.page : c.page.copy();
            const QPoint at = c.area ? c.area->topLeft() : QPoint();
            softenEdges(soft, c.strength, c.area ? &at : nullptr, c.area ? c.area->size() : QSize());
            EXPECT_EQ(digestOfPixels(soft), c.digest)
                << c.page.width() << "x" << c.page.height() << (c.area ? " in an area" : "") << " on "
                << (threads ? "one thread" : "the free cores") << (shared ? ", shared" : "");
        }
    EXPECT_NE(digestOfPixels(drawing), cases[0].digest);
    EXPECT_EQ(digestOfPixels(drawing), digestOfPixels(shadedDrawing(4000, 4000))) << "a shared page was changed";
}

TEST(PageFilters, SplitLoopsGiveTheOneThreadPixels)
{
    const QImage page = speckled(157, 131, 1), second = speckled(157, 131, 2), clip = speckled(90, 70, 3);
    const std::function<void(QImage&)> operations[] = {
        [](QImage& p) { lightenOrDarken(p, true); },
        [](QImage& p) { lightenOrDarken(p, false); },
        [&](QImage& p) { fadeInto(p, second, {200, 30, false, true}); },
        [&](QImage& p) { fadeInto(p, second, {120, 120, true, false}); },
        [&](QImage& p) { fadeClipIntoPage(p, QPoint(100, -5), clip, 120); },
        [&](QImage& p) { shadeArea(p, clip, QPoint(-3, 80), true, 8); },
        [](QImage& p) { tintImage(p, {30, -20, 5, 4}); },
        [](QImage& p) { p = tintedCopy(p, {-50, 10, 100, -3}); },
        [](QImage& p) { cleanUpOffWhite(p, 300); },
        [](QImage& p) { p = cleanedCopy(p, 300); },
    };
    int index = 0;
    for (const auto& operation : operations) {
        QImage one = page.copy(), many = page.copy();
        {
            ThreadCount count(1);
            operation(one);
        }
        {
            ThreadCount count(6);
            operation(many);
        }
        EXPECT_NE(one, page) << "operation " << index;
        EXPECT_EQ(many, one) << "operation " << index;
        ++index;
    }
}

TEST(PageFilters, DarklightShiftsEveryChannelByEight)
{
    QImage page = filled(2, 1, kWhite);
    page.setPixel(1, 0, qRgb(250, 10, 0));
    QImage dark = page;
    lightenOrDarken(dark, false);
    EXPECT_EQ(dark.pixel(0, 0), grey(247));
    EXPECT_EQ(dark.pixel(1, 0), qRgb(242, 2, 0));
    lightenOrDarken(page, true);
    EXPECT_EQ(page.pixel(0, 0), kWhite);
    EXPECT_EQ(page.pixel(1, 0), qRgb(255, 18, 8));
}

TEST(Fader, FadeTable)
{
    struct Case {
        const char* name;
        QRgb page, target;
        FadeSettings settings;
        QPoint at;
        QRgb expected;
    } cases[] = {
        {"midpoint at the strong corner", grey(100), kWhite, {}, QPoint(9, 9), grey(178)},
        {"white page pixel shows the target", kWhite, kBlack, {}, QPoint(9, 9), kBlack},
        {"white page pixel fades when not transparent", kWhite, kBlack, {120, 120, false, false}, QPoint(9, 9),
         grey(128)},
        {"alternate corner", grey(100), kWhite, {120, 120, true, true}, QPoint(0, 0), grey(178)},
        {"strength past n clamps high", grey(200), kBlack, {400, 1, false, true}, QPoint(9, 9), grey(255)},
        {"strength past n clamps low", grey(50), kWhite, {400, 1, false, true}, QPoint(9, 9), grey(0)},
    };
    for (const Case& c : cases) {
        QImage target = filled(10, 10, c.target);
        fadeInto(target, filled(10, 10, c.page), c.settings);
        EXPECT_EQ(target.pixel(c.at), c.expected) << c.name;
    }
    // Far from the strong corner the target takes over.
    QImage target = filled(400, 400, kWhite);
    fadeInto(target, filled(400, 400, kBlack), {});
    EXPECT_GT(qRed(target.pixel(0, 0)), qRed(target.pixel(399, 399)) + 100);
}

// The fade's integer arithmetic gives what the colour step's floating-point
// formula gives, halves included, for every pair of channels.
TEST(Fader, AgreesWithTheColourStepEverywhere)
{
    QImage page(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        page.setPixel(x, 0, qRgb(x, 255 - x, x / 2));
    for (int area : {5, 32, 120, 121}) {
        for (int k : {1, 33, 120, 241}) {
            const int n = std::max(10, 2 * area);
            if (k > n)
                continue;
            for (int c0 = 0; c0 < 256; ++c0) {
                QImage target = filled(256, 1, qRgb(c0, c0, 255 - c0));
                fadeInto(target, page, {k, area, true, false}); // row 0 of the alternate fade: n = 2 x area
                for (int x = 0; x < 256; ++x) {
                    const QRgb want = platform::toQRgb(colorstep(platform::fromQRgb(qRgb(c0, c0, 255 - c0)),
                                                                 platform::fromQRgb(page.pixel(x, 0)), k, n));
                    ASSERT_EQ(target.pixel(x, 0), want) << area << " " << k << " " << c0 << " " << x;
                }
            }
        }
    }
}

TEST(Fader, EveryPixelIsTheColourStepAtItsDivisor)
{
    QImage page(37, 23, QImage::Format_RGB32), start(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            page.setPixel(x, y, qRgb((x * 7) & 255, (y * 11) & 255, (x * y) & 255));
            start.setPixel(x, y, qRgb((y * 13) & 255, 255 - x, 90));
        }
    for (bool alternate : {false, true})
        for (int area : {1, 7, 120}) {
            const FadeSettings settings{9, area, alternate, false};
            QImage target = start.copy();
            fadeInto(target, page, settings);
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < 37; ++x) {
                    const int n = fadeDivisor(x, y, 37, 23, settings);
                    ASSERT_EQ(target.pixel(x, y),
                              platform::toQRgb(colorstep(platform::fromQRgb(start.pixel(x, y)),
                                                         platform::fromQRgb(page.pixel(x, y)), 9, n)))
                        << alternate << " " << area << " " << x << "," << y;
                }
        }
}

TEST(Fader, DivisorOfAreaOneIsTwoPlusTheProductRaisedToTen)
{
    FadeSettings alternate{120, 1, true, true};
    EXPECT_EQ(fadeDivisor(3, 4, 100, 100, alternate), 14);
    EXPECT_EQ(fadeDivisor(1, 1, 100, 100, alternate), 10);
    EXPECT_EQ(fadeDivisor(3999, 3999, 4000, 4000, alternate), 2 + 3999 * 3999);
}

TEST(Fader, SmallerTargetFadesOnlyTheOverlap)
{
    QImage target = filled(4, 3, kWhite);
    fadeInto(target, filled(6, 6, kBlack), {120, 120, false, true});
    ASSERT_EQ(target.size(), QSize(4, 3));
    EXPECT_NE(target.pixel(3, 2), kWhite);
}

TEST(FadedPaste, BlackOverWhiteAndClipPastTheEdge)
{
    QImage page = filled(10, 10, kWhite);
    QImage clip = filled(4, 4, kBlack);
    clip.setPixel(0, 0, kWhite);
    fadeClipIntoPage(page, QPoint(8, -1), clip, 120);
    EXPECT_EQ(page.pixel(8, 0), grey(128)); // Round(121 x 255 / 241)
    EXPECT_EQ(page.pixel(9, 2), grey(128));
    EXPECT_EQ(page.pixel(7, 0), kWhite);
    EXPECT_EQ(page.pixel(8, 3), kWhite);
    fadeClipIntoPage(page, QPoint(0, 0), filled(1, 1, kWhite), 120);
    EXPECT_EQ(page.pixel(0, 0), kWhite);
}
