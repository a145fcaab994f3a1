/*
 * Checks that meminfo text gives total and load, and that a missing or zero total gives no status.
 */
#include <gtest/gtest.h>

#include "platform/memorystatus.h"

TEST(MemoryStatus, ReadsTotalAndLoadFromMeminfo)
{
    const auto status = platform::parseMeminfo("MemTotal:       16000000 kB\n"
                                               "MemFree:         1000000 kB\n"
                                               "MemAvailable:    4000000 kB\n");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->totalKb, 16000000);
    // Available memory counts, not free memory: (16000000 - 4000000) / 16000000 is 75%.
    EXPECT_EQ(status->loadPercent, 75);

    EXPECT_FALSE(platform::parseMeminfo("MemFree: 10 kB\n"));
    EXPECT_FALSE(platform::parseMeminfo("MemTotal: 0 kB\n"));
    EXPECT_FALSE(platform::parseMeminfo(""));
}
