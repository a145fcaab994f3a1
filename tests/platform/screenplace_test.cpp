/*
 * Checks where a panel of fixed size lands beside an anchor rectangle on a screen.
 */
#include <gtest/gtest.h>

#include "platform/screenplace.h"

TEST(PlaceBeside, RightWhereThereIsRoomElseLeftElseNowhere)
{
    const QRect screen(0, 0, 1600, 1000);
    const QSize tools(127, 388);
    // With the anchor at 873, its right edge is 1473, and 1473 + 127 = 1600 just fits; at 874 the
    // panel moves left, to 874 - 127 = 747. Too low, it rises to 1000 - 388 = 612.
    const struct {
        const char* what;
        QRect anchor;
        std::optional<QPoint> expected;
    } cases[] = {
        {"room on the right", {530, 220, 600, 590}, QPoint(1130, 220)},
        {"exactly room on the right", {873, 220, 600, 590}, QPoint(1473, 220)},
        {"right too tight, left free", {874, 220, 600, 590}, QPoint(747, 220)},
        {"exactly room on the left", {127, 20, 1400, 590}, QPoint(0, 20)},
        {"no room either side", {100, 20, 1450, 590}, std::nullopt},
        {"raised to stay on the screen", {530, 800, 600, 150}, QPoint(1130, 612)},
        {"never above the screen", {530, -30, 600, 590}, QPoint(1130, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::placeBeside(c.anchor, tools, screen), c.expected) << c.what;
}
