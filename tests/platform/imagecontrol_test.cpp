/*
 * Checks a control that shows still pictures and plays GIF animations, and a list box that keeps
 * its lines in a file. The animations are made in memory: frames go through the GIF writer and
 * back through the decoder, and the control plays the result while the test waits for a certain
 * pixel colour. The rules for repeating are tested without a clock, by stepping a playback object
 * by hand. Tests that need files make a temporary program folder of their own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "platform/codecs/gifreader.h"
#include "platform/codecs/gifwriter.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "testenv.h"

TEST(ImageControl, HoldsBitmapsInThePageFormatAndRefusesABadGif)
{
    platform::ImageControl control;
    // Starts in a 24-bit format on purpose, so the check below proves a conversion.
    QImage rgb888(3, 2, QImage::Format_RGB888);
    rgb888.fill(Qt::red);
    control.setBitmap(rgb888);
    EXPECT_EQ(control.bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(control.pictureKind(), platform::ImageControl::PictureKind::Bitmap);

    testenv::TempProgramFolder folder;
    QFile junk(folder.file("junk.gif"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The signature is right and the rest is not, so the load has to fail on what follows it.
    junk.write("GIF89a-not-really");
    junk.close();
    // A failed load must leave the earlier picture alone, both its kind and its pixels.
    EXPECT_FALSE(control.loadGif(folder.file("junk.gif")));
    EXPECT_EQ(control.pictureKind(), platform::ImageControl::PictureKind::Bitmap);
    EXPECT_EQ(control.bitmap().pixel(0, 0), qRgb(255, 0, 0));

    ASSERT_TRUE(control.loadGif(folder.file("bin/splash.gif")));
    EXPECT_EQ(control.pictureKind(), platform::ImageControl::PictureKind::Gif);
    EXPECT_FALSE(control.bitmap().isNull());
}

namespace {

// Four-pixel-square frames, each white (transparent) but for one pixel of its colour at (1, 1).
platform::GifPicture twoFrameGif(int loopCount)
{
    platform::GifAnimationWriter writer;
    writer.begin();
    for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
        QImage frame(4, 4, QImage::Format_RGB32);
        frame.fill(Qt::white);
        frame.setPixel(1, 1, colour);
        // White is passed as the transparent colour, so white in the control's picture comes from
        // the ground it paints on.
        writer.addFrame(frame, 20, qRgb(255, 255, 255), loopCount);
    }
    return platform::decodeGif(writer.end());
}

} // namespace

TEST(ImageControl, PlaysAGifPictureOnWhiteAndDropsItForABitmap)
{
    platform::ImageControl control;
    control.setGif(twoFrameGif(0));
    EXPECT_EQ(control.pictureKind(), platform::ImageControl::PictureKind::Gif);
    EXPECT_EQ(control.bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(control.bitmap().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(control.bitmap().pixel(1, 1), qRgb(255, 0, 0));
    // Blue shows that the frames advance, and red after it that an endless animation starts over.
    EXPECT_TRUE(testenv::waitUntil([&] { return control.bitmap().pixel(1, 1) == qRgb(0, 0, 255); }, 2000));
    EXPECT_TRUE(testenv::waitUntil([&] { return control.bitmap().pixel(1, 1) == qRgb(255, 0, 0); }, 2000));

    // Setting a bitmap ends the animation even when it is the frame now on show. The wait gives a
    // timer left running the chance to change the picture.
    control.setBitmap(control.bitmap());
    const QImage still = control.bitmap();
    QTest::qWait(150);
    EXPECT_EQ(control.bitmap(), still);
    control.setGif(platform::GifPicture());
    EXPECT_EQ(control.pictureKind(), platform::ImageControl::PictureKind::Empty);
}

TEST(ImageControl, PlaysAGifAsOftenAsItsLoopCountSays)
{
    // The frames a three-frame animation shows, cut off after thirteen.
    const struct {
        // The count gives the repeats after the first showing: 1 plays twice and 3 plays four
        // times. Zero never ends and -1 plays once. Four rounds of three frames are twelve, below
        // the limit of thirteen, so the limit cannot hide a missing stop.
        int loopCount;
        const char* shown;
    } cases[] = {{-1, "012"}, {1, "012012"}, {3, "012012012012"}, {0, "0120120120120"}};
    for (const auto& c : cases) {
        platform::GifPlayback playback(3, c.loopCount);
        // The first frame is on show before any step, so it is noted ahead of the loop.
        std::string shown = std::to_string(playback.frame());
        while (shown.size() < 13 && playback.advance())
            shown += std::to_string(playback.frame());
        EXPECT_EQ(shown, c.shown) << "loop count " << c.loopCount;
    }
    // A single frame has nothing to step to, even with endless repeats.
    EXPECT_FALSE(platform::GifPlayback(1, 0).advance());

    // Played twice, the animation rests on its last frame.
    platform::ImageControl control;
    control.setGif(twoFrameGif(1));
    EXPECT_TRUE(control.isPlaying());
    EXPECT_TRUE(testenv::waitUntil([&] { return !control.isPlaying(); }, 3000));
    EXPECT_EQ(control.bitmap().pixel(1, 1), qRgb(0, 0, 255));
}

TEST(LineListBox, SavesAndLoadsLinesAndKeepsItemsOnAFailedLoad)
{
    testenv::TempProgramFolder folder;
    platform::LineListBox box;
    box.addLine("first");
    // An empty line in the middle must survive the trip through the file.
    box.addLine("");
    box.addLine("third");
    ASSERT_TRUE(box.saveToFile(folder.file("lines.txt")));

    platform::LineListBox other;
    other.addLine("stays");
    // A failed load keeps the old items; the successful one after it replaces them, so "stays" is
    // gone from the final list.
    EXPECT_FALSE(other.loadFromFile(folder.file("missing.txt")));
    EXPECT_EQ(other.lines(), QStringList{"stays"});
    ASSERT_TRUE(other.loadFromFile(folder.file("lines.txt")));
    EXPECT_EQ(other.lines(), (QStringList{"first", "", "third"}));
    EXPECT_FALSE(box.saveToFile(folder.file("no/such/folder/x.txt")));
}
