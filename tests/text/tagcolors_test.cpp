/*
 * Table tests for the HTML tag colouring: reading colour codes from hex digits, and splitting a
 * text into coloured spans with a report of a tag that lacks its closing bracket. The spans are
 * turned into one letter per character, so an expected colouring can be written beside its text
 * and compared as a string.
 */
#include <gtest/gtest.h>

#include "text/tagcolors.h"

using namespace tagcolors;

namespace {

// One letter a character: k black, M maroon, G green, B blue, P purple, * any
// other colour.
std::string letters(const TagColoring& coloring)
{
    std::string out;
    // Only the lengths are used, so spans must come in order and cover the whole text; a gap would
    // make the string too short.
    for (const ColorSpan& span : coloring.spans) {
        char letter = '*';
        switch (span.color) {
        case kBlack: letter = 'k'; break;
        case kMaroon: letter = 'M'; break;
        case kGreen: letter = 'G'; break;
        case kBlue: letter = 'B'; break;
        case kPurple: letter = 'P'; break;
        }
        out.append(size_t(span.length), letter);
    }
    return out;
}

platform::TColor colorAt(const TagColoring& coloring, int at)
{
    for (const ColorSpan& span : coloring.spans)
        if (at >= span.start && at < span.start + span.length)
            return span.color;
    return 0xFFFFFFFF;
}

} // namespace

TEST(TagColors, HexpairReadsTwoDigitsOfEitherCase)
{
    // The value is 16 times the first digit plus the second, and a missing or invalid digit counts
    // as 0: F gives 240, G1 gives 1.
    const struct {
        const char* pair;
        int value;
    } cases[] = {{"00", 0}, {"FF", 255}, {"ff", 255}, {"1a", 26}, {"G1", 1}, {"ZZ", 0}, {"F", 240}, {"", 0}};
    for (const auto& tc : cases)
        EXPECT_EQ(hexpair(QString::fromLatin1(tc.pair)), tc.value) << tc.pair;
    EXPECT_EQ(colorCode(u"30ff1a"), platform::makeTColor(0x30, 0xFF, 0x1A));
    EXPECT_EQ(colorCode(u"30ff1a"), colorCode(u"30FF1A"));
}

TEST(TagColors, ColorizerColoursTagsValuesAndCodes)
{
    const struct {
        const char* text;
        const char* colors;
        int missingStart; // -1: no missing bracket
        int missingLength;
    } cases[] = {
        {"", "", -1, 0},
        {"a > b", "kkkkk", -1, 0},
        {"<p>", "MGM", -1, 0},
        {"<>", "MM", -1, 0},
        {"<!-- c -->", "MBBBBBBBBM", -1, 0},
        {"Hi! <!--x-->", "kkkkMBBBBBBM", -1, 0},
        {"<font color=\"#FF0000\">", "MGGGGGGGGGGGGk******GM", -1, 0},
        {"<font size=3 >", "MGGGGGGGGGGkGM", -1, 0},
        // A value that starts with a quote is left to the quote step.
        {"<a x=\"1\" y=2 >", "MGGGGGkGGGGkGM", -1, 0},
        {"<b>x<i c=\"#123456\">", "MGMkMGGGGGk******GM", -1, 0},
        {"<a <b>", "PPGGGM", 0, 2},
        {"<p> <b", "MGMkPP", 4, 2},
        {"x <b", "kkPP", 2, 2},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.text);
        const TagColoring coloring = colorizeTags(QString::fromLatin1(tc.text));
        EXPECT_EQ(letters(coloring), tc.colors);
        // The reported span covers the unclosed bracket and the tag's name: in the last case it
        // starts at 2, after the x and the space, and has length 2.
        ASSERT_EQ(coloring.missingBracket.has_value(), tc.missingStart >= 0);
        if (coloring.missingBracket) {
            EXPECT_EQ(coloring.missingBracket->start, tc.missingStart);
            EXPECT_EQ(coloring.missingBracket->length, tc.missingLength);
        }
    }
    // The letters cannot tell which colour a * is, so the code's own colour is checked at its
    // first digit; the # before it, at 13, stays black.
    EXPECT_EQ(colorAt(colorizeTags(u"<font color=\"#FF0000\">"), 14), platform::makeTColor(255, 0, 0));
    EXPECT_EQ(colorAt(colorizeTags(u"<b>x<i c=\"#123456\">"), 11), platform::makeTColor(0x12, 0x34, 0x56));
}
