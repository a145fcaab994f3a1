// A small file that claims a huge picture is refused before the picture is
// allocated; plain pictures that compress well still decode.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <unistd.h>

#include "addressspace.h"
#include "hugeclaims.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/jpegcodec.h"

using namespace platform;
using codectest::jpegClaim;
using codectest::rle8Claim;
using codectest::uncompressedClaim;

namespace {

enum class Reader { Bmp, Jpeg };

CodecResult decode(Reader reader, const QByteArray& bytes)
{
    CodecResult result;
    const QImage image = reader == Reader::Bmp ? decodeBmp(bytes, &result) : decodeJpeg(bytes, {}, &result);
    if (!image.isNull())
        result = CodecResult::failure(CodecStatus::Ok, QStringLiteral("decoded"));
    return result;
}

// Decodes with 128 MB more address space than the process has, and exits
// with 0 when the file is refused with that status.
[[noreturn]] void decodeWithLittleRoom(Reader reader, const QByteArray& bytes, CodecStatus expected)
{
    allowOnlyMoreAddressSpace(std::uint64_t(128) << 20);
    const CodecResult result = decode(reader, bytes);
    std::exit(result.status == expected && !result.message.isEmpty() ? 0 : 1);
}

} // namespace

TEST(HugeClaims, SmallFilesClaimingHugePicturesAreRefusedBeforeAnyMemoryIsTaken)
{
    const struct {
        const char* name;
        Reader reader;
        QByteArray bytes;
        CodecStatus status;
    } cases[] = {
        {"1 KB RLE8 bitmap of 16000 x 16000", Reader::Bmp, rle8Claim(16000, 16000), CodecStatus::TooLarge},
        {"1 KB RLE8 bitmap of 65535 x 4096", Reader::Bmp, rle8Claim(65535, 4096), CodecStatus::TooLarge},
        {"1 KB JPEG of 16000 x 16000", Reader::Jpeg, jpegClaim(16000, 16000), CodecStatus::TooLarge},
        {"1 KB uncompressed bitmap of 16000 x 16000", Reader::Bmp, uncompressedClaim(16000, 16000),
         CodecStatus::Damaged},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : cases) {
        ASSERT_LT(c.bytes.size(), 1200) << c.name;
        QElapsedTimer clock;
        clock.start();
        const CodecResult result = decode(c.reader, c.bytes);
        EXPECT_LT(clock.elapsed(), 500) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.message.toStdString();
        if (c.status == CodecStatus::TooLarge)
            EXPECT_TRUE(result.message.contains("too large")) << result.message.toStdString();
        EXPECT_EXIT(decodeWithLittleRoom(c.reader, c.bytes, c.status), testing::ExitedWithCode(0), "") << c.name;
    }
}

TEST(HugeClaims, PicturesThatCompressWellStillDecode)
{
    // Up to 4096 x 4096 a picture is taken whatever its data: here a lone
    // end-of-bitmap code, all of it the first colour.
    QByteArray endOnly = codectest::bmpFile(codectest::infoHeader(4096, 4096, 8, 1, 2),
                                            codectest::colourTable({qRgb(0, 128, 0), qRgb(0, 0, 255)}),
                                            QByteArray("\x00\x01", 2));
    CodecResult result;
    QImage image = decodeBmp(endOnly, &result);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(image.size(), QSize(4096, 4096));
    EXPECT_EQ(image.pixel(4095, 0), qRgb(0, 128, 0));

    // Larger, every row written out in the longest runs a writer makes.
    const int width = 4200, height = 4200;
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255)
            rows.append(char(std::min(left, 255))).append('\x01');
        rows.append("\x00\x00", 2);
    }
    rows.append("\x00\x01", 2);
    image = decodeBmp(codectest::bmpFile(codectest::infoHeader(width, height, 8, 1, 2),
                                         codectest::colourTable({qRgb(0, 128, 0), qRgb(0, 0, 255)}), rows),
                      &result);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(image.pixel(width - 1, height - 1), qRgb(0, 0, 255));

    // A flat JPEG of that size, as the encoder writes it.
    QImage flat(width, height, QImage::Format_RGB32);
    flat.fill(qRgb(255, 255, 255));
    const QByteArray jpeg = encodeJpeg(flat, 75, false);
    ASSERT_TRUE(jpegClaimFitsData(jpeg, &result)) << jpeg.size();
    image = decodeJpeg(jpeg, {}, &result);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(image.size(), QSize(width, height));
}
