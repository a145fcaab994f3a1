/*
 * Checks the arithmetic behind a playback bar of 200 steps. reset() comes first, since it derives
 * the step from the length; advance() then moves the bar as positions arrive, while seekTo() and
 * restart() set bar and threshold anew. The seek and fast-forward limits are free functions that
 * share no state with the bar.
 */
#include <gtest/gtest.h>

#include "animation/mediaprogress.h"

TEST(MediaProgress, TheBarMovesOnAStepEachTimeThePositionPassesTheNextThreshold)
{
    MediaProgress progress;
    progress.reset(400);
    EXPECT_DOUBLE_EQ(progress.step(), 2);
    const struct {
        qint64 position;
        int bar;
    } ticks[] = {{0, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3},
                 {15, 7} /* a late tick catches up */, {15, 7},
                 // the first threshold is one step in, so the end reaches 199
                 {400, 199}};
    // The rows share one object, so their order matters. A threshold must be exceeded, not just
    // met: 2 leaves the bar at 0 and 3 moves it. At 15 the thresholds 8, 10, 12 and 14 fall
    // together, taking the bar from 3 to 7.
    for (const auto& tick : ticks) {
        progress.advance(tick.position);
        EXPECT_EQ(progress.bar(), tick.bar) << "at position " << tick.position;
    }
    // Seeking makes 390 itself the next threshold, with the bar at 195, so 400 passes 390 to 398
    // and adds the five steps still lacking.
    progress.seekTo(390);
    progress.advance(400);
    progress.advance(1000); // never past the bar's end
    EXPECT_EQ(progress.bar(), 200);
}

TEST(MediaProgress, ASeekOrAClickSetsThresholdAndBarFromThePosition)
{
    const struct {
        qint64 length;
        double click;
        qint64 position;
        int bar;
    } cases[] = {
        {400, 50, 100, 50},
        {400, 0, 0, 0},
        {400, 200, 400, 200},
        {2000, 35, 350, 35},
        {0, 50, 50, 50},   // no length: one step per millisecond
        {-10, 7, 7, 7},
        {100, 100, 50, 100}, // a step of half a millisecond
    };
    for (const auto& c : cases) {
        MediaProgress progress;
        progress.reset(c.length);
        const qint64 position = progress.positionAt(c.click);
        EXPECT_EQ(position, c.position) << "length " << c.length << ", click " << c.click;
        progress.seekTo(position);
        EXPECT_EQ(progress.bar(), c.bar) << "length " << c.length << ", click " << c.click;
        EXPECT_DOUBLE_EQ(progress.threshold(), double(position));
    }
}

TEST(MediaProgress, PlayingRaisesAStepBelowOneAndRestartingBeginsAtBarOne)
{
    MediaProgress progress;
    progress.reset(100);
    EXPECT_DOUBLE_EQ(progress.step(), 0.5);
    progress.raiseToOne();
    EXPECT_DOUBLE_EQ(progress.step(), 1);
    EXPECT_DOUBLE_EQ(progress.threshold(), 1);

    progress.reset(400);
    progress.advance(400);
    progress.restart();
    EXPECT_EQ(progress.bar(), 1);
    EXPECT_DOUBLE_EQ(progress.threshold(), 2);
}

TEST(MediaProgress, SeekAndFastForwardStayInsideTheFile)
{
    const struct {
        qint64 target, length;
        bool allowed;
    } seeks[] = {{0, 2000, false}, {2000, 2000, false}, {-5, 2000, false}, {2500, 2000, false},
                 {1, 2000, true},  {1999, 2000, true},  {1, 0, false}};
    for (const auto& s : seeks)
        EXPECT_EQ(seekAllowed(s.target, s.length), s.allowed) << s.target << " of " << s.length;

    EXPECT_EQ(fastForwardTarget(500, 2000), 700);
    // A jump is a tenth of the length, cut off at the end: 1900 + 200 gives 2000. A length of 9
    // has a whole tenth of 0, so the position stays.
    EXPECT_EQ(fastForwardTarget(1900, 2000), 2000);
    EXPECT_EQ(fastForwardTarget(0, 9), 0);
}
