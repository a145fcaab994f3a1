/*
 * Runs the JPEG encoder and decoder against each other in memory, then the file functions in a
 * temporary directory. Pictures from photoLike are encoded and decoded with various options. As
 * the coding is lossy, a decoded picture is held to its source by a PSNR bound, while exact
 * equality is asked only between two results that must agree.
 */
#include "codectestimages.h"
#include "platform/codecs/jpegcodec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace platform;
using codectest::photoLike;
using codectest::psnr;

TEST(JpegCodec, RoundTripKeepsThePicture)
{
    const QImage source = photoLike(64, 48);
    for (bool progressive : {false, true}) {
        CodecResult result;
        const QByteArray bytes = encodeJpeg(source, 95, progressive, &result);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_EQ(isProgressiveJpeg(bytes), progressive);
        const QImage back = decodeJpeg(bytes, {}, &result);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(back.format(), QImage::Format_RGB32);
        EXPECT_GT(psnr(source, back), 33.0) << "progressive " << progressive;
    }
    // The progressive order changes how the picture arrives, not the picture.
    for (int scale : {1, 2}) {
        JpegDecodeOptions options;
        options.scale = scale;
        // Both files carry the same quantized coefficients at quality 95 and differ only in scan
        // order, so the pixels must match exactly, not just closely.
        EXPECT_TRUE(codectest::sameRgb(decodeJpeg(encodeJpeg(source, 95, true), options),
                                       decodeJpeg(encodeJpeg(source, 95, false), options)))
            << "scale " << scale;
    }
    EXPECT_FALSE(isProgressiveJpeg(QByteArray("not a jpeg")));
}

TEST(JpegCodec, ScaledDecodeGivesTheFraction)
{
    const QByteArray bytes = encodeJpeg(photoLike(1600, 1200), 75, false);
    // Both sides divide evenly by 8, so no case depends on rounding. Scale 3 is not an offered
    // fraction and gives the full size.
    const struct { int scale; QSize size; } cases[] = {
        {1, {1600, 1200}}, {2, {800, 600}}, {4, {400, 300}}, {8, {200, 150}}, {3, {1600, 1200}}};
    for (const auto& c : cases) {
        JpegDecodeOptions options;
        options.scale = c.scale;
        options.fastDct = c.scale == 4; // speed and quality both honour the scale
        EXPECT_EQ(decodeJpeg(bytes, options).size(), c.size) << "scale " << c.scale;
    }
}

TEST(JpegCodec, GreyscaleAndPaletteOptions)
{
    const QByteArray bytes = encodeJpeg(photoLike(120, 90), 90, true);
    JpegDecodeOptions grey;
    grey.grayscale = true;
    JpegDecodeOptions palette;
    palette.colors256 = true;
    JpegDecodeOptions fastPalette = palette;
    fastPalette.fastDct = true;

    const QImage g = decodeJpeg(bytes, grey);
    ASSERT_FALSE(g.isNull());
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const QRgb c = g.pixel(x, y);
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
        }

    for (const JpegDecodeOptions& o : {palette, fastPalette}) {
        const QImage p = decodeJpeg(bytes, o);
        // The palette limits the number of distinct colours, not the format: the image is still
        // 32-bit, so the colours have to be counted.
        ASSERT_EQ(p.format(), QImage::Format_RGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                colours.insert(p.pixel(x, y));
        EXPECT_LE(colours.size(), 256);
        // The reference is the full-colour decode of the same file, so the loss from encoding does
        // not count here. The fast palette is allowed a larger error.
        EXPECT_GT(psnr(decodeJpeg(bytes), p), o.fastDct ? 18.0 : 25.0) << "fast " << o.fastDct;
    }
}

TEST(JpegCodec, GreyFileStaysExactlyGreyInTwoHundredFiftySixColours)
{
    QFile file(QStringLiteral(QUILL_TEST_FIXTURES "/../../fuzz/corpus/jpeg/grey.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (bool fast : {false, true}) {
        JpegDecodeOptions trueColour, palette;
        // Both decodes use the same DCT, so only the palette step could make them differ. A grey
        // picture has at most 256 colours, so a palette can hold it without loss.
        trueColour.fastDct = palette.fastDct = fast;
        palette.colors256 = true;
        const QImage reference = decodeJpeg(bytes, trueColour);
        ASSERT_FALSE(reference.isNull());
        EXPECT_EQ(decodeJpeg(bytes, palette), reference) << "fast " << fast;
    }
}

TEST(JpegCodec, QualityIsClampedToTenThroughHundred)
{
    const QImage source = photoLike(40, 30);
    EXPECT_EQ(encodeJpeg(source, 0, false), encodeJpeg(source, 10, false));
    EXPECT_EQ(encodeJpeg(source, 250, false), encodeJpeg(source, 100, false));
    // Without this, an encoder that ignored the quality altogether would pass the two checks
    // above.
    EXPECT_LT(encodeJpeg(source, 10, false).size(), encodeJpeg(source, 100, false).size());
}

TEST(JpegCodec, WriteReplacesTheFileAndFailsCleanlyWhereItCannotWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.jpg");
    // The target exists beforehand, so the write has to replace a file and not merely create one.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    ASSERT_TRUE(writeJpeg(photoLike(32, 32), path, 100, true));
    EXPECT_EQ(readJpeg(path).size(), QSize(32, 32));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.jpg"}); // no temporary left

    CodecResult result;
    // The directory "missing" is never created, so the file cannot be opened there.
    EXPECT_FALSE(writeJpeg(photoLike(8, 8), dir.filePath("missing/page.jpg"), 90, true, &result));
    EXPECT_EQ(result.status, CodecStatus::CannotWrite);
}
