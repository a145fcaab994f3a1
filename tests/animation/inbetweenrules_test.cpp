/*
 * Pins the small rules behind in-between pictures: how a series letter steps, how many passes two
 * picture lists allow, and how one picture fades into another. Each rule is a plain function
 * called with literal values, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "animation/inbetweenrules.h"
#include "animation/passblend.h"
#include "platform/raster/bitmap.h"

using namespace inbetween;

TEST(SeriesLetter, StepsWithinATooZAndFallsBackToA)
{
    // The ends hold instead of wrapping; capitals, digits and empty text give "a" in either
    // direction.
    const struct {
        const char* text;
        bool up;
        const char* result;
    } cases[] = {
        {"a", true, "b"}, {"m", false, "l"}, {"z", true, "z"}, {"a", false, "a"},
        {"Q", true, "a"}, {"Q", false, "a"}, {"", true, "a"}, {"7", false, "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepSeriesLetter(QString::fromLatin1(c.text), c.up), QLatin1String(c.result))
            << c.text << (c.up ? " up" : " down");
}

TEST(MovingPasses, APassNeedsTheNextPictureOfTheOtherList)
{
    const struct {
        // The results fit min(moving, single - 1), not below 0: 5 and 3 give 2.
        int moving, single, passes;
    } cases[] = {{3, 3, 2}, {3, 5, 3}, {5, 3, 2}, {1, 1, 0}, {2, 0, 0}, {0, 4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(movingPasses(c.moving, c.single), c.passes) << c.moving << " " << c.single;
}

TEST(PassBlend, PassZeroIsTheFromPictureAndOnlyTheIntoAreaBlends)
{
    const QImage from = platform::makeBitmap(4, 3, 0x000000);
    const QImage into = platform::makeBitmap(2, 2, 0xFFFFFF);
    EXPECT_EQ(passBlend(from, into, 0, 4), from);

    const QImage half = passBlend(from, into, 2, 4);
    ASSERT_EQ(half.size(), from.size());
    EXPECT_EQ(half.pixel(1, 1), qRgb(128, 128, 128)); // 127.5 goes to the even side
    EXPECT_EQ(half.pixel(2, 1), qRgb(0, 0, 0));
    EXPECT_EQ(half.pixel(0, 2), qRgb(0, 0, 0));
}
