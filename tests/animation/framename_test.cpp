/*
 * Checks the functions that take frame file names apart and put them together: a name such as
 * walk009.bmp is split into series and number, a path gives its folder and series, and a number
 * becomes padded text. Plain strings go in, so no files or windows are needed.
 */
#include <gtest/gtest.h>

#include "animation/framename.h"

// In a1.b2.bmp the first dot counts, giving "a" and 1. Eleven nines do not fit an int, so the
// series is still taken but the number stays untouched.
TEST(SplitFrameName, TakesTheDigitsEndingTheTextBeforeTheFirstDot)
{
    const struct {
        const char* name;
        const char* series;
        int number; // -1: left as it was
    } cases[] = {
        {"walk009.bmp", "walk", 9}, {"walk019.bmp", "walk", 19}, {"walk.bmp", "walk", -1},
        {"a1b", "a1b", -1},         {"123.bmp", "", 123},         {"a1.b2.bmp", "a", 1},
        {"walk009", "", -1},        {"w99999999999.bmp", "w", -1},
    };
    for (const auto& c : cases) {
        int number = -1;
        QString series;
        SplitFrameName(QString::fromLatin1(c.name), number, series);
        EXPECT_EQ(series, c.series) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
    }
}

TEST(SplitFramePath, GivesTheFolderWithItsSeparatorAndTheSeries)
{
    const FramePath windows = splitFramePath(QStringLiteral("C:\\Frames\\Bfly012.bmp"));
    EXPECT_EQ(windows.folder, "C:\\Frames\\");
    EXPECT_EQ(windows.series, "Bfly");
    const FramePath here = splitFramePath(QStringLiteral("/home/me/run07.bmp"));
    EXPECT_EQ(here.folder, "/home/me/");
    EXPECT_EQ(here.series, "run");
}

// Zeros go in front of the number's own text, sign included, so -3 gets the same two as 9 and
// becomes 00-3.
TEST(FrameNumberText, ThreeDigitsUpTo999AndMoreBeyond)
{
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, "000"}, {9, "009"}, {10, "010"}, {99, "099"}, {100, "100"},
                 {999, "999"}, {1000, "1000"}, {-3, "00-3"}};
    for (const auto& c : cases)
        EXPECT_EQ(frameNumberText(c.n), c.text) << c.n;
    // An empty series name leaves the number text and the extension alone.
    EXPECT_EQ(QString() + frameFileName(42), "042.bmp");
}
