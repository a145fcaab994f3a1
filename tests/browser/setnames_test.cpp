/*
 * Checks how files of a numbered series are named: the digits, the target path for each batch
 * entry, and which series names are acceptable. No file is touched, the functions work on strings
 * alone.
 */
#include <gtest/gtest.h>

#include "browser/setnames.h"

TEST(SetNames, DigitsGrowToFourFromOneHundred)
{
    // Numbers are padded to three digits up to 99. From 100 on a zero is put in front, so 99 is
    // followed by 0100.
    const struct {
        int n;
        const char* digits;
    } cases[] = {{0, "000"}, {5, "005"}, {10, "010"}, {99, "099"}, {100, "0100"}, {123, "0123"}};
    for (const auto& c : cases)
        EXPECT_EQ(setDigits(c.n), c.digits) << c.n;
}

TEST(SetNames, BatchTargetsNumberEveryEntryMissingOrNot)
{
    const QStringList three = {"/in/a.jpg", "/in/b.BMP", "/in/c.gif"};
    const struct {
        QStringList entries;
        QString series;
        int first;
        QStringList targets;
    } cases[] = {
        {three, "Frame", 1, {"/out/Frame001.jpg", "/out/Frame002.BMP", "/out/Frame003.gif"}},
        {three, "Frame", 99, {"/out/Frame099.jpg", "/out/Frame0100.BMP", "/out/Frame0101.gif"}},
        // The middle entry's file may be gone; c keeps number 3.
        {{"/in/a.jpg", "/in/missing.jpg", "/in/c.jpg"}, "S", 1, {"/out/S001.jpg", "/out/S002.jpg", "/out/S003.jpg"}},
        {three, "", 1, {"/out/a.jpg", "/out/b.BMP", "/out/c.gif"}},
        {{"/in/noext"}, "N", 7, {"/out/N007"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(batchMoveTargets(c.entries, "/out/", c.series, c.first), c.targets) << c.series.toStdString();
}

TEST(SetNames, NamesThatLeaveTheFolderAreRefused)
{
    // Either separator is refused on any platform. Dots are refused only when they are the whole
    // name, which is why "..x" passes below.
    for (const char* bad : {"../x", "a/b", "a\\b", ".", ".."})
        EXPECT_FALSE(safeSetName(bad)) << bad;
    for (const char* good : {"", "Frame", "..x", "sunset.jpg"})
        EXPECT_TRUE(safeSetName(good)) << good;
}
