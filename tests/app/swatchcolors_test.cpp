/*
 * Checks how swatch colours are read from and written to lines of text: the reading of one line,
 * the round trip through toLines and takeLines, and the nine-colour favourites set beside the
 * default one of sixteen.
 */
#include <gtest/gtest.h>

#include "paint/swatchcolors.h"

TEST(SwatchColors, ReadsColourLinesAsTheyWereAlwaysRead)
{
    const struct {
        const char* line;
        // The value is cut to its low 24 bits: 4278190104 is 0xFF000018, which leaves 24. Of
        // 123456789012 the first ten digits count.
        std::uint32_t value;
    } cases[] = {{"255", 255},       {"16777215", 16777215}, {"", 0},         {"  42", 42},
                 {"-255", 255},      {"+7", 7},              {"$FF", 255},    {"0x10", 16},
                 {"xff", 255},       {"12abc", 12},          {"abc", 0},      {"$1G", 1},
                 // Never past 32 bits, and never a system colour.
                 {"123456789012", 1234567890u & 0xFFFFFF}, {"4278190104", 24}, {"$FFFFFFFFF", 0xFFFFFF}};
    for (const auto& c : cases)
        EXPECT_EQ(readColorLine(c.line), c.value) << c.line;
}

TEST(SwatchColors, WritesSixteenDecimalLinesThatReadBack)
{
    SwatchColors colours;
    EXPECT_EQ(colours.toLines().mid(0, 6),
              (QStringList{"16777215", "16777215", "255", "32768", "16711680", "0"}));
    colours.setColor(3, 0xABCDEF);
    SwatchColors copy;
    ASSERT_TRUE(copy.takeLines(colours.toLines()));
    EXPECT_EQ(copy.toLines(), colours.toLines());
    EXPECT_EQ(colours.toLines().size(), 16);
}

TEST(SwatchColors, FavouritesAreNineWhitesAndTakeNineLines)
{
    SwatchColors favourites = SwatchColors::favourites();
    EXPECT_EQ(favourites.toLines(), QStringList(9, "16777215"));
    // Eight lines are too few: the call returns false and colour 0 stays white.
    EXPECT_FALSE(favourites.takeLines(QStringList(8, "255")));
    EXPECT_EQ(favourites.color(0), 0xFFFFFFu);
    // The surplus tenth line does no harm.
    ASSERT_TRUE(favourites.takeLines(QStringList(9, "255") << "junk"));
    EXPECT_EQ(favourites.toLines(), QStringList(9, "255"));
}
