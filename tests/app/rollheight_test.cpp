/*
 * Checks two helpers against fixed numbers: the heights a window passes through as it rolls up or
 * down, and the name and extension that come of a typed name and a chosen file type.
 */
#include <gtest/gtest.h>

#include "app/rollheight.h"
#include "app/saveextension.h"

TEST(RollHeights, StepByTwentiesAndEndExactly)
{
    const QList<int> up = rollUpHeights(590);
    ASSERT_FALSE(up.isEmpty());
    EXPECT_EQ(up.first(), 580);
    EXPECT_EQ(up.last(), 84);
    EXPECT_EQ(up[up.size() - 2], 100);
    // The last step is left out: from 100 another 20 would pass the end, so it goes to 84, 16
    // less.
    for (int i = 1; i + 1 < up.size(); ++i)
        EXPECT_EQ(up[i - 1] - up[i], 20);

    EXPECT_TRUE(rollUpHeights(84).isEmpty());
    EXPECT_EQ(rollUpHeights(85), QList<int>{84});

    // Screen 768 high, window top 100: the target is 628.
    const QList<int> down = rollDownHeights(84, 100, 768);
    EXPECT_EQ(down.first(), 100);
    EXPECT_EQ(down.last(), 628);
    EXPECT_EQ(down[down.size() - 2], 620);
    // Starting at the target still gives one entry here, while rolling up from 84 gives none.
    EXPECT_EQ(rollDownHeights(628, 100, 768), QList<int>{628});
    EXPECT_TRUE(rollDownHeights(629, 100, 768).isEmpty());
}

TEST(ForceSaveExtension, TheChosenTypeWinsOverTheTypedName)
{
    // The dot in "dir.x/a" belongs to the folder, so ".jpg" is still added.
    const struct {
        const char* name;
        int filter;
        const char* forced;
        const char* extension;
    } cases[] = {
        {"a.bmp", 1, "a.bmp", ".BMP"},     {"a.jpg", 1, "a.jpg", ".JPG"},     {"a", 1, "a", ""},
        {"a.bmp", 2, "a.bmp.jpg", ".JPG"}, {"a.JPG", 2, "a.JPG", ".JPG"},     {"a.gif", 3, "a.gif", ".GIF"},
        {"a.jpg", 3, "a.jpg.gif", ".GIF"}, {"dir.x/a", 2, "dir.x/a.jpg", ".JPG"},
    };
    for (const auto& c : cases) {
        const ForcedSaveName forced = forceSaveExtension(QString::fromLatin1(c.name), c.filter);
        EXPECT_EQ(forced.name, c.forced) << c.name << " " << c.filter;
        EXPECT_EQ(forced.extension, c.extension) << c.name << " " << c.filter;
    }
}
