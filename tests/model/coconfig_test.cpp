/*
 * Turns PreferenceSettings into a list of text lines with coconfig::linesOf and reads such lists
 * back with coconfig::applyLines, all in memory. The tests cover a full round trip, a list that
 * stops early, and single lines replaced by odd text.
 */
#include <gtest/gtest.h>

#include "model/coconfig.h"

TEST(Coconfig, WrittenFileHasSeventeenLinesWithNamesForEmptyUtilities)
{
    PreferenceSettings s;
    s.programNames[0].clear();
    s.programNames[2] = QStringLiteral("Sketcher");
    s.programNames[3].clear();
    s.saveExtension = PreferenceSettings::SaveGif;
    s.desktop = PreferenceSettings::ThemeClassic;
    const QStringList lines = coconfig::linesOf(s);
    ASSERT_EQ(lines.size(), coconfig::lineCount);
    EXPECT_EQ(lines[0], "false");
    EXPECT_EQ(lines[1], "User defined 1");
    EXPECT_EQ(lines[3], "Sketcher");
    EXPECT_EQ(lines[4], "User defined 4");
    EXPECT_EQ(lines[6], "300");
    EXPECT_EQ(lines[13], ".gif");
    EXPECT_EQ(lines[16], "CLASSIC");

    PreferenceSettings back;
    // A width other than the default 300 shows that applyLines overwrites the field; a default
    // object would match even if the line were skipped.
    back.previewWidth = 1;
    ASSERT_TRUE(coconfig::applyLines(lines, back));
    EXPECT_EQ(coconfig::linesOf(back), lines);
}

TEST(Coconfig, SixLineFileSetsOnlyItsLinesAndKeepsTheRest)
{
    PreferenceSettings s;
    s.textHint = false; // a later line the file does not have
    const QStringList six = {"true", "Paint", "b", "c", "d", "false"};
    ASSERT_TRUE(coconfig::applyLines(six, s));
    EXPECT_TRUE(s.lowColour);
    EXPECT_EQ(s.programNames[0], "Paint");
    EXPECT_FALSE(s.introMusic);
    EXPECT_EQ(s.previewWidth, 300);
    EXPECT_EQ(s.thumbnailWidth, 200);
    EXPECT_TRUE(s.copyTip);
    EXPECT_FALSE(s.textHint);
    EXPECT_EQ(s.saveExtension, PreferenceSettings::SaveBmp);
    EXPECT_EQ(s.desktop, PreferenceSettings::ThemeXp);

    PreferenceSettings untouched;
    EXPECT_FALSE(coconfig::applyLines({"true", "a", "b", "c", "d"}, untouched));
    EXPECT_FALSE(untouched.lowColour);
}

TEST(Coconfig, LinesOutsideTheirValuesAreIgnoredOneByOne)
{
    const struct {
        int line;
        const char* text;
        int preview, thumbnail, save, desktop;
    } cases[] = {
        {6, "9", 300, 200, 0, 1},
        {6, "1000", 300, 200, 0, 1},
        {6, "999", 999, 200, 0, 1},
        {7, "10", 300, 10, 0, 1},
        {7, "wide", 300, 200, 0, 1},
        {13, ".jpg", 300, 200, 1, 1},
        {13, ".JPG", 300, 200, 0, 1},
        {16, "xp", 300, 200, 0, 2},
        {16, "CLASSIC", 300, 200, 0, 0},
        {16, "", 300, 200, 0, 2},
    };
    for (const auto& c : cases) {
        QStringList lines = coconfig::linesOf(PreferenceSettings{});
        lines[c.line] = QString::fromLatin1(c.text);
        PreferenceSettings s;
        ASSERT_TRUE(coconfig::applyLines(lines, s));
        EXPECT_EQ(s.previewWidth, c.preview) << c.line << c.text;
        EXPECT_EQ(s.thumbnailWidth, c.thumbnail) << c.line << c.text;
        EXPECT_EQ(s.saveExtension, c.save) << c.line << c.text;
        EXPECT_EQ(s.desktop, c.desktop) << c.line << c.text;
    }
}
