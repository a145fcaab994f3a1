/*
 * Feeds single script lines to readScriptLine and checks what they leave in a ScriptFrame, with
 * file lookups answered from a fixed set of names so that no disk is touched. The frame goes in by
 * reference and is changed in place, so where a test reads several lines into one frame, later
 * expectations rest on the earlier lines. A drawing hook, where one is passed, records the
 * requests or writes back into the frame as a real drawing would. The other tests run tables of
 * input and result through the line styles, the number reader and the search for overlong lines.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <climits>

#include "animation/scriptframe.h"
#include "animation/scripttext.h"

namespace {

// The lookup is exact and case-sensitive, so "/pics/HERO.bmp" counts as missing although
// "/pics/hero.bmp" is here.
const QSet<QString> kFiles = {QStringLiteral("/pics/Back Drop.bmp"), QStringLiteral("/pics/hero.bmp")};

bool exists(const QString& path) { return kFiles.contains(path); }

// Numbers are held as text, as in the frame, so a row can start from "soft" or expect " 5 %"
// unchanged.
struct NumbersCase {
    const char* line;
    const char *left, *top, *zoom, *density;                 // before
    const char *wantLeft, *wantTop, *wantZoom, *wantDensity; // after
};

} // namespace

TEST(ScriptLineReader, UpdatesPositionZoomAndDensity)
{
    // A step that is no int counts as 0. A field that is no number starts from 0 for a position
    // and from 100 for zoom and density: "x" moved left by 3 gives -3, "soft" faded in by 5 gives
    // 105.
    const NumbersCase cases[] = {
        {"-F_Move to Right:5", "10", "10", "100", "100", "15", "10", "100", "100"},
        {"-F_Move to Right:abc", "10", "10", "100", "100", "10", "10", "100", "100"},
        {"-F_Move UpLeft:3", "10", "10", "100", "100", "7", "7", "100", "100"},
        {"-F_Move DownRight:3", "10", "10", "100", "100", "13", "13", "100", "100"},
        {"-F_Move DownLeft:3", "x", "10", "100", "100", "-3", "13", "100", "100"},
        {"-F_Fade In:5", "0", "0", "100", "soft", "0", "0", "100", "105"},
        {"-F_Fade Out:10", "0", "0", "100", "100", "0", "0", "100", "90"},
        {"-F_Zoom In:20", "0", "0", "big", "100", "0", "0", "120", "100"},
        {"-F_Zoom Out:20", "0", "0", "100", "100", "0", "0", "80", "100"},
        {"-x_foreground_left:42", "0", "0", "100", "100", "42", "0", "100", "100"},
        {"-Y_FOREGROUND_TOP:-7", "0", "0", "100", "100", "0", "-7", "100", "100"},
        // Text before the key; a value keeps what was written.
        {"-Camera -F_Zoom:50", "0", "0", "100", "100", "0", "0", "50", "100"},
        {"-F_Fade: 5 %", "0", "0", "100", "100", "0", "0", "100", " 5 %"},
        // Two keys on one line, both applied.
        {"-F_Normal Zoom:-F_Normal Density:", "0", "0", "50", "50", "0", "0", "100", "100"},
        // Comments change nothing, whatever they hold.
        {"{-F_Zoom:50}", "0", "0", "100", "100", "0", "0", "100", "100"},
        {" -F_Zoom:50", "0", "0", "100", "100", "0", "0", "100", "100"},
        // Steps at the int range's ends hold there.
        {"-F_Move to Right:2147483647", "10", "0", "100", "100", "2147483647", "0", "100", "100"},
        {"-F_Move to Left:2147483647", "-10", "0", "100", "100", "-2147483648", "0", "100", "100"},
        {"-F_Move Up:-2147483648", "0", "5", "100", "100", "0", "2147483647", "100", "100"},
        {"-F_Move to Right:99999999999", "10", "0", "100", "100", "10", "0", "100", "100"},
    };
    // No hook is passed, so nothing is drawn and the density of 105 stays; holding it to 100
    // belongs to the drawing.
    for (const NumbersCase& c : cases) {
        ScriptFrame f;
        f.left = c.left;
        f.top = c.top;
        f.zoom = c.zoom;
        f.density = c.density;
        readScriptLine(QString::fromLatin1(c.line), f, exists);
        EXPECT_EQ(f.left, c.wantLeft) << c.line;
        EXPECT_EQ(f.top, c.wantTop) << c.line;
        EXPECT_EQ(f.zoom, c.wantZoom) << c.line;
        EXPECT_EQ(f.density, c.wantDensity) << c.line;
    }
}

TEST(ScriptLineReader, SetsTheListsAndTheirBoxes)
{
    ScriptFrame f;
    // All three start false, so a true one later can only come from the line just read.
    f.useMovement = f.useZoomMovement = f.useDensityMovement = false;
    readScriptLine("-F_Move DownLeft:0", f, exists);
    EXPECT_EQ(f.movement, Movement::DownLeft);
    EXPECT_TRUE(f.useMovement);
    readScriptLine("-F_Zoom Out:1", f, exists);
    EXPECT_EQ(f.zoomMovement, ZoomMovement::Out);
    EXPECT_TRUE(f.useZoomMovement);
    readScriptLine("-F_Fade IN:1", f, exists);
    EXPECT_EQ(f.densityMovement, DensityMovement::In);
    EXPECT_TRUE(f.useDensityMovement);
    readScriptLine("-F_Center Stage:9", f, exists);
    EXPECT_EQ(f.movement, Movement::CenterStage);

    // The frame start clears four of the boxes but leaves the density box that the fade line
    // ticked.
    readScriptLine("-FRAME START", f, exists);
    EXPECT_FALSE(f.useBackground || f.useForeground || f.useMovement || f.useZoomMovement);
    EXPECT_TRUE(f.useDensityMovement);
    EXPECT_TRUE(f.usePosition);
}

TEST(ScriptLineReader, FilesKeepTheirCaseAndMissingOnesAreMarked)
{
    ScriptFrame f;
    QList<DrawRequest> drawn;
    // Records the order of the requests and leaves the frame alone.
    const DrawHook hook = [&drawn](DrawRequest r, ScriptFrame&) { drawn << r; };

    readScriptLine("-Background:/pics/Back Drop.bmp", f, exists, hook);
    EXPECT_EQ(f.background, "/pics/Back Drop.bmp");
    EXPECT_TRUE(f.useBackground);
    EXPECT_FALSE(f.backgroundMissing);
    readScriptLine("-FOREGROUND:/pics/hero.bmp", f, exists, hook);
    EXPECT_EQ(f.foreground, "/pics/hero.bmp");
    EXPECT_EQ(drawn, QList<DrawRequest>({DrawRequest::Background, DrawRequest::Foreground}));

    drawn.clear();
    // Only the colon that ends the key splits the line, so the one after the drive letter stays in
    // the path. The missing file also unticks the box that the earlier background ticked.
    readScriptLine("-Background:C:\\x.bmp", f, exists, hook);
    EXPECT_EQ(f.background, "C:\\x.bmp FILE NOT FOUND");
    EXPECT_TRUE(f.backgroundMissing);
    EXPECT_FALSE(f.useBackground);
    readScriptLine("-Foreground:/pics/HERO.bmp", f, exists, hook);
    EXPECT_EQ(f.foreground, "/pics/HERO.bmp FILE NOT FOUND");
    EXPECT_TRUE(drawn.isEmpty());

    // A new frame turns the labels black again; their text stays.
    readScriptLine("-FRAME START:", f, exists, hook);
    EXPECT_FALSE(f.backgroundMissing || f.foregroundMissing);
    EXPECT_EQ(f.background, "C:\\x.bmp FILE NOT FOUND");

    // Every other key redraws once, in the order of the keys.
    readScriptLine("-F_Zoom:50", f, exists, hook);
    readScriptLine("-F_Normal Zoom:-F_Normal Density:", f, exists, hook);
    // The list was empty before the frame start, which adds nothing: one redraw comes from the
    // zoom line and two from the line with two keys.
    EXPECT_EQ(drawn, QList<DrawRequest>(3, DrawRequest::Redraw));
}

TEST(ScriptLineReader, SeesWhatTheDrawingChanged)
{
    // A centred foreground writes its place, and a move later on the same
    // line goes on from there.
    ScriptFrame f;
    // Plays the part of the drawing, which writes a position back only while the movement is the
    // centring one.
    const DrawHook centre = [](DrawRequest, ScriptFrame& frame) {
        if (frame.useMovement && frame.movement == Movement::CenterStage)
            frame.left = QStringLiteral("270");
    };
    // The hook has to run after each key. Run once at the line's end, it would find
    // Movement::Right and never write 270. The empty step then adds 0.
    readScriptLine("-F_Center Stage:0 -F_Move to Right:", f, exists, centre);
    EXPECT_EQ(f.left, "270");
    EXPECT_EQ(f.movement, Movement::Right);
}

TEST(ScriptColouriser, StylesEachKindOfLine)
{
    // TColor keeps red in the low byte and blue in the high one, the reverse of the usual RRGGBB
    // order.
    constexpr platform::TColor black = 0x000000, green = 0x008000, maroon = 0x000080, red = 0x0000FF,
                               blue = 0xFF0000;
    const struct {
        const char* line;
        ScriptLineStyle style;
    } cases[] = {
        {"{Scene opens}", {false, true, blue}},
        {"COMMENT: anything", {false, false, red}},
        {"Background:FILE NOT FOUND", {false, false, red}},
        {"-Background:/pics/a.bmp", {false, false, black}},
        {"-F_ZOOM:100", {false, false, green}},
        {"-F_Center Stage:0", {false, false, green}},
        {"-FRAME START", {true, false, black}},
        {"-frame end:", {true, false, black}},
        {"-Foreground:/pics/b.bmp", {false, false, black}},
        {"-X_FOREGROUND_LEFT:0", {true, false, maroon}},
        {"-y_foreground_top:0", {true, false, maroon}},
        {"-MOVIE S", {false, false, black}},
        {"-MOVIE", {false, false, green}},
    };
    for (const auto& c : cases) {
        const std::optional<ScriptLineStyle> style = scriptLineStyle(QString::fromLatin1(c.line));
        // Ends the test on a missing style, so the dereference below is never reached without a
        // value.
        ASSERT_TRUE(style.has_value()) << c.line;
        EXPECT_EQ(*style, c.style) << c.line;
    }
    EXPECT_FALSE(scriptLineStyle(QString()).has_value());
}

TEST(ScriptNumber, ReadsOnlyWholeDecimalNumbers)
{
    // Spaces around the number and a leading sign are accepted, but the rest must be digits. One
    // past INT_MAX gives no value instead of wrapping round.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"5", 5},           {" -12 ", -12},         {"+7", 7},      {"", std::nullopt},
                 {"-", std::nullopt}, {"5a", std::nullopt}, {"1.5", std::nullopt}, {"2147483647", INT_MAX},
                 {"-2147483648", INT_MIN}, {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(scriptNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ScriptFile, FindsTheFirstLineLongerThanTheBound)
{
    // Lines count from 1, and 0 means that none is too long. The bound itself is allowed: with 4,
    // "abcd" passes and "abcde" does not.
    const struct {
        QByteArray bytes;
        qsizetype line;
    } cases[] = {
        {"", 0},
        {"abcd", 0},
        {"abcde", 1},
        {"ab\r\nabcd\nabcd", 0},     // CR LF is one line end
        {"ab\r\rabcde\n", 3},        // two CRs end two lines
        {"abcd\nabcd\r\nabcdef", 3}, // the last line, without a line end
        {"abcde\nabcdef", 1},        // the first of two
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstOverlongLine(c.bytes, 4), c.line) << c.bytes.toStdString();
}
