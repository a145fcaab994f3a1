// A small file that claims a huge picture is refused before the picture is
// allocated; plain pictures that compress well still decode.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>
#include <unistd.h>

#include "addressspace.h"
#include "hugeclaims.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/codecs/picturereader.h"
#include "metafile/metafilebuilder.h"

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

namespace {

// A GIF of 35 bytes: a screen of width x height, one frame of one pixel.
QByteArray gifScreenClaim(int width, int height)
{
    QByteArray gif("GIF89a");
    gif.append(char(width & 0xFF)).append(char(width >> 8)).append(char(height & 0xFF)).append(char(height >> 8));
    gif.append("\x80\x00\x00", 3);                          // a global table of two colours
    gif.append("\xFF\xFF\xFF\x00\x00\x00", 6);
    gif.append("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // a frame of 1 x 1
    gif.append("\x02\x02\x44\x01\x00", 5);                  // clear, pixel 0, end
    gif.append('\x3B');
    return gif;
}

// An RLE bitmap of width x height whose codes (a few runs and the end) are
// followed by padding up to fileBytes.
QByteArray paddedRunLengthClaim(int width, int height, bool four, int fileBytes)
{
    QByteArray runs;
    for (int i = 0; i < 64; ++i)
        runs.append("\xFF\x11", 2);
    runs.append("\x00\x01", 2);
    QByteArray file = codectest::bmpFile(codectest::infoHeader(width, height, four ? 4 : 8, four ? 2 : 1, 2),
                                         codectest::colourTable({qRgb(255, 255, 255), qRgb(0, 0, 255)}), runs);
    file.append(QByteArray(fileBytes - file.size(), '\0'));
    return file;
}

// An icon whose one entry is a PNG of width x height, all one colour.
QByteArray pngIcon(int width, int height)
{
    QImage plain(width, height, QImage::Format_Mono);
    plain.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    plain.save(&buffer, "PNG");
    QByteArray ico("\x00\x00\x01\x00\x01\x00", 6);
    ico.append("\x00\x00\x02\x00\x01\x00\x20\x00", 8);
    codectest::appendLe(ico, std::uint32_t(png.size()), 4);
    codectest::appendLe(ico, 22, 4);
    return ico + png;
}

// The file name in dir, holding bytes; empty when it could not be written.
QString writtenFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? path : QString();
}

// Reads path for a command that takes maxSide, with 64 MB more address
// space than the process has; exits 0 when the file is refused with the
// expected status in under 0.2 s of the processor's time, 2 for another
// status, 3 when it took longer.
[[noreturn]] void readWithLittleRoom(const QString& path, int maxSide, CodecStatus expected)
{
    allowOnlyMoreAddressSpace(std::uint64_t(64) << 20);
    const std::clock_t start = std::clock();
    const PictureFile file = readPicture(path, {}, maxSide);
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    if (file.result.status != expected || file.result.message.isEmpty())
        std::exit(2);
    std::exit(seconds < 0.2 ? 0 : 3);
}

} // namespace

// Small files that claim huge pictures cost neither time nor memory whichever
// command reads them: the screen of a GIF and the rows of a run-length bitmap
// are judged by the data they hold, padding aside, and a command's own limit
// (File > Open's 2500) refuses a larger picture of every kind from its header.
TEST(HugeClaims, EveryReaderRefusesFromTheHeaderWithinTheCommandsLimit)
{
    constexpr int kAny = kMaxImageSide;
    constexpr int kPage = 2500;
    const struct {
        const char* name;
        const char* file;
        QByteArray bytes;
        int maxSide;
        CodecStatus status;
    } cases[] = {
        {"35-byte GIF of a 16000 x 16000 screen", "screen.gif", gifScreenClaim(16000, 16000), kAny,
         CodecStatus::TooLarge},
        {"35-byte GIF of a 16000 x 16000 screen, for the page", "screen.gif", gifScreenClaim(16000, 16000), kPage,
         CodecStatus::OverLimit},
        {"RLE8 bitmap of 16000 x 16000 padded to 251 KB", "padded8.bmp",
         paddedRunLengthClaim(16000, 16000, false, 251 * 1024), kAny, CodecStatus::TooLarge},
        {"RLE8 bitmap of 16000 x 16000 padded to 251 KB, for the page", "padded8.bmp",
         paddedRunLengthClaim(16000, 16000, false, 251 * 1024), kPage, CodecStatus::TooLarge},
        {"RLE4 bitmap of 16000 x 16000 padded to 251 KB", "padded4.bmp",
         paddedRunLengthClaim(16000, 16000, true, 251 * 1024), kAny, CodecStatus::TooLarge},
        {"GIF of a 3000 x 3000 screen, for the page", "wide.gif", gifScreenClaim(3000, 3000), kPage,
         CodecStatus::OverLimit},
        {"RLE8 bitmap of 3000 x 2600, for the page", "wide8.bmp", paddedRunLengthClaim(3000, 2600, false, 4096),
         kPage, CodecStatus::OverLimit},
        {"24-bit bitmap of 2501 x 4, for the page", "wide24.bmp",
         codectest::bmpFile(codectest::infoHeader(2501, 4, 24), {}, QByteArray(7504 * 4, '\x40')), kPage,
         CodecStatus::OverLimit},
        {"JPEG of 3000 x 3000, for the page", "wide.jpg", codectest::jpegClaim(3000, 3000), kPage,
         CodecStatus::OverLimit},
        {"icon of a 3000 x 3000 PNG, for the page", "wide.ico", pngIcon(3000, 3000), kPage, CodecStatus::OverLimit},
        {"enhanced metafile of 3000 x 3000, for the page", "wide.emf",
         mftest::EmfBuilder(QSize(3000, 3000)).finish(), kPage, CodecStatus::OverLimit},
        {"enhanced metafile of 16000 x 16000, for the page", "huge.emf",
         mftest::EmfBuilder(QSize(16000, 16000)).finish(), kPage, CodecStatus::OverLimit},
        {"placeable metafile of 3000 x 3000, for the page", "wide.wmf",
         mftest::WmfBuilder(QRect(0, 0, 3000, 3000), 96).finish(), kPage, CodecStatus::OverLimit},
    };
    QTemporaryDir dir;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : cases) {
        const QString path = writtenFile(dir, c.file, c.bytes);
        ASSERT_FALSE(path.isEmpty()) << c.name;
        const PictureFile file = readPicture(path, {}, c.maxSide);
        EXPECT_EQ(file.result.status, c.status) << c.name << ": " << file.result.message.toStdString();
        if (c.status == CodecStatus::OverLimit)
            EXPECT_EQ(file.result.message, "The picture is larger than 2500 wide or high.") << c.name;
        EXPECT_EXIT(readWithLittleRoom(path, c.maxSide, c.status), testing::ExitedWithCode(0), "") << c.name;
    }
    EXPECT_EQ(gifScreenClaim(16000, 16000).size(), 35);
}

// The limit is the command's: the same pictures within it, or read for a
// command without one, still open.
TEST(HugeClaims, PicturesWithinTheCommandsLimitStillOpen)
{
    QTemporaryDir dir;
    const struct {
        const char* file;
        QByteArray bytes;
        int maxSide;
        QSize size;
    } cases[] = {
        {"edge.gif", gifScreenClaim(2500, 2500), 2500, QSize(2500, 2500)},
        {"wide.gif", gifScreenClaim(3000, 3000), kMaxImageSide, QSize(3000, 3000)},
        {"wide24.bmp", codectest::bmpFile(codectest::infoHeader(2501, 4, 24), {}, QByteArray(7504 * 4, '\x40')),
         kMaxImageSide, QSize(2501, 4)},
        {"edge.emf", mftest::EmfBuilder(QSize(2500, 20)).finish(), 2500, QSize(2500, 20)},
        {"wide.ico", pngIcon(3000, 30), kMaxImageSide, QSize(3000, 30)},
    };
    for (const auto& c : cases) {
        const QString path = writtenFile(dir, c.file, c.bytes);
        ASSERT_FALSE(path.isEmpty()) << c.file;
        const PictureFile file = readPicture(path, {}, c.maxSide);
        ASSERT_TRUE(file.ok()) << c.file << ": " << file.result.message.toStdString();
        EXPECT_EQ(file.isGif ? file.gif.size : file.bitmap.size(), c.size) << c.file;
    }
}
