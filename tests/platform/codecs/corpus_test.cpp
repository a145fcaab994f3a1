// The fuzzers' seed files: each is a valid picture of a layout the reader
// knows, written by another program, so each must decode; files kept from
// fuzzing runs (named "crash-..." or "oom-...") need only fail cleanly.
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifreader.h"
#include "platform/codecs/icoreader.h"
#include "platform/codecs/jpegcodec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

using namespace platform;

namespace {

// Runs the readers over whole folders of stored pictures, then compares some of those pictures
// with one another. replay passes each file's bytes to a callback that decodes them and returns
// the picture's size, so one loop serves readers with different result types. The second test
// opens named files itself and compares pixels.
const QString corpusRoot = QStringLiteral(QUILL_TEST_FIXTURES "/../../fuzz/corpus/");

void replay(const QString& reader, const std::function<QSize(const QByteArray&, CodecResult*)>& decode)
{
    const QDir dir(corpusRoot + reader);
    const QStringList names = dir.entryList(QDir::Files);
    // A missing folder also lists as empty, and without this the loop would pass having decoded
    // nothing.
    ASSERT_FALSE(names.isEmpty()) << reader.toStdString();
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CodecResult result;
        const QSize size = decode(file.readAll(), &result);
        // The decode has already run by this point, so these names skip only the check of its
        // result.
        if (name.startsWith("crash-") || name.startsWith("oom-") || name.startsWith("timeout-"))
            continue;
        EXPECT_TRUE(result.ok() && !size.isEmpty())
            << reader.toStdString() << "/" << name.toStdString() << ": " << result.message.toStdString();
    }
}

} // namespace

TEST(SeedCorpus, EveryReaderDecodesItsSeeds)
{
    replay("bmp", [](const QByteArray& d, CodecResult* r) { return decodeBmp(d, r).size(); });
    replay("ico", [](const QByteArray& d, CodecResult* r) { return decodeIco(d, r).size(); });
    replay("gif", [](const QByteArray& d, CodecResult* r) {
        const GifPicture p = decodeGif(d, r);
        // A GIF cut short can still give an ok result with the rows it has, so a missing row shows
        // only in this count.
        for (const GifFrame& f : p.frames)
            EXPECT_EQ(f.rowsDecoded(), f.rect.height());
        return p.picture().size();
    });
    for (int scale : {1, 2, 4, 8})
        for (bool grey : {false, true})
            for (bool palette : {false, true}) {
                // The last field is on for scale 2 alone, so both its values are met within the 16
                // passes over the folder.
                JpegDecodeOptions o{scale, grey, palette, scale == 2};
                replay("jpeg", [&](const QByteArray& d, CodecResult* r) { return decodeJpeg(d, o, r).size(); });
            }
}

TEST(SeedCorpus, LayoutsWrittenByAnotherProgramAgree)
{
    auto bmp = [](const char* name) {
        QFile f(corpusRoot + "bmp/" + name);
        return f.open(QIODevice::ReadOnly) ? decodeBmp(f.readAll()) : QImage();
    };
    const QImage reference = bmp("24bit.bmp");
    ASSERT_FALSE(reference.isNull());
    for (const char* name : {"os2.bmp", "32bit-v4.bmp", "32bit-v5.bmp"})
        EXPECT_EQ(bmp(name), reference) << name;
    const QImage rgb565 = bmp("565.bmp");
    ASSERT_EQ(rgb565.size(), reference.size());
    // Red has 5 bits in this layout, so its steps are about 8 apart: 100 is stored as 12 and comes
    // back as 96 when shifted.
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            EXPECT_LE(std::abs(qRed(rgb565.pixel(x, y)) - qRed(reference.pixel(x, y))), 8);
    EXPECT_EQ(bmp("rle8.bmp"), bmp("8bit.bmp"));

    QFile plain(corpusRoot + "gif/one-frame.gif"), interlaced(corpusRoot + "gif/interlaced.gif");
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly) && interlaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(decodeGif(plain.readAll()).picture(), decodeGif(interlaced.readAll()).picture());
}
