/*
 * Checks the colour arithmetic of the transitions on plain numbers, without pictures. The
 * single-channel rules are compared with hand-worked values, and the whole-colour functions and
 * lookup tables must then agree with those rules. Rounding sends halves to the even neighbour
 * throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "animation/transitionrules.h"

using namespace transition;

TEST(TransitionRules, BlendGoesKOfNTheWayWithHalvesToEven)
{
    // From 0 to 255 in four frames the exact values are 63.75, 127.5, 191.25 and 255, which round
    // to 64, 128, 191 and 255.
    const struct {
        int from, into, k, n, expected;
    } cases[] = {
        {0, 255, 1, 4, 64},  {0, 255, 2, 4, 128}, {0, 255, 3, 4, 191}, {0, 255, 4, 4, 255},
        {255, 0, 1, 4, 191}, {255, 0, 2, 4, 128}, {255, 0, 3, 4, 64},  {255, 0, 4, 4, 0},
        {77, 77, 2, 4, 77},  {10, 20, 1, 1, 20},  {20, 10, 1, 1, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(blendChannel(c.from, c.into, c.k, c.n), c.expected) << c.from << "->" << c.into << " k" << c.k;
        // Every channel follows the same rule.
        const TColor from = platform::makeTColor(c.from, 0, c.from), into = platform::makeTColor(c.into, 0, c.into);
        // Green is 0 on both sides and must stay 0, so a mix-up between channels would show.
        EXPECT_EQ(blendedColour(from, into, c.k, c.n), platform::makeTColor(c.expected, 0, c.expected));
        EXPECT_EQ(BlendTable(c.k, c.n)(c.from, c.into), c.expected);
    }
}

TEST(TransitionRules, FadeOfOneFrameEndsOnBlackOrOnTheColour)
{
    const TColor colours[] = {0x000000, 0x123456, 0xFFFFFF, 0x7F8081};
    for (TColor c : colours) {
        EXPECT_EQ(fadedColour(c, 1, true, 1), 0x000000u) << std::hex << c;
        EXPECT_EQ(fadedColour(c, 1, false, 1), c) << std::hex << c;
    }
    // Half way of two frames: 255 - 127.5 rounds to the even 128.
    EXPECT_EQ(fadeChannel(255, 2, true, 1), 128);
    EXPECT_EQ(fadeTable(2, false, 1)[255], 128);
}

TEST(TransitionRules, SoftStepIsAtLeastOneSoTheGoalIsTwoHundredAboveAtTwoHundredFrames)
{
    // The values fit a goal 200 above the start, cut at 255. From 10 the goal is 210, one step a
    // frame. From 100 it is 255, so frame 100 lies at 100 + 77.5 = 177.5, rounded to the even 178.
    const struct {
        int c, k, expected;
    } cases[] = {
        {10, 1, 11}, {10, 200, 210}, {100, 1, 101}, {100, 100, 178}, {100, 200, 255}, {255, 7, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(softChannel(c.c, 200, c.k), c.expected) << c.c << " k" << c.k;
        EXPECT_EQ(softTable(200, c.k)[std::size_t(c.c)], c.expected);
    }
    EXPECT_EQ(lightenedColour(platform::makeTColor(10, 100, 255), 200, 200), platform::makeTColor(210, 255, 255));
}

// Every frame of runs whose steps often land on a half (n = 2, 4, 10, 100),
// where halves go to the even neighbour, and of runs whose steps never do.
TEST(TransitionRules, BlendTableEqualsTheRuleForEveryPair)
{
    std::vector<std::pair<int, int>> frames{{1, 3}, {2, 3}, {3, 7}, {6, 7}, {13, 40}, {99, 200}, {1, 255}, {128, 255}};
    for (const int n : {1, 2, 4, 10, 100})
        for (int k = 1; k <= n; ++k)
            frames.emplace_back(k, n);
    for (const auto [k, n] : frames) {
        // One table serves all 65536 channel pairs of its frame.
        const BlendTable table(k, n);
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b)
                ASSERT_EQ(table(a, b), blendChannel(a, b, k, n)) << a << "->" << b << " " << k << "/" << n;
    }
}
