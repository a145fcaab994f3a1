/*
 * Checks which entry of an icon is decoded and how its mask and alpha change the pixels. The icons
 * are built in memory: rows gives raw bytes, which follow an infoHeader to form one entry, and
 * icon puts the directory in front of the entries. decodeIco reads the result and single pixels
 * are compared.
 */
#include "bmpbuilder.h"
#include "platform/codecs/icoreader.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace codectest;

namespace {

QByteArray icon(const QList<std::pair<int, QByteArray>>& entries) // (side, bitmap) pairs
{
    QByteArray dir;
    appendLe(dir, 0, 2);
    appendLe(dir, 1, 2);
    appendLe(dir, std::uint32_t(entries.size()), 2);
    QByteArray data;
    // Bitmaps start after the 6-byte header and one 16-byte directory entry apiece: with two
    // entries the first lies at 38.
    std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
    for (const auto& [side, bitmap] : entries) {
        dir.append(char(side)).append(char(side)).append('\0').append('\0');
        appendLe(dir, 1, 2);
        appendLe(dir, 24, 2);
        appendLe(dir, std::uint32_t(bitmap.size()), 4);
        appendLe(dir, offset + std::uint32_t(data.size()), 4);
        data += bitmap;
    }
    return dir + data;
}

QByteArray rows(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

// The header's height counts colour and mask rows together, so 4 stands for 2 of each.
TEST(IcoReader, LargestEntryWithMaskedPixelsWhite)
{
    // 2 x 2, 24 bits: bottom row red, green; top row blue, black. The mask
    // (stored bottom row first) hides the top-left pixel.
    const QByteArray big = infoHeader(2, 4, 24)
                           + rows({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0})
                           + rows({0, 0, 0, 0, 0x80, 0, 0, 0});
    // The smaller entry goes first in the file, so taking the first entry would fail the size
    // check.
    const QByteArray small = infoHeader(1, 2, 24) + rows({9, 9, 9, 0}) + rows({0, 0, 0, 0, 0, 0, 0, 0});
    CodecResult result;
    const QImage image = decodeIco(icon({{1, small}, {2, big}}), &result);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));
}

TEST(IcoReader, AlphaIconIsBlendedOnWhite)
{
    // 1 x 1, 32 bits: black at alpha 0x80, no mask bits set.
    const QByteArray entry = infoHeader(1, 2, 32) + rows({0, 0, 0, 0x80}) + rows({0, 0, 0, 0});
    const QImage image = decodeIco(icon({{1, entry}}));
    ASSERT_EQ(image.size(), QSize(1, 1));
    // Black at alpha 128 lets 255 - 128 = 127 of the white through.
    EXPECT_EQ(image.pixel(0, 0), qRgb(127, 127, 127));
}
