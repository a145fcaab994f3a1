/*
 * Checks the rules for editing a play list and for the text boxes and progress bars beside it. The
 * list functions take entries and their marks as two parallel sequences and return new ones, so
 * each call stands alone. The box functions turn typed text into a number within fixed bounds, and
 * the progress objects say how much to add to a bar before each entry.
 */
#include <gtest/gtest.h>

#include "animation/animboxes.h"
#include "animation/playlistops.h"

TEST(PlayListOps, MarkedAndLoopAppendTheSelectedFiles)
{
    const QStringList files = {"A", "B", "C", "D"};
    EXPECT_EQ(loopAppendix(files, {true, true, true, true}), QStringList({"A", "B", "C", "D", "D", "C", "B"}));
    // The way back leaves out index 0 of the list, not the first selected file. B at index 1
    // therefore comes twice here, while A alone, in the next line, comes once.
    EXPECT_EQ(loopAppendix(files, {false, true, false, true}), QStringList({"B", "D", "D", "B"}));
    EXPECT_EQ(loopAppendix(files, {true, false, false, false}), QStringList({"A"}));
    EXPECT_EQ(markedAppendix(files, {true, false, true, false}), QStringList({"A", "C"}));
    EXPECT_TRUE(loopAppendix(files, {false, false, false, false}).isEmpty());
}

TEST(PlayListOps, AppendedEntriesAndTheOneBeforeThemAreMarked)
{
    EXPECT_EQ(marksAfterAppend({}, 3), std::vector<bool>({true, true, true}));
    // The last old entry gets marked along with the two new ones, but only if something was
    // appended, as the case with 0 shows.
    EXPECT_EQ(marksAfterAppend({false}, 2), std::vector<bool>({true, true, true}));
    EXPECT_EQ(marksAfterAppend({false, false}, 1), std::vector<bool>({false, true, true}));
    EXPECT_EQ(marksAfterAppend({false, false}, 0), std::vector<bool>({false, false}));
}

TEST(PlayListOps, RemoveKeepsTheUnmarkedAndHalfKeepsEvenPositions)
{
    const QStringList five = {"0", "1", "2", "3", "4"};
    EXPECT_EQ(unmarkedEntries(five, {true, false, true, false, false}), QStringList({"1", "3", "4"}));
    EXPECT_TRUE(unmarkedEntries(five, std::vector<bool>(5, true)).isEmpty());
    EXPECT_EQ(unmarkedEntries(five, std::vector<bool>(5, false)), five);
    EXPECT_EQ(everyOtherEntry(five), QStringList({"0", "2", "4"}));
    EXPECT_EQ(everyOtherEntry({"0", "1", "2", "3"}), QStringList({"0", "2"}));
}

TEST(PlayListOps, PlayPositionSettlesOnTheNextMarkedEntry)
{
    const std::vector<bool> secondOnly = {false, true, false};
    const struct {
        int position;
        // From 2 no later entry is marked, and the position stays there without wrapping round.
        // Positions outside the list, 3 and -1, search from the start and settle on 1.
        int settled;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 1}, {-1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(settledPlayPosition(secondOnly, c.position), c.settled) << c.position;
    EXPECT_EQ(settledPlayPosition({false, false}, 0), 0); // nothing marked: stays
    EXPECT_EQ(settledPlayPosition({}, 0), -1);
}

TEST(AnimBoxes, DelayBoxClampsAndNonNumbersGiveTheLeast)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{"5000", 5000}, {"20000", 10000}, {"5", 5}, {"0", 2}, {"abc", 2}, {"12a", 2},
                 {"99999999999999", 10000}};
    for (const auto& c : cases)
        EXPECT_EQ(clampedDelayBox(c.text), c.value) << c.text;
}

TEST(AnimBoxes, RepeatCountReadsLeadingDigitsAndHoldsAtSixteenBits)
{
    const struct {
        const char* text;
        int count;
    } cases[] = {{"1", 1}, {"  12x3", 12}, {"", 0}, {"x5", 0}, {"65535", 65535}, {"65536", 65535},
                 {"131072", 65535}, {"99999999999999999999", 65535}};
    for (const auto& c : cases)
        EXPECT_EQ(gifRepeatCount(c.text), c.count) << c.text;
}

TEST(AnimBoxes, ProgressRulesOfTheGifMakerAndResizeAll)
{
    // Adds up what before() returns for each index in ascending order, giving the bar's value at
    // the end of a run.
    auto total = [](auto progress, int entries) {
        int bar = 0;
        for (int i = 0; i < entries; ++i)
            bar += progress.before(i);
        return bar;
    };
    EXPECT_EQ(total(TenthsProgress(100), 100), 90); // at 11, 21, ... 91
    // The four entries after the first add 10 each.
    EXPECT_EQ(total(TenthsProgress(5), 5), 40);     // a step of 0: every entry after the first
    EXPECT_EQ(total(ResizeProgress(1000), 1000), 99);
    // Index 9 is the first above 8.3 and adds 8; the next mark, about 16.7, lies beyond the last
    // index, 11.
    EXPECT_EQ(total(ResizeProgress(12), 12), 8);    // 100/12 rounded, once the index passes 8.3
}
