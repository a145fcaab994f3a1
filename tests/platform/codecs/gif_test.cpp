#include "addressspace.h"
#include "codectestimages.h"
#include "gifbuilder.h"
#include "platform/codecs/gifcomposer.h"
#include "platform/codecs/gifreader.h"
#include "platform/codecs/gifwriter.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <vector>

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

// Reads the GIF with 256 MB more address space than the process already has
// and exits with 0 when it gives a picture of that screen size storing next
// to nothing (an empty size: when it is refused).
[[noreturn]] void readWithLittleRoom(const QByteArray& bytes, QSize screen)
{
    allowOnlyMoreAddressSpace(std::uint64_t(256) << 20);
    const GifPicture picture = decodeGif(bytes);
    std::exit(picture.size == screen && picture.storedBytes() < 4096 ? 0 : 1);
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
    GifComposer composer(picture);
    const QImage screen = composer.frame(0);
    EXPECT_EQ(qAlpha(screen.pixel(0, 0)), 0);
    EXPECT_EQ(screen.pixel(1, 0), first.pixel(1, 0));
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

TEST(GifReader, CutFileKeepsTheFramesAndRowsReadBeforeTheCut)
{
    QFile original(QStringLiteral(QUILL_TEST_FIXTURES "/../../fuzz/corpus/gif/animated.gif"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    const GifPicture whole = decodeGif(bytes);
    ASSERT_EQ(whole.frames.size(), 3);
    const int width = whole.size.width();

    // The fixture is that file's first 1170 bytes: the cut falls in the second frame.
    CodecResult result;
    const GifPicture cut = readGif(testenv::fixture("codecs/cut-animated.gif"), &result);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    ASSERT_EQ(cut.frames.size(), 2);
    const int rows = cut.frames[1].rowsDecoded();
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, whole.frames[1].rect.height());
    GifComposer cutScreens(cut), wholeScreens(whole);
    const QImage firstScreen = wholeScreens.frame(0);
    EXPECT_EQ(cutScreens.frame(0), firstScreen);
    const QImage second = cutScreens.frame(1), wholeSecond = wholeScreens.frame(1);
    for (int y = 0; y < whole.size.height(); ++y) // rows not read show the frame beneath
        EXPECT_EQ(second.copy(0, y, width, 1), (y < rows ? wholeSecond : firstScreen).copy(0, y, width, 1))
            << "row " << y;

    // Without the last data block's terminator and the trailer nothing is lost.
    const GifPicture untrimmed = decodeGif(bytes.left(bytes.size() - 2));
    ASSERT_EQ(untrimmed.frames.size(), 3);
    EXPECT_EQ(GifComposer(untrimmed).frame(2), GifComposer(whole).frame(2));
}

TEST(GifReader, LongScreenAnimationIsStoredAsItsIndexesAndComposedWhenShown)
{
    const int width = 1280, height = 720, frames = 300;
    CodecResult result;
    const GifPicture picture = decodeGif(codectest::screenAnimation(width, height, frames), &result);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    ASSERT_EQ(picture.frames.size(), frames);
    // A byte a pixel and a little for each frame: a quarter of what the
    // frames would take composed.
    const std::int64_t indexes = std::int64_t(width) * height * frames;
    EXPECT_GE(picture.storedBytes(), indexes);
    EXPECT_LT(picture.storedBytes(), indexes + 2048 * frames);

    GifComposer composer(picture);
    for (int f : {299, 3}) { // forward, then a step back
        const QImage& screen = composer.frame(f);
        ASSERT_EQ(screen.size(), QSize(width, height));
        for (int y = 0; y < height; y += 37)
            for (int x = 0; x < width; x += 53)
                ASSERT_EQ(screen.pixel(x, y), codectest::animationColour(codectest::animationIndex(f, x, y)))
                    << "frame " << f << " at " << x << "," << y;
    }
}

TEST(GifReader, ALargeScreenTakesNoMemoryBeforeItIsShown)
{
    // 35 bytes: a 4096 x 4096 screen (64 MB at 32 bits a pixel) holding a 1 x 1 frame.
    const QByteArray tiny("GIF89a\x00\x10\x00\x10\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          35);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readWithLittleRoom(tiny, QSize(4096, 4096)), testing::ExitedWithCode(0), "");
}

bool sameFrames(const GifPicture& a, const GifPicture& b)
{
    if (a.size != b.size || a.loopCount != b.loopCount || a.frames.size() != b.frames.size())
        return false;
    for (qsizetype i = 0; i < a.frames.size(); ++i) {
        const GifFrame& x = a.frames[i];
        const GifFrame& y = b.frames[i];
        if (x.rect != y.rect || x.pixels != y.pixels || x.interlaced != y.interlaced || x.colours != y.colours
            || x.transparentIndex != y.transparentIndex || x.disposal != y.disposal || x.delayMs != y.delayMs)
            return false;
    }
    return true;
}

TEST(GifReader, FileTakenInPiecesReadsAsItsBytesDo)
{
    // Several times the reader's window, cut in its header, its colour table,
    // at and just past a window's end, in the middle and before the trailer.
    const QByteArray bytes = codectest::screenAnimation(640, 480, 40);
    ASSERT_GT(bytes.size(), 1 << 20);
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.gif");
    for (const qsizetype length :
         {bytes.size(), qsizetype(8), qsizetype(400), qsizetype(1) << 18, (qsizetype(1) << 18) + 1,
          bytes.size() / 2, bytes.size() - 1}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.left(length));
        file.close();
        CodecResult fromFile, fromBytes;
        const GifPicture read = readGif(path, &fromFile);
        const GifPicture decoded = decodeGif(bytes.left(length), &fromBytes);
        EXPECT_TRUE(sameFrames(read, decoded)) << "cut at " << length;
        EXPECT_EQ(fromFile.status, fromBytes.status) << "cut at " << length;
        EXPECT_EQ(fromFile.message, fromBytes.message) << "cut at " << length;
    }
    EXPECT_EQ(decodeGif(bytes).frames.size(), 40);
}

// A one-frame GIF of width x 1 whose picture data is the given LZW codes
// (minimum code size 2: clear 4, end 5, the first new code 6), written at the
// widths a decoder reads them.
QByteArray gifOfCodes(int width, const std::vector<int>& codes)
{
    QByteArray data;
    std::uint32_t bits = 0;
    int count = 0, codeWidth = 3, next = 6;
    bool afterClear = false;
    for (const int code : codes) {
        bits |= std::uint32_t(code) << count;
        count += codeWidth;
        for (; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
        if (code == 4) {
            codeWidth = 3;
            next = 6;
            afterClear = true;
        } else if (afterClear) {
            afterClear = false;
        } else if (++next >= (1 << codeWidth) && codeWidth < 12) {
            ++codeWidth;
        }
    }
    if (count > 0)
        data.append(char(bits & 0xFF));
    QByteArray file("GIF89a");
    file.append(char(width)).append('\0').append('\1').append('\0').append('\x81').append('\0').append('\0');
    for (int i = 0; i < 4; ++i)
        file.append(char(i * 60)).append(char(i * 60)).append(char(i * 60));
    file.append(",\0\0\0\0", 5).append(char(width)).append('\0').append('\1').append('\0').append('\0');
    file.append('\2');
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        file.append(char(block.size())).append(block);
    }
    return file.append('\0').append(';');
}

TEST(GifReader, RepeatedStringsAreCopiedWhereverTheyEnd)
{
    struct Case {
        const char* what;
        int width;
        std::vector<int> codes;
        QByteArray indexes;
    };
    std::vector<int> growingRun{4, 0};
    for (int code = 6; code < 6 + 40; ++code) // each code the run so far and one more pixel
        growingRun.push_back(code);
    QByteArray run(1 + 41 * 42 / 2 - 1, '\0');
    const std::vector<Case> cases{
        {"a table string cut at the frame's end", 3, {4, 1, 2, 6, 5}, QByteArray("\1\2\1", 3)},
        {"a string one past the table, whole", 3, {4, 1, 6, 5}, QByteArray("\1\1\1", 3)},
        {"a string one past the table, cut", 2, {4, 1, 6, 5}, QByteArray("\1\1", 2)},
        {"strings after a long copy", 7, {4, 1, 2, 3, 6, 7, 0, 5}, QByteArray("\1\2\3\1\2\2\3", 7)},
        {"a run that doubles itself forty times", 200, growingRun, run.left(200)},
    };
    for (const Case& c : cases) {
        CodecResult result;
        const GifPicture picture = decodeGif(gifOfCodes(c.width, c.codes), &result);
        ASSERT_EQ(picture.frames.size(), 1) << c.what;
        EXPECT_EQ(picture.frames[0].pixels, c.indexes) << c.what;
    }
}

TEST(GifReader, AHugeScreenForAFewBytesIsRefused)
{
    // 35 bytes: a 16384 x 16383 screen (nearly 1 GB at 32 bits a pixel) holding a 1 x 1 frame.
    const QByteArray tiny("GIF89a\x00\x40\xFF\x3F\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          35);
    CodecResult result;
    EXPECT_TRUE(decodeGif(tiny, &result).isNull());
    EXPECT_EQ(result.status, CodecStatus::TooLarge) << result.message.toStdString();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readWithLittleRoom(tiny, QSize()), testing::ExitedWithCode(0), "");
}

TEST(GifReader, FileWithoutColourTableShowsItsIndexesAsGreys)
{
    // A 2 x 1 frame of the indexes 0 and 200, with neither a global nor a local table.
    const QByteArray bytes("GIF89a\x02\x00\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x02\x00\x01\x00\x00"
                           "\x08\x05\x00\x01\x20\x0B\x08\x00;",
                           33);
    CodecResult result;
    const QImage image = decodeGif(bytes, &result).picture();
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(200, 200, 200));
}

TEST(GifComposer, AppliesEachFramesDisposalAndPlacement)
{
    // Colour indexes: 0 red, 1 green, 2 blue. Screens are written a row a
    // line, '.' where nothing shows.
    GifPicture picture;
    picture.size = QSize(4, 3);
    const QList<QRgb> table{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    auto frame = [&](QRect rect, const char* indexes, GifDisposal disposal, int transparent = -1) {
        GifFrame f;
        f.rect = rect;
        f.pixels = QByteArray(indexes);
        for (char& c : f.pixels)
            c = char(c - '0');
        f.colours = table;
        f.disposal = disposal;
        f.transparentIndex = transparent;
        picture.frames.append(f);
    };
    frame({0, 0, 4, 3}, "000000000000", GifDisposal::Keep);
    frame({1, 1, 2, 2}, "1111", GifDisposal::Background);
    frame({2, 0, 2, 1}, "12", GifDisposal::Previous, 1);  // its first pixel is transparent
    frame({3, 2, 3, 2}, "222222", GifDisposal::Keep);     // mostly off the screen
    const char* screens[] = {"RRRR RRRR RRRR", "RRRR RGGR RGGR", "RRRB R..R R..R", "RRRR R..R R..B"};

    auto drawn = [](const QImage& screen) {
        QString text;
        for (int y = 0; y < screen.height(); ++y) {
            if (y)
                text += ' ';
            for (int x = 0; x < screen.width(); ++x) {
                const QRgb c = screen.pixel(x, y);
                text += qAlpha(c) == 0 ? '.' : qRed(c) ? 'R' : qGreen(c) ? 'G' : 'B';
            }
        }
        return text;
    };
    GifComposer composer(picture);
    for (int f : {0, 1, 2, 3, 1})
        EXPECT_EQ(drawn(composer.frame(f)), screens[f]) << "frame " << f;

    // The four passes of an interlaced frame of ten rows.
    QList<int> rows;
    for (int r = 0; r < 10; ++r)
        rows.append(interlacedRow(r, 10));
    EXPECT_EQ(rows, (QList<int>{0, 8, 4, 2, 6, 1, 3, 5, 7, 9}));
}
