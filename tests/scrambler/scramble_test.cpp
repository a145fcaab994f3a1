#include <gtest/gtest.h>

#include <cstring>

#include "pictures.h"
#include "platform/raster/rowbands.h"
#include "scrambler/scramble.h"
#include "testpictures.h"

using namespace scrambler;

namespace {

constexpr QRgb white = 0xFFFFFFFFu;

QRgb at(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// The full scramble done step by step, as the window's single-pass buttons
// would do it.
QImage scrambledStepByStep(const QImage& picture, const QImage& key)
{
    QImage step = scrambleWithKey(picture, key);
    step = scrambleWithKey(turnRight(step), key);
    return scrambleWithKey(turnLeft(step), key);
}

QImage unscrambledStepByStep(const QImage& picture, const QImage& key)
{
    QImage step = unscrambleWithKey(picture, key);
    step = unscrambleWithKey(turnLeft(step), key);
    return unscrambleWithKey(turnRight(step), key);
}

} // namespace

// Every scrambled picture ever saved depends on these exact bytes: a faster
// way of scrambling must give them, and must still undo them.
TEST(Scramble, SmallPicturesScrambleToTheirKnownBytes)
{
    const struct {
        QSize picture, key;
        const char* digest;
    } cases[] = {
        {{7, 5}, {3, 2}, "10f6283cc460205b364ca02aa7ea6935ab326660701857c293691ceffac04dc1"},
        {{40, 300}, {17, 11}, "3b6bb4f012113d52911f83c237cc4f82676b12a4428511470f7cd82300b47229"},
    };
    unsigned seed = 40;
    for (const auto& c : cases) {
        const QImage picture = noisePicture(c.picture.width(), c.picture.height(), ++seed);
        const QImage key = noisePicture(c.key.width(), c.key.height(), ++seed);
        const QImage scrambled = scrambleFully(picture, key);
        EXPECT_EQ(digestOfPixels(scrambled), c.digest) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(digestOfPixels(unscrambleFully(scrambled, key)), digestOfPixels(picture));
    }
}

TEST(Scramble, OnePixelGrowsByTheMarginsAndComesBack)
{
    const QImage pixel = solidPicture(1, 1, qRgb(10, 20, 30));
    const QImage key = noisePicture(5, 4);
    const QImage scrambled = scrambleFully(pixel, key);
    EXPECT_EQ(scrambled.size(), QSize(2 * kMargin + 2, kMargin + 3));
    const QImage back = unscrambleFully(scrambled, key);
    ASSERT_EQ(back.size(), QSize(1, 1));
    EXPECT_EQ(at(back, 0, 0), qRgb(10, 20, 30));
}

// The full operations are worked in one sweep; they must give exactly what
// the five steps give one after another, and undo each other.
TEST(Scramble, RoundTripsForPictureAndKeySizes)
{
    const struct {
        QSize picture;
        QSize key;
    } cases[] = {
        {{1, 1}, {1, 1}},     {{7, 5}, {1, 1}},      {{7, 5}, {3, 2}},     {{64, 3}, {13, 7}},
        {{26, 9}, {13, 7}},   {{3, 70}, {640, 480}}, {{300, 200}, {31, 17}}, {{129, 257}, {300, 300}},
        {{263, 301}, {17, 5}},    {{5, 1100}, {7, 3}},   {{300, 1031}, {13, 11}},
    };
    unsigned seed = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("picture %1x%2, key %3x%4")
                         .arg(c.picture.width()).arg(c.picture.height())
                         .arg(c.key.width()).arg(c.key.height()).toStdString());
        const QImage picture = noisePicture(c.picture.width(), c.picture.height(), ++seed);
        const QImage key = noisePicture(c.key.width(), c.key.height(), ++seed);

        const QImage scrambled = scrambleFully(picture, key);
        EXPECT_EQ(scrambled.size(), c.picture + QSize(2 * kMargin + 1, kMargin + 2));
        EXPECT_EQ(scrambled, scrambledStepByStep(picture, key));

        const QImage back = unscrambleFully(scrambled, key);
        EXPECT_EQ(back, unscrambledStepByStep(scrambled, key));
        EXPECT_EQ(back, picture);

        // The sweeps share their rows out among the cores; one core alone
        // must give the very same pixels.
        platform::setWorkerThreads(1);
        EXPECT_EQ(scrambleFully(picture, key), scrambled);
        EXPECT_EQ(unscrambleFully(scrambled, key), back);
        platform::setWorkerThreads(0);

        EXPECT_EQ(unscrambleWithKey(scrambleWithKey(picture, key), key), picture);
    }
}

// However many cores are free, the full operations give the one-core pixels.
// The picture is large enough that with few cores each thread takes several
// pieces of a sweep at a time, as it does on a busy machine.
TEST(Scramble, AnyCountOfCoresGivesTheSamePixels)
{
    const QImage picture = noisePicture(1900, 1800, 5);
    const QImage key = noisePicture(37, 23, 6);
    platform::setWorkerThreads(1);
    const QImage scrambled = scrambleFully(picture, key);
    const QImage foreign = unscrambleFully(picture, key); // not a scrambled picture: still a fixed result
    for (const int threads : {2, 3, 4, 8}) {
        SCOPED_TRACE(threads);
        platform::setWorkerThreads(threads);
        EXPECT_EQ(scrambleFully(picture, key), scrambled);
        EXPECT_EQ(unscrambleFully(scrambled, key), picture);
        EXPECT_EQ(unscrambleFully(picture, key), foreign);
    }
    platform::setWorkerThreads(0);
}

// A 1 x 1 key: every row reads the same pixel, so the rows shift by red,
// 255 - green and blue in turn.
TEST(Scramble, PassShiftsRowsByTheirKeyChannelAndLeavesTheRestWhite)
{
    const QImage picture = noisePicture(4, 4);
    const QImage key = solidPicture(1, 1, qRgb(3, 250, 7));
    const QImage pass = scrambleWithKey(picture, key);
    ASSERT_EQ(pass.size(), QSize(4 + kMargin, 5));
    const int shifts[] = {3, 5, 7, 3};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < pass.width(); ++x) {
            const int source = x - shifts[y];
            const QRgb expected = source >= 0 && source < 4 ? at(picture, source, y) : white;
            ASSERT_EQ(at(pass, x, y), expected) << "at " << x << "," << y;
        }
    }
    for (int x = 0; x < pass.width(); ++x)
        ASSERT_EQ(at(pass, x, 4), white);
}

// The key cursor: its column runs on across rows without a reset (so rows as
// wide as a multiple of the key's width all read its first column), and its
// row steps once a row, wrapping at the key's bottom.
TEST(Scramble, KeyCursorWalk)
{
    auto shiftOfRow3 = [](const QImage& key, int width) {
        const QImage pass = scrambleWithKey(solidPicture(width, 4, qRgb(0, 0, 0)), key);
        int x = 0;
        while (at(pass, x, 3) == white)
            ++x;
        return x;
    };
    QImage wide(2, 1, QImage::Format_RGB32);
    reinterpret_cast<QRgb*>(wide.scanLine(0))[0] = qRgb(10, 0, 0);
    reinterpret_cast<QRgb*>(wide.scanLine(0))[1] = qRgb(20, 0, 0);
    EXPECT_EQ(shiftOfRow3(wide, 4), 10);
    EXPECT_EQ(shiftOfRow3(wide, 3), 20);

    QImage high(1, 2, QImage::Format_RGB32);
    high.setPixel(0, 0, qRgb(10, 0, 0));
    high.setPixel(0, 1, qRgb(20, 0, 0));
    EXPECT_EQ(shiftOfRow3(high, 4), 20);
}

TEST(Scramble, KeyDifferingInBlueMisplacesOnlyTheBlueRows)
{
    const QImage picture = noisePicture(40, 30, 7);
    const QImage key = noisePicture(9, 11, 8);
    QImage otherBlue = key.copy();
    for (int y = 0; y < otherBlue.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(otherBlue.scanLine(y));
        for (int x = 0; x < otherBlue.width(); ++x)
            row[x] ^= 0x40;
    }
    const QImage back = unscrambleWithKey(scrambleWithKey(picture, key), otherBlue);
    ASSERT_EQ(back.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y) {
        const bool same = memcmp(back.constScanLine(y), picture.constScanLine(y), size_t(picture.width()) * 4) == 0;
        EXPECT_EQ(same, y % 3 != 2) << "row " << y;
    }
}

TEST(Scramble, TurnsAreDiagonalMirrors)
{
    const QImage picture = noisePicture(70, 45);
    const QImage right = turnRight(picture);
    const QImage left = turnLeft(picture);
    ASSERT_EQ(right.size(), QSize(45, 70));
    ASSERT_EQ(left.size(), QSize(45, 70));
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 70; ++x) {
            ASSERT_EQ(at(right, y, x), at(picture, x, y));
            ASSERT_EQ(at(left, 44 - y, 69 - x), at(picture, x, y));
        }
    }
    EXPECT_EQ(turnLeft(right), picture.mirrored(true, true));
    EXPECT_EQ(turnRight(right), picture);
    EXPECT_EQ(turnLeft(left), picture);
}

// Pictures from the clipboard arrive in whatever form the other program used;
// the same colours must give the same shifts.
TEST(Scramble, KeyFormatDoesNotChangeTheResult)
{
    const QImage picture = noisePicture(20, 10);
    QImage key = noisePicture(6, 5, 3);
    const QImage expected = scrambleFully(picture, key);
    for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                  QImage::Format_RGB888, QImage::Format_RGBX8888}) {
        EXPECT_EQ(scrambleFully(picture, key.convertToFormat(format)), expected) << format;
        EXPECT_EQ(scrambleFully(picture.convertToFormat(format), key), expected) << format;
    }
}

TEST(Scramble, NothingHappensWithoutPictureOrKeyOrWithTooSmallAPicture)
{
    const QImage picture = noisePicture(9, 9);
    const QImage key = noisePicture(3, 3);
    EXPECT_EQ(scrambleFully(picture, QImage()), picture);
    EXPECT_TRUE(scrambleWithKey(QImage(), key).isNull());

    const QImage tooSmall = noisePicture(2 * kMargin + 1, kMargin + 3);
    EXPECT_FALSE(canUnscramble(tooSmall.size()));
    EXPECT_FALSE(canUnscramble({2 * kMargin + 2, kMargin + 2}));
    EXPECT_TRUE(canUnscramble({2 * kMargin + 2, kMargin + 3}));
    EXPECT_EQ(unscrambleFully(tooSmall, key), tooSmall);
    EXPECT_FALSE(canUnscramblePass({kMargin, 5}));
    EXPECT_FALSE(canUnscramblePass({kMargin + 1, 1}));
    EXPECT_TRUE(canUnscramblePass({kMargin + 1, 2}));
    EXPECT_EQ(unscrambleWithKey(noisePicture(kMargin, 5), key).size(), QSize(kMargin, 5));
}

TEST(Scramble, ProgressMovesUpTo24StepsForEachPassAndTurn)
{
    const QImage key = noisePicture(5, 5);
    int steps = 0;
    const ProgressStep count = [&steps] { ++steps; };

    scrambleWithKey(noisePicture(10, 100), key, count);
    EXPECT_EQ(steps, 24);
    steps = 0;
    scrambleWithKey(noisePicture(10, 5), key, count);
    EXPECT_EQ(steps, 4); // rows 1 to 4 each pass a fifth-of-a-row threshold

    // One sweep reports as often as the five steps one after another.
    const QImage picture = noisePicture(30, 40);
    int separate = 0;
    const ProgressStep countSeparate = [&separate] { ++separate; };
    QImage step = scrambleWithKey(picture, key, countSeparate);
    step = turnRight(step, countSeparate);
    step = scrambleWithKey(step, key, countSeparate);
    step = turnLeft(step, countSeparate);
    step = scrambleWithKey(step, key, countSeparate);
    steps = 0;
    const QImage scrambled = scrambleFully(picture, key, count);
    EXPECT_EQ(steps, separate);
    EXPECT_EQ(steps, 120);

    separate = 0;
    step = unscrambleWithKey(scrambled, key, countSeparate);
    step = turnLeft(step, countSeparate);
    step = unscrambleWithKey(step, key, countSeparate);
    step = turnRight(step, countSeparate);
    step = unscrambleWithKey(step, key, countSeparate);
    steps = 0;
    unscrambleFully(scrambled, key, count);
    EXPECT_EQ(steps, separate);
}
