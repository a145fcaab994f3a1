/*
 * Writes small JPEG, BMP and GIF files to a temporary directory and loads them through
 * PictureBuffer::read. The tests compare the size, pixel format and status that come back, for
 * good files and for ones that must fail.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/picturebuffer.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"
#include "testpictures.h"

namespace {

// GoogleTest builds a new fixture for each test, so files added by one test are not seen by
// another, and QTemporaryDir removes the directory when the fixture is destroyed.
class PictureBufferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without its sample files.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(platform::writeJpeg(filled(64, 48, qRgb(200, 40, 40)), file("p.jpg"), 90, false));
        ASSERT_TRUE(platform::writeBmp(filled(64, 48, qRgb(40, 200, 40)), file("p.bmp")));
        ASSERT_TRUE(platform::writeGif(filled(24, 16, qRgb(0, 0, 255)), file("p.gif")));
    }
    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PictureBufferTest, ReadsAJpegAtTheScaleAskedAndOtherKindsWhole)
{
    // For a JPEG, index n from 0 to 3 divides each side by 2 to the power n: index 2 turns 64 x 48
    // into 16 x 12. BMP and GIF ignore the index.
    const struct {
        const char* file;
        int scaleIndex;
        QSize size;
    } cases[] = {
        {"p.jpg", 0, {64, 48}}, {"p.jpg", 1, {32, 24}}, {"p.jpg", 2, {16, 12}}, {"p.jpg", 3, {8, 6}},
        {"p.jpg", -1, {64, 48}}, {"p.jpg", 4, {64, 48}}, // outside the list: full scale
        {"p.bmp", 2, {64, 48}}, {"p.gif", 3, {24, 16}},
    };
    for (const auto& c : cases) {
        const PictureBuffer::Picture picture = PictureBuffer::read(file(c.file), c.scaleIndex);
        ASSERT_TRUE(picture.ok()) << c.file << " " << c.scaleIndex;
        EXPECT_EQ(picture.bitmap.size(), c.size) << c.file << " " << c.scaleIndex;
        EXPECT_EQ(picture.bitmap.format(), QImage::Format_RGB32) << c.file;
    }
    EXPECT_EQ(PictureBuffer::read(file("p.gif"), 0).bitmap.pixel(3, 3), qRgb(0, 0, 255));
}

TEST_F(PictureBufferTest, AFileThatCannotGiveAPictureGivesNoneAndSaysWhy)
{
    QFile damaged(file("damaged.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    QFile whole(file("p.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    damaged.write(whole.read(whole.size() / 2));
    // Closing flushes the buffered half of the JPEG to disk before read opens it.
    damaged.close();
    // The content is still a valid BMP, so the Unsupported status expected below comes from the
    // file's name.
    ASSERT_TRUE(QFile::copy(file("p.bmp"), file("p.png")));

    const struct {
        const char* file;
        int maxSide;
        platform::CodecStatus status;
    } cases[] = {
        {"damaged.jpg", platform::kMaxImageSide, platform::CodecStatus::Damaged},
        {"p.png", platform::kMaxImageSide, platform::CodecStatus::Unsupported},
        {"missing.bmp", platform::kMaxImageSide, platform::CodecStatus::CannotOpen},
        {"p.jpg", 20, platform::CodecStatus::OverLimit},
    };
    for (const auto& c : cases) {
        const PictureBuffer::Picture picture = PictureBuffer::read(file(c.file), 0, c.maxSide);
        EXPECT_FALSE(picture.ok()) << c.file;
        EXPECT_TRUE(picture.bitmap.isNull()) << c.file;
        EXPECT_EQ(picture.result.status, c.status) << c.file;
    }
    // The limit counts the picture as it comes out: an eighth of it fits.
    EXPECT_TRUE(PictureBuffer::read(file("p.jpg"), 3, 20).ok());
}
