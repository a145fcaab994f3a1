/*
 * Checks that FrameWriter gives the same files and the same failure report with three worker
 * threads as with none. Frames go in through write() in order and finish() reports the outcome, so
 * the files are inspected after it. Plain writeBmp, encodeBmp and stretchCopy calls supply the
 * expected results.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "filecontents.h"
#include "animation/framewriter.h"
#include "animation/transitionkind.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"
#include "platform/raster/stretchcopy.h"

namespace {

// The mask wraps each channel at 256, and shift makes pictures of equal size differ, so a frame
// stored under the wrong name shows up in its bytes.
QImage gradient(int w, int h, int shift)
{
    QImage image = platform::newBitmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + shift) & 255, (y * 5) & 255, (x + y + shift) & 255));
    return image;
}

// Three workers, or none: with no core free but the caller's, write() writes
// each frame itself.
std::unique_ptr<FrameWriter> writerWith(int workers)
{
    if (workers > 0)
        return std::make_unique<FrameWriter>(workers);
    // The thread setting is global, so it is held at 1 just while the writer is constructed and
    // set to 0 straight after.
    platform::setWorkerThreads(1);
    auto writer = std::make_unique<FrameWriter>();
    platform::setWorkerThreads(0);
    return writer;
}

} // namespace

TEST(FrameWriter, WritesTheBytesOfAOneByOneRun)
{
    for (int workers : {3, 0}) {
        QTemporaryDir together, oneByOne;
        auto kind = transition::makeKind(1, {gradient(61, 47, 0), gradient(61, 47, 90), 12, {}, {}});
        {
            const auto writer = writerWith(workers);
            for (int k = 1; k <= 12; ++k) {
                // The kind draws its next frame while earlier ones may still wait for a worker.
                // The bytes agree only if write() keeps the picture as it was at the time of the
                // call.
                kind->frame(k);
                const QString name = QStringLiteral("frame%1.bmp").arg(k - 1, 3, 10, QLatin1Char('0'));
                ASSERT_TRUE(writer->write(kind->work(), together.filePath(name)));
                ASSERT_TRUE(platform::writeBmp(kind->work(), oneByOne.filePath(name)));
            }
            ASSERT_TRUE(writer->finish());
        }
        // entryList sorts by name, so the two folders' lists can be compared directly.
        const QStringList names = QDir(oneByOne.path()).entryList(QDir::Files);
        ASSERT_EQ(names.size(), 12);
        EXPECT_EQ(QDir(together.path()).entryList(QDir::Files), names); // no temporaries left
        for (const QString& name : names)
            EXPECT_EQ(bytesAt(together.filePath(name)), bytesAt(oneByOne.filePath(name)))
                << name.toStdString() << ", " << workers << " workers";
    }
}

// Frames 0 and 1 are in place before frame 2 fails. Frames 3 and 5 must not appear and the old
// file at 4 must keep its content, even if a worker had already begun on them.
TEST(FrameWriter, AFailedFrameLeavesEveryLaterNameAsItWas)
{
    for (int workers : {3, 0}) {
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("frame002.bmp")); // its rename into place fails
        QFile old(dir.filePath("frame004.bmp"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old frame") == 9);
        old.close();
        const auto writer = writerWith(workers);
        for (int k = 0; k < 6; ++k) {
            const QString name = QStringLiteral("frame%1.bmp").arg(k, 3, 10, QLatin1Char('0'));
            // With workers the failure may come to light some calls later, so the loop can stop at
            // a different frame from run to run. The reported frame is 2 all the same.
            if (!writer->write(gradient(8, 8, k), dir.filePath(name)))
                break;
        }
        platform::CodecResult result;
        int failed = -1;
        EXPECT_FALSE(writer->finish(&result, &failed));
        EXPECT_EQ(failed, 2) << workers << " workers";
        EXPECT_EQ(result.status, platform::CodecStatus::CannotWrite);
        // Once it has failed, the writer takes no more frames.
        EXPECT_FALSE(writer->write(gradient(8, 8, 9), dir.filePath("frame009.bmp")));
        EXPECT_EQ(bytesAt(dir.filePath("frame001.bmp")), platform::encodeBmp(gradient(8, 8, 1)));
        EXPECT_EQ(bytesAt(dir.filePath("frame004.bmp")), QByteArray("old frame"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  (QStringList{"frame000.bmp", "frame001.bmp", "frame002.bmp", "frame004.bmp"})); // no temporaries
    }
}

// A work picture that has the target size already is saved as it is, not
// copied; any other is stretched onto a frame of the target size.
TEST(FrameWriter, TheTargetFrameIsTheWorkPictureItselfWhenItHasTheSize)
{
    const QImage work = gradient(30, 20, 3);
    for (const auto mode : {platform::StretchMode::BlackOnWhite, platform::StretchMode::ColorOnColor}) {
        // Equal constBits() addresses mean both images share one pixel buffer; constBits() does
        // not detach, so asking does not cause a copy.
        EXPECT_EQ(inbetween::targetFrame(work, work.size(), mode, nullptr).constBits(), work.constBits());
        FrameWriter writer(1);
        const QImage larger = inbetween::targetFrame(work, QSize(60, 40), mode, &writer);
        QImage stretched = platform::newBitmap(60, 40);
        platform::stretchCopy(stretched, stretched.rect(), work, work.rect(), platform::RasterOp::Copy, mode);
        EXPECT_EQ(larger, stretched);
    }
}
