/*
 * Plays the transition kinds by code number on small pictures and compares their frames with
 * results worked out independently. A kind is made for two pictures and a frame count, then asked
 * for its frames in rising order, each being read from its work picture. Random pictures expose
 * misplaced pixels, while plain ones make shapes easy to follow. Some tests rebuild a frame from
 * the colour rules and stretchCopy, and others probe the pixels at a known boundary.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <set>

#include "animation/transitionkind.h"
#include "animation/transitionrules.h"
#include "paint/clip/cliprotation.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

using namespace transition;

namespace {

constexpr QRgb White = 0xFFFFFFFFu, Black = 0xFF000000u;

// The same seed gives the same picture on each run, so a failure can be repeated. The alpha byte
// is set to FF because only the colour bits are random.
QImage randomPicture(int w, int h, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image = platform::newBitmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
    return image;
}

QImage filled(int w, int h, QRgb colour)
{
    QImage image = platform::newBitmap(w, h);
    image.fill(colour);
    return image;
}

std::unique_ptr<Kind> kind(int code, const QImage& from, const QImage& into, int n)
{
    // The last member is a callback that lets the caller stop a frame part way. Left empty here,
    // it lets frames run to their end.
    return makeKind(code, Pictures{from, into, n, {}, {}});
}

// The frames 1..n of one kind, in order.
std::vector<QImage> run(int code, const QImage& from, const QImage& into, int n)
{
    auto k = kind(code, from, into, n);
    std::vector<QImage> frames;
    for (int i = 1; i <= n; ++i) {
        k->frame(i);
        // Takes a deep copy, so the stored frame does not depend on what the kind later does with
        // its work picture.
        frames.push_back(k->work().copy());
    }
    return frames;
}

// Both pictures must have the same size, as b is read at the coordinates of a. Rules that need one
// picture simply ignore their second colour.
QImage perPixel(const QImage& a, const QImage& b, const std::function<platform::TColor(platform::TColor, platform::TColor)>& rule)
{
    QImage out = platform::newBitmap(a.width(), a.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            out.setPixel(x, y, platform::toQRgb(rule(platform::fromQRgb(a.pixel(x, y)), platform::fromQRgb(b.pixel(x, y)))));
    return out;
}

} // namespace

TEST(TransitionKinds, PixelKindsEqualTheColourRulesPixelByPixel)
{
    // Neither side divides evenly by 3 or 7, so the window sizes and steps below have to be
    // rounded.
    const int w = 37, h = 23;
    const QImage from = randomPicture(w, h, 1), into = randomPicture(w, h, 2);
    for (int n : {3, 7}) {
        const auto magic = run(1, from, into, n), out = run(2, from, into, n), in = run(3, from, into, n);
        const auto zoom = run(4, from, into, n), soft = run(16, from, into, n);
        // The window size is carried as a fraction from frame to frame, since rounding it at each
        // step would let the error grow.
        double cw = w, ch = h;
        for (int k = 1; k <= n; ++k) {
            const auto i = std::size_t(k - 1);
            EXPECT_EQ(magic[i], perPixel(from, into, [&](auto a, auto b) { return blendedColour(a, b, k, n); })) << n << "/" << k;
            EXPECT_EQ(out[i], perPixel(from, into, [&](auto a, auto) { return fadedColour(a, n, true, k); }));
            EXPECT_EQ(in[i], perPixel(from, into, [&](auto a, auto) { return fadedColour(a, n, false, k); }));
            EXPECT_EQ(soft[i], perPixel(from, into, [&](auto a, auto) { return lightenedColour(a, n, k); }));
            // The zoom window: centred, never below 10 x 10.
            cw = std::max(cw, 10.0), ch = std::max(ch, 10.0);
            // With n = 3, frame 2 has 37 - 12.33 = 24.67 by 23 - 7.67 = 15.33, rounded to 25 by 15
            // and starting at (6, 4). In frame 3 the height would be 7.67, so it is held at 10.
            const int zw = platform::roundHalfEven(cw), zh = platform::roundHalfEven(ch);
            QImage zoomed = platform::makeBitmap(w, h);
            platform::stretchCopy(zoomed, zoomed.rect(), from, QRect(std::max(0, (w - zw) / 2), std::max(0, (h - zh) / 2), zw, zh),
                                  platform::RasterOp::Copy, platform::StretchMode::BlackOnWhite);
            // The order matters: the zoomed picture is lightened first and only then blended with
            // the second one.
            EXPECT_EQ(zoom[i], perPixel(zoomed, into, [&](auto a, auto b) { return blendedColour(lightenedColour(a, n, k), b, k, n); }))
                << n << "/" << k;
            // Shrinks after the comparison, so frame 1 still shows the whole picture.
            cw -= double(w) / n, ch -= double(h) / n;
        }
    }
}

TEST(TransitionKinds, OneFrameEndsWhereEachKindEnds)
{
    const QImage from = randomPicture(31, 17, 3), into = randomPicture(31, 17, 4);
    QImage lightened = perPixel(from, into, [](auto a, auto) { return lightenedColour(a, 1, 1); });
    // With one frame the first is also the last. Fading out ends on black, fading in on the first
    // picture, the soft kind on its lightened form, and kinds 17 and 18 still show the first
    // picture whole.
    const struct {
        int code;
        QImage expected;
    } cases[] = {
        {1, into},  {2, filled(31, 17, Black)}, {3, from},  {4, into},  {5, into},  {6, into},
        {11, into}, {12, into},                 {13, into}, {16, lightened}, {17, from}, {18, from},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.code, from, into, 1).back(), c.expected) << "kind " << c.code;
}

TEST(TransitionKinds, BlindsOpenTenSlatsFromTheirTopsAndEndOnInto)
{
    const QImage from = filled(20, 250, qRgb(1, 1, 1)), into = filled(20, 250, qRgb(2, 2, 2));
    // 25 frames grow each slat by one row a frame.
    const QImage first = run(11, from, into, 25).front();
    // Ten slats of 250 / 10 = 25 rows start at rows 0, 25, 50 and so on. After one frame just the
    // top row of each shows the second picture.
    for (int y = 0; y < 250; ++y)
        EXPECT_EQ(first.pixel(5, y), y % 25 == 0 ? into.pixel(0, 0) : from.pixel(0, 0)) << y;

    // Slats 25 and 26 rows high; the rounded growth never fills the higher ones.
    for (int n : {1, 4, 9}) {
        // 254 rows do not divide by ten, so the slat heights differ. With random rows, a single
        // one left over from the first picture would break the equality.
        const QImage f = randomPicture(30, 254, 5), i = randomPicture(30, 254, 6);
        EXPECT_EQ(run(11, f, i, n).back(), i) << n;
    }
}

TEST(TransitionKinds, CornerOutShrinksTheFromPictureAwayAndStopsBetweenRows)
{
    const QImage from = randomPicture(21, 11, 7), into = randomPicture(21, 11, 8);
    const auto frames = run(12, from, into, 4);
    EXPECT_EQ(frames.back(), into);
    // Frame 1: the top-left 21 - Near(5) by 11 - Near(2.5) of From stays.
    EXPECT_EQ(frames[0].copy(0, 0, 16, 9), from.copy(0, 0, 16, 9));
    // The kept part is 21 - 5 = 16 wide and 11 - 2 = 9 high, as 2.5 rounds to the even 2. These
    // two pixels lie just outside it, to the right and below.
    EXPECT_EQ(frames[0].pixel(16, 0), into.pixel(16, 0));
    EXPECT_EQ(frames[0].pixel(0, 9), into.pixel(0, 9));

    int asked = 0;
    // The callback answers yes from its fourth call on. It is asked before a row is drawn, so rows
    // 0 to 2 are done and the eight rows from 3 down still show the second picture. It holds a
    // reference to the counter, which must therefore outlive the kind.
    auto cut = makeKind(12, Pictures{from, into, 4, {}, [&] { return ++asked > 3; }});
    cut->frame(1);
    EXPECT_EQ(cut->work().copy(0, 0, 16, 3), from.copy(0, 0, 16, 3));
    EXPECT_EQ(cut->work().copy(0, 3, 21, 8), into.copy(0, 3, 21, 8));
}

TEST(TransitionKinds, ZoomWindowNeverShrinksBelowTenByTen)
{
    // Each pixel of From tells where it came from.
    QImage from = platform::newBitmap(300, 300);
    // Coordinates go past 255, so their high bits are kept in blue. Column 257 gives red 1 and
    // blue 1, while column 1 gives red 1 and blue 0.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            from.setPixel(x, y, qRgb(x & 255, y & 255, (x >> 8) | (y >> 8) << 4));
    auto zoom = kind(17, from, from, 100);
    for (int k = 1; k <= 100; ++k)
        zoom->frame(k);
    std::set<QRgb> seen;
    const QImage& last = zoom->work();
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            seen.insert(last.pixel(x, y));
    // A window of 10 by 10 stretched over the picture leaves exactly 100 different colours.
    // Centred, it starts at (300 - 10) / 2 = 145 and ends at 154, so both of its corners must be
    // among them.
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_TRUE(seen.count(from.pixel(145, 145)));
    EXPECT_TRUE(seen.count(from.pixel(154, 154)));
}

TEST(TransitionKinds, SpinTurnsAtLeastOneDegreeAFrameWithWhiteAsTransparent)
{
    const int w = 40, h = 30;
    QImage from = randomPicture(w, h, 9);
    const QImage into = filled(w, h, qRgb(9, 9, 9));
    // A full turn over 720 frames would be half a degree a frame, which the minimum raises to one
    // degree.
    auto spin = kind(14, from, into, 720);
    EXPECT_EQ(spin->stretchMode(), platform::StretchMode::ColorOnColor);
    for (int k = 1; k <= 31; ++k)
        spin->frame(k);
    // Frame 31: turned 31 degrees, on a scratch of 10 + 30 pixels a side.
    const auto expected = [&](int angle) {
        const QImage turned = clip::rotateclip(from, angle);
        QImage scratch = platform::makeBitmap(40, 40);
        platform::stretchCopy(scratch, scratch.rect(), turned, turned.rect(), platform::RasterOp::Copy,
                              platform::StretchMode::ColorOnColor);
        QImage frame = into.copy();
        // The scratch is 40 by 40 but the frame is 40 by 30, so the lowest ten rows of the scratch
        // are cut off. White scratch pixels leave the second picture showing.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (scratch.pixel(x, y) != White)
                    frame.setPixel(x, y, scratch.pixel(x, y));
        return frame;
    };
    EXPECT_EQ(spin->work(), expected(31));
    // Without the minimum, frame 31 would stand at 15.5 degrees, rounded to 16.
    EXPECT_NE(spin->work(), expected(16));
    EXPECT_EQ(spin->work().pixel(0, 0), into.pixel(0, 0)); // a white corner of the turn
}

TEST(TransitionKinds, CircleKeepsBlackFromPixelsAndShowsIntoOutside)
{
    QImage from = filled(40, 30, qRgb(100, 100, 100));
    // A black column through the middle crosses the circle. If black were treated as transparent,
    // no black pixel would be left to count.
    for (int y = 0; y < 30; ++y)
        from.setPixel(20, y, Black);
    const QImage into = filled(40, 30, qRgb(200, 0, 0));
    const QImage frame = run(7, from, into, 2).front();
    int black = 0, grey = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            black += frame.pixel(x, y) == Black;
            grey += frame.pixel(x, y) == from.pixel(0, 0);
        }
    EXPECT_GT(black, 0);
    EXPECT_GT(grey, 0);
    EXPECT_EQ(frame.pixel(0, 0), into.pixel(0, 0));
    EXPECT_EQ(frame.pixel(39, 29), into.pixel(0, 0));
}

TEST(TransitionKinds, WideRectangleInIsMorphedNotWhite)
{
    const QImage from = filled(2500, 20, qRgb(50, 60, 70)), into = filled(2500, 20, White);
    const QImage frame = run(10, from, into, 1).front();
    // The second picture is white, so the first picture's colour at the centre proves that the
    // shape was really filled from it.
    EXPECT_EQ(frame.pixel(1250, 10), from.pixel(0, 0));
    EXPECT_EQ(frame.pixel(0, 0), White); // the shape's white border
}

TEST(TransitionKinds, EveryCodeHasAKindAndOnlyTheSpinsStretchColourOnColour)
{
    const QImage p = filled(12, 12, qRgb(1, 2, 3));
    for (int code = 1; code <= 18; ++code) {
        auto k = kind(code, p, p, 3);
        // Stops before the kind is used, since makeKind gives a null pointer for an unknown code,
        // as 0 and 19 show below.
        ASSERT_TRUE(k) << code;
        const bool spin = code == 14 || code == 15;
        EXPECT_EQ(k->stretchMode(), spin ? platform::StretchMode::ColorOnColor : platform::StretchMode::BlackOnWhite);
        for (int i = 1; i <= 3; ++i)
            k->frame(i);
        EXPECT_EQ(k->work().size(), QSize(12, 12)) << code;
    }
    EXPECT_FALSE(kind(0, p, p, 3));
    EXPECT_FALSE(kind(19, p, p, 3));
}

// A frame is saved while the next one is made: the picture the writer holds
// must stay as it was, whichever kind makes the next frame and however.
TEST(TransitionKinds, AFrameHeldForWritingStaysAsItWasWhileTheNextIsMade)
{
    const QImage from = randomPicture(40, 30, 5), into = randomPicture(40, 30, 6);
    for (int code = 1; code <= 18; ++code) {
        SCOPED_TRACE(code);
        auto k = kind(code, from, into, 5);
        std::vector<QImage> held, asMade;
        for (int i = 1; i <= 5; ++i) {
            k->frame(i);
            // Copying a QImage shares its pixels, while copy() beside it makes its own. If a kind
            // wrote the next frame into the shared pixels without detaching, the held picture
            // would change and the two would differ.
            held.push_back(k->work());
            asMade.push_back(k->work().copy());
        }
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(held[size_t(i)], asMade[size_t(i)]) << "frame " << i + 1;
    }
}
