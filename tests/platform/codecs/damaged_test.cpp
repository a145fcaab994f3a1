// Every reader is handed damaged files; each must fail with an empty picture.
#include "bmpbuilder.h"
#include "codectestimages.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifreader.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/icoreader.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/codecs/picturereader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace platform;
using namespace codectest;

namespace {

// Feeds the readers bytes broken in one known way at a time and checks for a null picture, the
// status Damaged and a message. Sound files are encoded in memory, then cut short or patched at
// fixed offsets; other cases are put together from hand-made headers. Each case carries a Kind, by
// which decodesToNothing picks the decoder. The last two tests go through readPicture instead,
// with paths in a temporary folder, and check how it chooses a reader and reports what it cannot
// read.
enum class Kind { Bmp, Jpeg, Gif, Ico };

bool decodesToNothing(Kind kind, const QByteArray& data, CodecResult* result)
{
    switch (kind) {
    case Kind::Bmp: return decodeBmp(data, result).isNull();
    case Kind::Jpeg: return decodeJpeg(data, {}, result).isNull();
    case Kind::Gif: return decodeGif(data, result).isNull();
    case Kind::Ico: return decodeIco(data, result).isNull();
    }
    // Reached only by a value outside the enum; false then fails the caller's check.
    return false;
}

// Works on its own copy, so one sound file can serve many cases. Bytes are overwritten and never
// inserted, which keeps every later offset in place; the range from at must lie inside the data.
// The values are ints so that bytes above 127 can be listed without a cast, and only their low 8
// bits are kept.
QByteArray patched(QByteArray data, qsizetype at, std::initializer_list<int> values)
{
    for (int v : values)
        data[at++] = char(v);
    return data;
}

// A baseline JPEG whose frame header (after SOI and the tables) is rewritten.
QByteArray jpegWithSize(int width, int height)
{
    // Baseline matters here: a progressive file marks its frame header with FF C2, and the search
    // below would not find it.
    QByteArray jpeg = encodeJpeg(photoLike(16, 16), 50, false);
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    // The marker, the segment length and the sample precision take 2 + 2 + 1 bytes, so the height
    // starts at 5 and the width follows, both high byte first: 65000 is written as FD E8.
    return patched(jpeg, sof + 5, {height >> 8, height & 0xFF, width >> 8, width & 0xFF});
}

// The 6-byte header and the single 16-byte entry end at byte 22, so an offset of 22 points at the
// first of the 64 zero bytes and the whole file has 86. Cases patch from 22 on to give the entry
// some content.
QByteArray icoWithEntry(std::uint32_t length, std::uint32_t offset)
{
    QByteArray ico;
    appendLe(ico, 0, 2);
    appendLe(ico, 1, 2);
    appendLe(ico, 1, 2);
    ico.append(QByteArray("\x10\x10\x00\x00\x01\x00\x20\x00", 8));
    appendLe(ico, length, 4);
    appendLe(ico, offset, 4);
    return ico + QByteArray(64, '\0');
}

} // namespace

TEST(DamagedPictures, EveryReaderFailsCleanly)
{
    const QByteArray bmp = encodeBmp(photoLike(20, 10));
    const QByteArray jpeg = encodeJpeg(photoLike(64, 64), 80, false);
    const QByteArray progressive = encodeJpeg(photoLike(64, 64), 80, true);
    const QByteArray gif = encodeGif(photoLike(20, 10));
    const QByteArray table = colourTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});

    // The BMP offsets count the 14-byte file header first: 14 is the info header's size field, 18
    // the width, 22 the height and 28 the bits a pixel, all low byte first, so A0 86 01 00 is
    // 100000. In a GIF the screen's width and height start at 6. Byte strings with zeros inside
    // need their explicit length, or they would end at the first zero. The RLE8 literal announces
    // 0x40 = 64 pixels and supplies one.
    const struct {
        const char* name;
        Kind kind;
        QByteArray data;
    } cases[] = {
        {"empty bmp", Kind::Bmp, {}},
        {"bmp cut in the header", Kind::Bmp, bmp.left(30)},
        {"bmp cut in the pixels", Kind::Bmp, bmp.left(bmp.size() - 7)},
        {"bmp of 100000 x 100000", Kind::Bmp, patched(bmp, 18, {0xA0, 0x86, 0x01, 0, 0xA0, 0x86, 0x01, 0})},
        {"bmp of 30000 x 30000 (3.6 GB)", Kind::Bmp, patched(bmp, 18, {0x30, 0x75, 0, 0, 0x30, 0x75, 0, 0})},
        {"bmp of -2147483648 rows", Kind::Bmp, patched(bmp, 22, {0, 0, 0, 0x80})},
        {"bmp of 0 bits a pixel", Kind::Bmp, patched(bmp, 28, {0, 0})},
        {"bmp header size 2 GB", Kind::Bmp, patched(bmp, 14, {0, 0, 0, 0x80})},
        {"bmp with zero palette", Kind::Bmp, bmpFile(infoHeader(4, 1, 8), {}, QByteArray(4, '\0'))},
        {"bmp RLE8 literal past the end", Kind::Bmp,
         bmpFile(infoHeader(4, 2, 8, 1, 2), table, QByteArray("\x00\x40\x01", 3))},
        {"bmp RLE4 without end of bitmap", Kind::Bmp,
         bmpFile(infoHeader(4, 2, 4, 2, 2), table, QByteArray("\x04\x01\x00\x00", 4))},
        {"bmp RLE stored top-down", Kind::Bmp,
         bmpFile(infoHeader(4, -2, 8, 1, 2), table, QByteArray("\x00\x01", 2))},
        {"bmp with PNG compression", Kind::Bmp, bmpFile(infoHeader(4, 1, 24, 5), {}, QByteArray(12, '\0'))},
        {"empty jpeg", Kind::Jpeg, {}},
        {"jpeg cut in the header", Kind::Jpeg, jpeg.left(100)},
        {"jpeg cut in the scan", Kind::Jpeg, jpeg.left(jpeg.size() * 2 / 3)},
        {"progressive jpeg cut", Kind::Jpeg, progressive.left(progressive.size() / 2)},
        {"jpeg of 65000 x 65000", Kind::Jpeg, jpegWithSize(65000, 65000)},
        {"jpeg of 0 x 16", Kind::Jpeg, jpegWithSize(0, 16)},
        {"empty gif", Kind::Gif, {}},
        {"gif cut in the screen", Kind::Gif, gif.left(8)},
        // Past the frame's control extension, descriptor and 256-entry table,
        // a few bytes of picture data: not one row.
        {"gif cut before its first row", Kind::Gif,
         gif.left(gif.indexOf(QByteArray("\x21\xF9\x04", 3)) + 8 + 10 + 768 + 6)},
        {"gif screen 0 x 0", Kind::Gif, patched(gif, 6, {0, 0, 0, 0})},
        {"gif screen 65535 x 65535", Kind::Gif, patched(gif, 6, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"gif whose data ends before its first row", Kind::Gif,
         QByteArray("GIF89a\x02\x00\x02\x00\x00\x00\x00,\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x02\x44\x01\x00;",
                    29)},
        {"gif of an unknown record", Kind::Gif, gif.left(13) + QByteArray("!\xF9\x04\x00\x00\x00\x00\x00\x07", 9)},
        {"ico without entries", Kind::Ico, QByteArray("\x00\x00\x01\x00\x00\x00", 6)},
        {"ico entry past the file", Kind::Ico, icoWithEntry(40, 0x7FFFFFF0)},
        {"ico entry longer than the file", Kind::Ico, icoWithEntry(0xFFFFFFFF, 22)},
        {"ico entry of zeros", Kind::Ico, icoWithEntry(64, 22)},
        {"ico of a damaged PNG", Kind::Ico,
         patched(icoWithEntry(64, 22), 22, {0x89, 'P', 'N', 'G', 13, 10, 26, 10})},
        {"ico PNG chunk longer than the entry", Kind::Ico,
         patched(icoWithEntry(64, 22), 22,
                 {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0x7F, 0xFF, 0xFF, 0xFF, 'I', 'H', 'D', 'R'})},
    };
    for (const auto& c : cases) {
        // A fresh result for each case keeps an earlier status or message from satisfying the
        // checks.
        CodecResult result;
        EXPECT_TRUE(decodesToNothing(c.kind, c.data, &result)) << c.name;
        EXPECT_EQ(result.status, CodecStatus::Damaged) << c.name;
        EXPECT_FALSE(result.message.isEmpty()) << c.name;
        if (c.kind == Kind::Gif)
            EXPECT_TRUE(result.message.contains("damaged")) << c.name << ": " << result.message.toStdString();
    }
}

TEST(DamagedPictures, ReadPictureTellsMissingFilesAndUnknownKindsApart)
{
    QTemporaryDir dir;
    // None of these files exist. The png and the name without extension must still give
    // Unsupported, so the kind has to be judged before the file is opened; missing.WMF asks the
    // same of a capital extension as of a small one.
    const struct {
        const char* name;
        CodecStatus status;
    } cases[] = {
        {"missing.jpg", CodecStatus::CannotOpen},
        {"missing.gif", CodecStatus::CannotOpen},
        {"picture.png", CodecStatus::Unsupported},
        {"missing.emf", CodecStatus::CannotOpen},
        {"missing.WMF", CodecStatus::CannotOpen},
        {"noextension", CodecStatus::Unsupported},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readPicture(dir.filePath(c.name)).result.status, c.status) << c.name;
}

TEST(DamagedPictures, ReadPicturePicksTheReaderByExtension)
{
    QTemporaryDir dir;
    const QImage source = photoLike(16, 8);
    const QByteArray jpeg = encodeJpeg(source, 90, true);
    for (const char* name : {"a.JPEG", "b.jpg", "c.Jpg"}) {
        // The file closes at the end of each pass, which flushes the bytes before readPicture
        // opens the same path.
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpeg);
    }
    ASSERT_TRUE(writeGif(source, dir.filePath("d.gif")));
    ASSERT_TRUE(writeBmp(source, dir.filePath("e.BMP")));
    for (const char* name : {"a.JPEG", "b.jpg", "c.Jpg", "e.BMP"}) {
        const PictureFile file = readPicture(dir.filePath(name));
        // Only the size is compared, since JPEG does not keep exact pixels.
        EXPECT_TRUE(file.ok() && !file.isGif && file.bitmap.size() == source.size()) << name;
    }
    const PictureFile gif = readPicture(dir.filePath("d.gif"));
    // A GIF arrives in the gif member rather than in bitmap, so it is checked apart from the
    // others.
    EXPECT_TRUE(gif.ok() && gif.isGif && gif.gif.size == source.size());
    // A JPEG's content under a .bmp name is damage, not a crash.
    QFile::copy(dir.filePath("a.JPEG"), dir.filePath("f.bmp"));
    EXPECT_EQ(readPicture(dir.filePath("f.bmp")).result.status, CodecStatus::Damaged);
}
