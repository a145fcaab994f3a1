/*
 * Checks writing and reading of BMP pictures, largely against bytes built by hand. Encoding is
 * compared byte for byte, and different stored layouts of one 3 by 2 picture must all decode to
 * the same pixels. Further tests cover replacing a file on disk, run-length data that leaves the
 * picture, and a bitmap in memory. Two rules run through the byte lists: rows are stored bottom
 * first unless the height is negative, and uncompressed rows are padded to a multiple of four
 * bytes.
 */
#include "bmpbuilder.h"
#include "codectestimages.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/dibdecoder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace platform;
using namespace codectest;

namespace {

const QRgb R = qRgb(255, 0, 0), G = qRgb(0, 255, 0), B = qRgb(0, 0, 255), W = qRgb(255, 255, 255),
           K = qRgb(0, 0, 0);

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// The top row first.
QImage picture(int width, const QList<QRgb>& pixels)
{
    // The height follows from the count: six pixels at width 3 make two rows. The count must be a
    // multiple of width, or the last pixels fall outside the image.
    QImage image(width, int(pixels.size()) / width, QImage::Format_RGB32);
    for (int i = 0; i < pixels.size(); ++i)
        image.setPixel(i % width, i / width, pixels[i]);
    return image;
}

} // namespace

TEST(BmpCodec, WriteThenReadGivesThePictureBack)
{
    QTemporaryDir dir;
    // Rows of 3, 9 and 99 bytes need 1, 3 and 1 bytes of padding.
    for (QSize size : {QSize(1, 1), QSize(3, 2), QSize(33, 17)}) {
        const QImage source = photoLike(size.width(), size.height());
        const QString path = dir.filePath("a.bmp");
        ASSERT_TRUE(writeBmp(source, path));
        CodecResult result;
        const QImage back = readBmp(path, &result);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_TRUE(sameRgb(back, source)) << size.width() << "x" << size.height();
    }
}

// Rows of 9 bytes padded to 12, written into a buffer that held other bytes:
// the file is the same as into a fresh one, header and padding cleared.
TEST(BmpCodec, WritesTheWholeFileIntoAUsedBuffer)
{
    const QImage source = picture(3, {R, G, B, W, K, R});
    QByteArray expected("BM");
    // File size 78 (54 of headers and two rows of 12), reserved, offset of the pixels, size of the
    // info header, width and height.
    for (std::uint32_t field : {54u + 24u, 0u, 54u, 40u, 3u, 2u})
        appendLe(expected, field, 4);
    appendLe(expected, 1, 2);
    appendLe(expected, 24, 2);
    // No compression, 24 bytes of pixels, the resolution in pixels per metre, and no colour table.
    for (std::uint32_t field : {0u, 24u, 3780u, 3780u, 0u, 0u})
        appendLe(expected, field, 4);
    expected += bytes({255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0}); // bottom row first, blue green red
    expected += bytes({0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0});
    // The file takes 78 bytes, so one buffer must shrink and the other grow. A byte left at 0xAB
    // shows up in the comparison.
    for (int size : {4096, 60}) {
        QByteArray used(size, char(0xAB));
        ASSERT_TRUE(encodeBmp(source, &used, nullptr));
        EXPECT_EQ(used, expected) << "a buffer of " << size;
    }
    EXPECT_EQ(encodeBmp(source), expected);
}

// Every stored layout of the same 3 x 2 picture: top row R G B, bottom row W K R.
TEST(BmpCodec, UnsyncedWriteStillReplacesThroughARename)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("frame000.bmp");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    // Hides the helper picture() inside this test.
    const QImage picture = photoLike(33, 17);
    // Both modes must leave the same bytes, no second file, and the same error for a folder that
    // does not exist.
    for (WriteDurability durability : {WriteDurability::Synced, WriteDurability::Unsynced}) {
        ASSERT_TRUE(writeBmp(picture, path, nullptr, durability));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), encodeBmp(picture));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"frame000.bmp"}); // no temporary left

        CodecResult result;
        EXPECT_FALSE(writeBmp(picture, dir.filePath("missing/frame.bmp"), &result, durability));
        EXPECT_EQ(result.status, CodecStatus::CannotWrite);
    }
}

TEST(BmpCodec, ReadsEveryCommonLayout)
{
    const QImage expected = picture(3, {R, G, B, W, K, R});
    // Indices 0 to 4 stand for black, red, green, blue and white, so the bottom row W K R is
    // stored as 4, 0, 1 and the top row as 1, 2, 3.
    const QList<QRgb> table{K, R, G, B, W};
    auto le16 = [](int v) { return bytes({v & 0xFF, v >> 8}); };
    auto le32 = [](std::uint32_t v) { QByteArray b; appendLe(b, v, 4); return b; };
    const QByteArray masks565 = le32(0xF800) + le32(0x07E0) + le32(0x001F);
    // Puts red, green and blue in bytes 1 to 3 and leaves the lowest byte unused, so a decoder
    // that ignored the masks would get other colours.
    const QByteArray masks32 = le32(0x0000FF00) + le32(0x00FF0000) + le32(0xFF000000);

    // Tables whose header gives no count are filled up to 16 or 256 entries. In 4-bit data each
    // byte holds two pixels: 0x40, 0x10 reads 4, 0, 1 and a spare nibble. The 9s in the 32-bit
    // rows are the fourth byte and must not affect the colour. In the 555 layout the channel value
    // 31 must widen to 255.
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"8-bit", bmpFile(infoHeader(3, 2, 8, 0, 5), colourTable(table),
                          bytes({4, 0, 1, 0, 1, 2, 3, 0}))},
        {"8-bit top-down", bmpFile(infoHeader(3, -2, 8, 0, 5), colourTable(table),
                                   bytes({1, 2, 3, 0, 4, 0, 1, 0}))},
        {"4-bit", bmpFile(infoHeader(3, 2, 4), colourTable(table + QList<QRgb>(11, K)),
                          bytes({0x40, 0x10, 0, 0, 0x12, 0x30, 0, 0}))},
        {"8-bit OS/2 core", bmpFile(coreHeader(3, 2, 8), colourTable(table + QList<QRgb>(251, K), 3),
                                    bytes({4, 0, 1, 0, 1, 2, 3, 0}))},
        {"24-bit", bmpFile(infoHeader(3, 2, 24), {},
                           bytes({255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0,
                                  0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}))},
        {"32-bit", bmpFile(infoHeader(3, 2, 32), {},
                           bytes({255, 255, 255, 9, 0, 0, 0, 9, 0, 0, 255, 9,
                                  0, 0, 255, 9, 0, 255, 0, 9, 255, 0, 0, 9}))},
        {"16-bit 555", bmpFile(infoHeader(3, 2, 16), {},
                               le16(0x7FFF) + le16(0) + le16(0x7C00) + le16(0)
                                   + le16(0x7C00) + le16(0x03E0) + le16(0x001F) + le16(0))},
        {"16-bit 565 bit fields", bmpFile(infoHeader(3, 2, 16, 3), masks565,
                                          le16(0xFFFF) + le16(0) + le16(0xF800) + le16(0)
                                              + le16(0xF800) + le16(0x07E0) + le16(0x001F) + le16(0))},
        {"32-bit bit fields", bmpFile(infoHeader(3, 2, 32, 3), masks32,
                                      le32(0xFFFFFF00) + le32(0) + le32(0x0000FF00)
                                          + le32(0x0000FF00) + le32(0x00FF0000) + le32(0xFF000000))},
        {"32-bit V5 bit fields",
         [&] {
             // This longer header holds the masks itself, at offset 40, so none are passed after
             // it.
             QByteArray h = infoHeader(3, 2, 32, 3, 0, 124);
             h.replace(40, 12, masks32);
             return bmpFile(h, {}, le32(0xFFFFFF00) + le32(0) + le32(0x0000FF00)
                                       + le32(0x0000FF00) + le32(0x00FF0000) + le32(0xFF000000));
         }()},
        // RLE8: the bottom row as a literal of three (padded to a word) and an
        // end of line; the top row as three runs and the end of the bitmap.
        {"RLE8", bmpFile(infoHeader(3, 2, 8, 1, 5), colourTable(table),
                         bytes({0, 3, 4, 0, 1, 0, 0, 0, 1, 1, 1, 2, 1, 3, 0, 1}))},
        // RLE4: literal of three nibbles for the bottom row, a run alternating
        // R G for two pixels and one B on top.
        {"RLE4", bmpFile(infoHeader(3, 2, 4, 2, 5), colourTable(table),
                         bytes({0, 3, 0x40, 0x10, 0, 0, 2, 0x12, 1, 0x33, 0, 1}))},
    };
    for (const auto& c : cases) {
        CodecResult result;
        const QImage image = decodeBmp(c.file, &result);
        EXPECT_TRUE(result.ok()) << c.name << ": " << result.message.toStdString();
        EXPECT_TRUE(sameRgb(image, expected)) << c.name;
    }
}

TEST(BmpCodec, RunLengthJumpsAndOverlongRunsStayInside)
{
    // A delta jump over the first pixels, a run far past the right edge, and a
    // jump below the last row: skipped pixels take colour 0, nothing spills.
    const QList<QRgb> table{W, R};
    // 0, 2, 2, 0 moves two to the right; 200, 1 paints x 2 and 3 of the bottom row and drops the
    // rest; 0, 0 goes up a row; 255, 1 fills it; 0, 2, 0, 9 jumps nine rows on. The data ends
    // without an end-of-bitmap code and must still count as success.
    const QByteArray file = bmpFile(infoHeader(4, 2, 8, 1, 2), colourTable(table),
                                    bytes({0, 2, 2, 0, 200, 1, 0, 0, 255, 1, 0, 2, 0, 9}));
    CodecResult result;
    const QImage image = decodeBmp(file, &result);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_TRUE(sameRgb(image, picture(4, {R, R, R, R, W, W, R, R})));
}

TEST(BmpCodec, PackedDibReadsFromMemory)
{
    // Starts at the info header, with no file header before it. The row of two pixels takes 6
    // bytes and 2 of padding.
    const QByteArray dib = infoHeader(2, 1, 24) + bytes({0, 0, 255, 255, 0, 0, 0, 0});
    CodecResult result;
    const QImage image = readDib(reinterpret_cast<const uchar*>(dib.constData()), size_t(dib.size()), &result);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_TRUE(sameRgb(image, picture(2, {R, B})));
}
