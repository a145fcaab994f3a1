/*
 * Checks that a list of frames is resized into numbered BMP files, even when the targets are the
 * very files still to be read. FrameResizer gets all sources and targets up front, resizeEntry()
 * then handles one index at a time and hands back the frame it loaded, and finish() closes the
 * run. Each frame has its own flat colour, which shows where it ended up.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "animation/resizeall.h"
#include "frames.h"
#include "platform/codecs/bmpcodec.h"

namespace {

// The flat colour that tells the frames apart, read off the corner the black
// band of the top row never reaches.
QRgb frameColour(const QImage& image)
{
    return image.pixel(image.width() - 1, image.height() - 1);
}

} // namespace

TEST(ResizeAll, TargetsAreNumberedFromZero)
{
    EXPECT_EQ(resizeTargets("/f/walk", 3), QStringList({"/f/walk000.bmp", "/f/walk001.bmp", "/f/walk002.bmp"}));
    // Each side is at least 10, so 3 by 0 becomes 10 by 10.
    EXPECT_EQ(resizedFrame(frames::frameImage(1), QSize(3, 0)).size(), QSize(10, 10));
    EXPECT_EQ(resizedFrame(frames::frameImage(1), QSize(80, 15)).size(), QSize(80, 15));
}

// Twelve frames written over themselves, in reverse list order, so most
// targets name frames still to be read.
TEST(ResizeAll, WritesIntoTheFolderItReadsWithoutLosingAFrameUnread)
{
    QTemporaryDir dir;
    QStringList sources = frames::writeFrames(dir.path(), "walk", 12);
    // Source i is now frame 11 - i, so entry 0 writes over walk000, which is not read until entry
    // 11.
    std::reverse(sources.begin(), sources.end());
    const QStringList targets = resizeTargets(dir.path() + "/walk", 12);
    {
        FrameResizer resizer(sources, targets, QSize(20, 16));
        for (int i = 0; i < 12; ++i) {
            QImage loaded;
            QString error;
            ASSERT_TRUE(resizer.resizeEntry(i, &loaded, &error)) << error.toStdString();
            // From entry 6 on, the source's name has already been used as a target; the loaded
            // frame must still be the original.
            EXPECT_EQ(frameColour(loaded), frameColour(frames::frameImage(11 - i))) << i;
        }
        // The scope ends the resizer's life before the files are checked, so the folder count
        // below also covers whatever its destructor leaves.
        EXPECT_TRUE(resizer.finish().isEmpty());
    }
    for (int i = 0; i < 12; ++i) {
        const QImage written = platform::readBmp(targets[i]);
        ASSERT_EQ(written.size(), QSize(20, 16)) << i;
        EXPECT_EQ(frameColour(written), frameColour(frames::frameImage(11 - i))) << i;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 12); // no temporary left behind
}

TEST(ResizeAll, AFrameThatFailsIsReportedAndTheOthersAreWritten)
{
    QTemporaryDir dir;
    QStringList sources = frames::writeFrames(dir.path(), "in", 3);
    // The missing file becomes entry 1 of 4, with good frames before and after it.
    sources.insert(1, dir.filePath("gone.bmp"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));
    const QStringList targets = resizeTargets(dir.path() + "/out/x", 4);
    FrameResizer resizer(sources, targets, QSize(12, 12));
    QStringList errors;
    for (int i = 0; i < 4; ++i) {
        QImage loaded;
        QString error;
        if (!resizer.resizeEntry(i, &loaded, &error))
            errors << error;
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("gone.bmp"));
    EXPECT_TRUE(QFile::exists(targets[0]));
    // The failed entry leaves a gap in the numbers: later frames keep their own targets and do not
    // move up. finish() has not been called, so these files were in place as soon as resizeEntry()
    // returned.
    EXPECT_FALSE(QFile::exists(targets[1]));
    EXPECT_TRUE(QFile::exists(targets[2]));
    EXPECT_TRUE(QFile::exists(targets[3]));
}
