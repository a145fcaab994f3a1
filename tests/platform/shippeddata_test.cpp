// The program folder's shipped files are generated; this catches a generator
// change that leaves one unreadable or of the wrong shape.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include "platform/textfile.h"

namespace {
// The folder comes from a macro that the build must define as a string literal.
const QString kData = QStringLiteral(QUILL_DATA_DIR) + "/";
}

TEST(ShippedData, PicturesHaveTheirSizes)
{
    const struct {
        QString file;
        QSize size;
    } pictures[] = {
        {"bin/paneltopblue.bmp", {1200, 49}}, {"bin/paneltopgreen.bmp", {1200, 49}},
        {"bin/stamplogo.bmp", {120, 40}},     {"ps.bmp", {200, 150}},
        {"ps2.bmp", {200, 150}},           {"bin/scramblehelp.bmp", {540, 430}},
    };
    // A picture that is missing or cannot be decoded gives a null QImage of size 0 by 0, so this
    // catches load failures as well as wrong sizes.
    for (const auto& p : pictures)
        EXPECT_EQ(QImage(kData + p.file).size(), p.size) << p.file.toStdString();
    for (int n = 1; n <= 16; ++n) {
        const QString file = kData + QString("bin/b%1.bmp").arg(n);
        EXPECT_EQ(QImage(file).size(), QSize(32, 32)) << file.toStdString();
    }

    QImageReader splash(kData + "bin/splash.gif");
    EXPECT_TRUE(splash.supportsAnimation());
    // More than one frame, so the splash really is animated.
    EXPECT_GT(splash.imageCount(), 1);
}

TEST(ShippedData, CustomColoursAreSixteen24BitValues)
{
    const auto lines = platform::readLines(kData + "bin/pal.clrs");
    // Stops here on failure, because the lines are dereferenced next.
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 16);
    // The fallback passed in lies above 0xFFFFFF, so a line that yields it fails the check.
    for (const QString& line : *lines)
        EXPECT_LE(platform::textColor(line, 0xFFFFFFFFu), 0xFFFFFFu) << line.toStdString();
}
