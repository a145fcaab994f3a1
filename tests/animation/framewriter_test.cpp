#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "animation/framewriter.h"
#include "animation/transitionkind.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/raster/bitmap.h"

namespace {

QImage gradient(int w, int h, int shift)
{
    QImage image = platform::newBitmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + shift) & 255, (y * 5) & 255, (x + y + shift) & 255));
    return image;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(FrameWriter, WritesTheBytesOfAOneByOneRun)
{
    QTemporaryDir together, oneByOne;
    auto kind = transition::makeKind(1, {gradient(61, 47, 0), gradient(61, 47, 90), 12, {}, {}});
    {
        FrameWriter writer(3);
        for (int k = 1; k <= 12; ++k) {
            kind->frame(k);
            const QString name = QStringLiteral("frame%1.bmp").arg(k - 1, 3, 10, QLatin1Char('0'));
            ASSERT_TRUE(writer.write(kind->work(), together.filePath(name)));
            ASSERT_TRUE(platform::writeBmp(kind->work(), oneByOne.filePath(name)));
        }
        ASSERT_TRUE(writer.finish());
    }
    const QStringList names = QDir(oneByOne.path()).entryList(QDir::Files);
    ASSERT_EQ(names.size(), 12);
    EXPECT_EQ(QDir(together.path()).entryList(QDir::Files), names); // no temporaries left
    for (const QString& name : names)
        EXPECT_EQ(contents(together.filePath(name)), contents(oneByOne.filePath(name))) << name.toStdString();
}

TEST(FrameWriter, ReportsAFailedWrite)
{
    QTemporaryDir dir;
    FrameWriter writer(2);
    ASSERT_TRUE(writer.write(gradient(8, 8, 0), dir.filePath("frame000.bmp")));
    writer.write(gradient(8, 8, 1), dir.filePath("missing/frame001.bmp"));
    platform::CodecResult result;
    EXPECT_FALSE(writer.finish(&result));
    EXPECT_EQ(result.status, platform::CodecStatus::CannotWrite);
    EXPECT_FALSE(writer.write(gradient(8, 8, 2), dir.filePath("frame002.bmp")));
    EXPECT_TRUE(QFile::exists(dir.filePath("frame000.bmp")));
}
