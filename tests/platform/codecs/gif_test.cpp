#include "codectestimages.h"
#include "platform/codecs/gifreader.h"
#include "platform/codecs/gifwriter.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace platform;
using codectest::photoLike;
using codectest::psnr;
using codectest::sameRgb;

namespace {

QImage stripes(int width, int height, int colours)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = (x + y * width) % colours;
            image.setPixel(x, y, qRgb(i, 255 - i, (i * 7) & 0xFF));
        }
    return image;
}

} // namespace

TEST(GifWriter, OneFrameCarriesEndlessLoopAndOneHundredthDelay)
{
    const QByteArray bytes = encodeGif(stripes(10, 6, 5));
    ASSERT_TRUE(bytes.startsWith("GIF89a"));
    // The looping extension: "NETSCAPE2.0", then a 3-byte block 1, count 0.
    EXPECT_NE(bytes.indexOf(QByteArray("NETSCAPE2.0\x03\x01\x00\x00", 15)), -1);
    // The graphic control extension: 21 F9 04, flags, delay (low, high).
    const qsizetype gce = bytes.indexOf(QByteArray("\x21\xF9\x04", 3));
    ASSERT_NE(gce, -1);
    EXPECT_EQ(bytes[gce + 4], 1);
    EXPECT_EQ(bytes[gce + 5], 0);
    EXPECT_EQ(bytes[gce + 3] & 1, 0); // no transparent colour

    const GifPicture picture = decodeGif(bytes);
    EXPECT_EQ(picture.loopCount, 0);
    ASSERT_EQ(picture.frames.size(), 1);
    EXPECT_EQ(picture.frames[0].delayMs, 10);
}

TEST(GifWriter, FewColoursAreKeptExactlyManyAreReducedWell)
{
    for (int colours : {1, 2, 17, 256}) {
        const QImage source = stripes(37, 11, colours);
        EXPECT_TRUE(sameRgb(decodeGif(encodeGif(source)).picture(), source)) << colours << " colours";
    }
    const QImage photo = photoLike(160, 120);
    const QImage back = decodeGif(encodeGif(photo)).picture();
    EXPECT_GT(psnr(photo, back), 30.0);
}

TEST(GifWriter, AnimationKeepsFramesDelaysLoopCountAndTransparency)
{
    GifAnimationWriter writer;
    writer.begin();
    QImage first = stripes(20, 10, 3);
    first.setPixel(0, 0, qRgb(255, 255, 255));
    writer.addFrame(first, 20, qRgb(255, 255, 255), 5);
    writer.addFrame(stripes(30, 8, 300), 55, std::nullopt, 9); // a later loop count is ignored
    writer.addFrame(stripes(5, 15, 2), 1000);
    CodecResult result;
    const GifPicture picture = decodeGif(writer.end(&result));
    ASSERT_TRUE(result.ok()) << result.message.toStdString();

    EXPECT_EQ(picture.size, QSize(30, 15));
    EXPECT_EQ(picture.loopCount, 5);
    ASSERT_EQ(picture.frames.size(), 3);
    EXPECT_EQ(picture.frames[0].delayMs, 20);
    EXPECT_EQ(picture.frames[1].delayMs, 50); // 55 ms is stored as 5 hundredths
    EXPECT_EQ(picture.frames[2].delayMs, 1000);
    EXPECT_EQ(qAlpha(picture.frames[0].image.pixel(0, 0)), 0);
    EXPECT_EQ(picture.frames[0].image.pixel(1, 0), first.pixel(1, 0));
    EXPECT_EQ(picture.picture().pixel(0, 0), qRgb(255, 255, 255));

    GifAnimationWriter empty;
    empty.begin();
    EXPECT_TRUE(empty.end(&result).isEmpty());
    EXPECT_EQ(result.status, CodecStatus::CannotWrite);
}

TEST(GifReader, InterlacedFileMatchesItsRows)
{
    // 8 x 16, row y has the colour (16 * y, 255 - 16 * y, 0), written interlaced.
    const GifPicture picture = readGif(testenv::fixture("codecs/interlaced.gif"));
    ASSERT_FALSE(picture.isNull());
    const QImage image = picture.picture();
    ASSERT_EQ(image.size(), QSize(8, 16));
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(image.pixel(y % 8, y), qRgb(16 * y, 255 - 16 * y, 0)) << "row " << y;
}

TEST(GifWriter, WriteGifGoesToTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("one.gif");
    const QImage source = stripes(9, 9, 4);
    ASSERT_TRUE(writeGif(source, path));
    EXPECT_TRUE(sameRgb(readGif(path).picture(), source));
}
