#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../platform/codecs/codectestimages.h"
#include "browser/jpegdecodeahead.h"
#include "platform/codecs/jpegcodec.h"

namespace {

QByteArray written(const QString& path, int shift)
{
    const QByteArray data = platform::encodeJpeg(codectest::photoLike(320 + shift, 240), 90, false);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    return data;
}

platform::JpegDecodeOptions at(int scale, bool grayscale = false)
{
    platform::JpegDecodeOptions options;
    options.scale = scale;
    options.grayscale = grayscale;
    return options;
}

} // namespace

TEST(JpegDecodeAhead, HandsOverExactlyWhatTheDecoderDrawsForTheSameBytesAndOptionsOnce)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.jpg"), b = dir.filePath("b.jpg");
    const QByteArray dataA = written(a, 0), dataB = written(b, 8);

    JpegDecodeAhead ahead;
    ahead.start(a, at(1), QSize(160, 120)); // Speed halves it: drawn only so
    ahead.start(b, at(1));
    JpegDrawing drawn = ahead.take(dataA, at(1));
    EXPECT_EQ(drawn.options.scale, 2);
    EXPECT_EQ(drawn.picture, platform::decodeJpeg(dataA, at(2)));
    EXPECT_TRUE(ahead.take(dataA, at(1)).picture.isNull()); // each drawing is handed over once
    EXPECT_TRUE(ahead.take(dataB, at(1, true)).picture.isNull()); // other options
    EXPECT_TRUE(ahead.take(dataA + "x", at(1)).picture.isNull()); // other bytes than were read
    drawn = ahead.take(dataB, at(1)); // no Speed size was given for b
    EXPECT_EQ(drawn.options.scale, 1);
    EXPECT_EQ(drawn.picture, platform::decodeJpeg(dataB, at(1)));

    // Drawn as shown for a size the decoder cannot reduce to, and with the
    // other options shown with.
    const QString c = dir.filePath("c.jpg");
    const QByteArray dataC = written(c, 16);
    ahead.start(c, at(1, true), QSize(300, 200));
    drawn = ahead.take(dataC, at(1, true));
    EXPECT_EQ(drawn.options.scale, 1);
    EXPECT_EQ(drawn.picture, platform::decodeJpeg(dataC, at(1, true)));
    ahead.start(c, at(2, true), QSize(40, 30));
    drawn = ahead.take(dataC, at(2, true));
    EXPECT_EQ(drawn.options.scale, 8);
    EXPECT_EQ(drawn.picture, platform::decodeJpeg(dataC, at(8, true)));

    // Of the files started before, only the last stays; a damaged or missing
    // file leaves the caller to decode it and meet the damage itself.
    const QString bad = dir.filePath("bad.jpg");
    QFile damaged(bad);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(dataC.left(dataC.size() / 2));
    damaged.close();
    ahead.start(a, at(1));
    ahead.start(bad, at(1));
    ahead.start(dir.filePath("missing.jpg"), at(1));
    EXPECT_TRUE(ahead.take(dataA, at(1)).picture.isNull());
    EXPECT_TRUE(ahead.take(dataC.left(dataC.size() / 2), at(1)).picture.isNull());
}
