/*
 * Covers the two ways of reducing a picture: Speed, where the JPEG decoder itself draws smaller,
 * and BestQuality, which writes a temporary JPEG and decodes that at a reduced scale. Scale choice
 * is tested first, then the pictures produced, then whole files. Where the decoder's scale does
 * not hit the wanted size, a stretch makes up the difference, so results always have to match that
 * size exactly. Failures must be reported through CodecResult.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "filecontents.h"
#include "../platform/codecs/codectestimages.h"
#include "browser/pictureedits.h"
#include "browser/pictureresize.h"
#include "platform/codecs/jpegcodec.h"

TEST(PictureResize, SpeedDecodesAtTheSmallestScaleStillAtLeastTheAskedSize)
{
    // Scaled sizes round up: half of 1601 is 801, which still covers 801, while half of 1600 is
    // 800 and does not. For 500 x 300 a quarter would be only 400 wide, so 2 is chosen. 8 is the
    // largest scale, even when 100 x 75 would allow more.
    const struct {
        QSize full, wanted;
        int scale;
    } cases[] = {
        {{1600, 1200}, {800, 600}, 2}, {{1600, 1200}, {801, 600}, 1}, {{1601, 1201}, {801, 601}, 2},
        {{1600, 1200}, {500, 300}, 2}, {{1600, 1200}, {400, 300}, 4}, {{1600, 1200}, {200, 150}, 8},
        {{1600, 1200}, {100, 75}, 8},  {{100, 100}, {200, 200}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(speedDecodeScale(c.full, c.wanted), c.scale) << c.wanted.width() << "x" << c.wanted.height();

    const QByteArray data = platform::encodeJpeg(codectest::photoLike(320, 240), 95, false);
    platform::JpegDecodeOptions halved;
    halved.scale = 2;
    EXPECT_TRUE(decoderCanReduce(data, {160, 120}, {}));
    // The picture was drawn at 160 x 120, and a quarter gives exactly the 80 x 60 asked for, so
    // there is still something to gain.
    EXPECT_TRUE(decoderCanReduce(data, {80, 60}, halved));
    // A quarter would give 80 x 60, less than the 100 x 70 wanted.
    EXPECT_FALSE(decoderCanReduce(data, {100, 70}, halved)); // already drawn as small as it may be
    EXPECT_FALSE(decoderCanReduce(data, {400, 300}, {}));
}

TEST(PictureResize, SpeedFromTheDecoderGivesTheStretchedPictureAtExactlyTheAskedSize)
{
    const QByteArray data = platform::encodeJpeg(codectest::photoLike(320, 240), 95, false);
    const QImage full = platform::decodeJpeg(data);
    platform::JpegDecodeOptions halved;
    halved.scale = 2;
    // 41 x 31 just misses the eighth, which is 40 x 30, and 319 x 239 leaves no room for any
    // reduction. The last case asks for more than the half-scale drawing of 160 x 120 holds.
    const struct {
        QSize wanted;
        platform::JpegDecodeOptions decode;
    } cases[] = {{{160, 120}, {}}, {{100, 60}, {}}, {{41, 31}, {}}, {{319, 239}, {}}, {{200, 150}, halved}};
    for (const auto& c : cases) {
        const QImage resized = speedResizedJpeg(data, c.wanted, c.decode);
        ASSERT_EQ(resized.size(), c.wanted);
        // The same picture as the plain stretch of the full drawing, not a
        // shifted or mangled one.
        EXPECT_GT(codectest::psnr(resized, stretchedPicture(full, c.wanted)), 30.0) << c.wanted.width();
    }
    platform::CodecResult result;
    // Data cut off in the middle must give a null picture with an error, not a partly drawn one.
    EXPECT_TRUE(speedResizedJpeg(data.left(data.size() / 2), {160, 120}, {}, &result).isNull());
    EXPECT_FALSE(result.ok());
}

TEST(PictureResize, BestQualityGivesWhatTheDecoderMakesOfAQuality100ProgressiveJpeg)
{
    QTemporaryDir folder;
    const QString temporary = folder.filePath("$TEMP$.JPG");
    const QImage picture = codectest::photoLike(320, 240);
    // The expected pictures are decoded from this same encoding, which is what the temporary file
    // should contain.
    const QByteArray detour = platform::encodeJpeg(picture, 100, true);
    // 320 / 107 and 240 / 80 both round to 3, which is no decoder scale, so that case is a plain
    // stretch. 150 x 115 rounds to 2: decoded at 160 x 120, then stretched to fit.
    const struct {
        QSize wanted;
        int scale; // 0: a plain stretch
    } cases[] = {{{160, 120}, 2}, {{80, 60}, 4}, {{40, 30}, 8}, {{107, 80}, 0}, {{150, 115}, 2}};
    for (const auto& c : cases) {
        // A file left by the previous case would spoil the check that a plain stretch writes none.
        QFile::remove(temporary);
        platform::CodecResult result;
        const QImage resized = resizedPicture(picture, c.wanted, Reduction::BestQuality, temporary, {}, &result);
        EXPECT_TRUE(result.ok());
        ASSERT_EQ(resized.size(), c.wanted);
        if (c.scale == 0) {
            EXPECT_TRUE(codectest::sameRgb(resized, stretchedPicture(picture, c.wanted)));
            EXPECT_FALSE(QFile::exists(temporary));
            continue;
        }
        platform::JpegDecodeOptions scaled;
        scaled.scale = c.scale;
        const QImage expected = platform::decodeJpeg(detour, scaled);
        EXPECT_TRUE(codectest::sameRgb(resized, stretchedPicture(expected, c.wanted))) << c.wanted.width();
        // The temporary file keeps the full 320 x 240, since the reduction happens only when it is
        // decoded.
        EXPECT_EQ(platform::jpegSize(bytesAt(temporary)), picture.size());
    }

    // A detour that cannot be written falls back to the stretch and says why.
    platform::CodecResult result;
    const QImage stretched =
        resizedPicture(picture, {160, 120}, Reduction::BestQuality, folder.filePath("none/$TEMP$.JPG"), {}, &result);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(codectest::sameRgb(stretched, stretchedPicture(picture, {160, 120})));
}

TEST(PictureResize, AFileIsSavedProgressiveAtTheAskedSizeOrLeftAsItWas)
{
    QTemporaryDir folder;
    const QString source = folder.filePath("photo.jpg"), target = folder.filePath("small.jpg");
    const QString temporary = folder.filePath("$TEMP$.JPG");
    ASSERT_TRUE(platform::writeJpeg(codectest::photoLike(320, 240), source, 92, false));
    // The second round saves over the first one's target, so an existing file may be replaced when
    // the resize succeeds.
    for (const Reduction reduction : {Reduction::Speed, Reduction::BestQuality}) {
        ASSERT_TRUE(resizeJpegFile(source, target, {160, 120}, reduction, 90, temporary, {}));
        const QByteArray written = bytesAt(target);
        EXPECT_EQ(platform::jpegSize(written), QSize(160, 120));
        EXPECT_TRUE(platform::isProgressiveJpeg(written));
    }

    // These bytes of the last good result are the reference for every failing call below.
    const QByteArray before = bytesAt(target);
    QFile damaged(folder.filePath("damaged.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Only the first 500 bytes are kept, so the file exists and starts like a JPEG but cannot be
    // decoded whole. It is closed before use so that the data is on disk.
    damaged.write(bytesAt(source).left(500));
    damaged.close();
    for (const QString& bad : {folder.filePath("missing.jpg"), damaged.fileName()})
        for (const Reduction reduction : {Reduction::Speed, Reduction::BestQuality}) {
            platform::CodecResult result;
            EXPECT_FALSE(resizeJpegFile(bad, target, {160, 120}, reduction, 90, temporary, {}, &result));
            EXPECT_FALSE(result.ok());
            EXPECT_EQ(bytesAt(target), before);
        }
}
