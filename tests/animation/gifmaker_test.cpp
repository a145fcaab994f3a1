/*
 * Builds animated GIFs from lists of picture files and checks the result fields and, through
 * giflib, the written file. The cases cover unreadable entries, varying thread counts and a list
 * with nothing to show.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "animation/gifmaker.h"
#include "frames.h"
#include "platform/codecs/filebytes.h"

TEST(GifMaker, LeavesOutEntriesThatNameNoReadablePicture)
{
    QTemporaryDir dir;
    QStringList list = frames::writeFrames(dir.path(), "walk", 3);
    QFile junk(dir.filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("BM not a bitmap");
    junk.close();
    list.insert(1, dir.filePath("missing.bmp"));
    // The list now has seven entries: frames at 0, 2 and 3, and unusable ones at 1, 4, 5 and 6.
    list << junk.fileName() << "" << dir.path();

    int calls = 0;
    // The callback comes once per entry, in order, for skipped ones too.
    const AnimatedGif gif = makeAnimatedGif(list, 250, 7, [&](int i) { EXPECT_EQ(i, calls++); });
    EXPECT_EQ(calls, list.size());
    ASSERT_FALSE(gif.bytes.isEmpty()) << gif.error.toStdString();
    EXPECT_EQ(gif.frames, 3);
    EXPECT_EQ(gif.skipped, QStringList({list[1], list[4], list[5], list[6]}));
    EXPECT_EQ(gif.lastFrame.pixel(3, 10), frames::frameImage(2).pixel(3, 10));

    const QString path = dir.filePath("walk.gif");
    ASSERT_TRUE(platform::writeFileSafely(path, gif.bytes, nullptr));
    const frames::GifFacts facts = frames::readGifFacts(path);
    ASSERT_TRUE(facts.read);
    EXPECT_EQ(facts.images, 3);
    // GIF delays count hundredths of a second, so 250 ms becomes 25.
    EXPECT_EQ(facts.delays, QList<int>({25, 25, 25}));
    EXPECT_EQ(facts.loopCount, 7);
}

TEST(GifMaker, FileIsTheSameWhateverTheNumberOfThreads)
{
    QTemporaryDir dir;
    QStringList list = frames::writeFrames(dir.path(), "run", 9, 64, 48);
    list << list.mid(2, 4); // the same file twice is fine
    const AnimatedGif one = makeAnimatedGif(list, 100, 0, {}, 1);
    ASSERT_EQ(one.frames, list.size());
    // Threads may finish in any order, yet the bytes must match the single-threaded file.
    for (int threads : {2, 3, 8})
        EXPECT_EQ(makeAnimatedGif(list, 100, 0, {}, threads).bytes, one.bytes) << threads;
}

TEST(GifMaker, ListWithNoReadablePictureGivesNoFile)
{
    const AnimatedGif gif = makeAnimatedGif({"/no/such/file.bmp", ""}, 100, 0);
    EXPECT_TRUE(gif.bytes.isEmpty());
    EXPECT_EQ(gif.frames, 0);
    EXPECT_FALSE(gif.error.isEmpty());
}
