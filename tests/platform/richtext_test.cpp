/*
 * Checks the RTF writer and reader against each other, and the reader alone on handwritten and
 * damaged input. Round trips build a document with a cursor, write it, read it into a second
 * document and compare the two through describe(). Reader tests compare paragraph text through
 * blockTexts(), or look at the formats of blocks and fragments. A refused input must leave the
 * target document as it was, which the tests check by giving it content first.
 */
#include "platform/richtext.h"

#include "richtextdescribe.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <functional>

namespace {

// Joins the raw block texts instead of calling toPlainText, which turns line separators into
// newlines and non-breaking spaces into plain ones. The reader tests need to tell these apart. An
// empty document still has one block and so gives an empty string.
QString blockTexts(const QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join('\n');
}

// Sets family, size and weight outright. An invalid colour, the default, leaves the foreground
// unset, which describe() prints as "auto" and so keeps apart from explicit black.
QTextCharFormat chars(const QString& family, double points, QFont::Weight weight = QFont::Normal,
                      QColor color = {})
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    f.setFontPointSize(points);
    f.setFontWeight(weight);
    if (color.isValid())
        f.setForeground(color);
    return f;
}

struct RoundTripCase {
    const char* name;
    // Gets a cursor at the start of an empty document and fills it; the round trip then runs on
    // the result.
    std::function<void(QTextCursor&)> build;
};

TEST(RichText, RoundTripKeepsTextParagraphsAndRuns)
{
    const RoundTripCase cases[] = {
        {"plain text", [](QTextCursor& c) { c.insertText("Just some words"); }},
        {"empty document", [](QTextCursor&) {}},
        {"styled runs", [](QTextCursor& c) {
             QTextCharFormat f = chars("Arial", 12);
             c.insertText("plain ", f);
             f.setFontWeight(QFont::Bold);
             c.insertText("bold ", f);
             f.setFontItalic(true);
             c.insertText("bold italic ", f);
             // Starts from a fresh format so that bold and italic do not leak into the underlined
             // run.
             f = chars("Arial", 12);
             f.setFontUnderline(true);
             c.insertText("under ", f);
             f.setFontUnderline(false);
             f.setFontStrikeOut(true);
             c.insertText("struck", f);
         }},
        {"two fonts and sizes", [](QTextCursor& c) {
             c.insertText("Serif ", chars("Times New Roman", 14));
             // RTF counts font sizes in half-points, so 10.5 is the whole number 21 and survives
             // exactly.
             c.insertText("sans", chars("Arial", 10.5));
         }},
        {"colours", [](QTextCursor& c) {
             c.insertText("red ", chars("Arial", 12, QFont::Normal, QColor(255, 0, 0)));
             c.insertText("navy ", chars("Arial", 12, QFont::Normal, QColor(0, 0, 128)));
             // Returns to red after navy and in another weight, so a colour that is used twice
             // must still resolve to the same value.
             c.insertText("red again", chars("Arial", 12, QFont::Bold, QColor(255, 0, 0)));
         }},
        {"alignment and indents", [](QTextCursor& c) {
             QTextBlockFormat b;
             b.setAlignment(Qt::AlignHCenter);
             c.setBlockFormat(b);
             c.insertText("centred");
             b.setAlignment(Qt::AlignRight);
             c.insertBlock(b);
             c.insertText("right");
             b = QTextBlockFormat();
             // A negative first-line indent inside a left margin makes a hanging paragraph: its
             // first line starts at 48 - 24 = 24 and the others at 48.
             b.setTextIndent(-24);
             b.setLeftMargin(48);
             b.setRightMargin(16);
             c.insertBlock(b);
             c.insertText("indented");
             b = QTextBlockFormat();
             b.setAlignment(Qt::AlignJustify);
             c.insertBlock(b);
             c.insertText("justified");
         }},
        {"bullet list between paragraphs", [](QTextCursor& c) {
             c.insertText("before");
             c.insertBlock();
             c.createList(QTextListFormat::ListDisc);
             c.insertText("one");
             c.insertBlock();
             c.insertText("two");
             // A plain insertBlock() carries the list on to the next paragraph; passing a blank
             // block format is what takes "after" out of it.
             c.insertBlock(QTextBlockFormat());
             c.insertText("after");
         }},
        {"empty lines", [](QTextCursor& c) {
             c.insertText("a");
             c.insertBlock();
             c.insertBlock();
             c.insertText("b");
             // Leaves an empty last paragraph, which the reader must neither drop nor double.
             c.insertBlock();
         }},
        {"non-ASCII", [](QTextCursor& c) {
             // Mixes characters inside and outside Windows-1252, one that needs a surrogate pair,
             // and the non-breaking space, soft hyphen and non-breaking hyphen, for which RTF has
             // control symbols of its own.
             c.insertText(QString::fromUtf8("Caf\u00e9 \u20ac5 \u0416\u0443\u043a \u65e5\u672c "
                                            "\U0001F600 \u00a0nbsp\u00ad\u2011"));
         }},
        {"RTF syntax characters and tabs", [](QTextCursor& c) {
             // The text itself looks like RTF. Backslashes and braces must be escaped on writing,
             // or the reader would take "\par" for a paragraph end and the stray braces for
             // groups.
             c.insertText("a\\b {c} \\par \\'e9 }{ ;\ttab");
             c.insertText(QString(QChar::LineSeparator) + "next line");
         }},
    };
    for (const RoundTripCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        QTextDocument original;
        QTextCursor cursor(&original);
        tc.build(cursor);
        const QByteArray rtf = platform::writeRtf(&original);
        QTextDocument copy;
        ASSERT_TRUE(platform::readRtf(rtf, &copy)) << rtf.constData();
        EXPECT_EQ(describe(copy), describe(original)) << rtf.constData();
    }
}

TEST(RichText, WriterEncodesCharactersForOldReaders)
{
    // The euro sign is byte 80 in Windows-1252, so it fits a hex escape. U+0416 does not and
    // becomes its decimal value, 1046, with "?" for readers that lack Unicode. RTF numbers are
    // signed 16-bit, so U+1F600 goes out as its surrogates D83D and DE00: 55357 - 65536 = -10179
    // and 56832 - 65536 = -8704.
    const struct {
        QString text;
        QByteArray expected;
    } cases[] = {
        {QString::fromUtf8("\u00e9"), "\\'e9"},
        {QString::fromUtf8("\u20ac"), "\\'80"},
        {QString::fromUtf8("\u0416"), "\\u1046?"},
        {QString::fromUtf8("\U0001F600"), "\\u-10179?\\u-8704?"},
    };
    for (const auto& tc : cases) {
        QTextDocument doc;
        doc.setPlainText(tc.text);
        const QByteArray rtf = platform::writeRtf(&doc);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << rtf.constData();
        EXPECT_TRUE(rtf.contains(tc.expected)) << rtf.constData();
        // The cast matters: where char is signed, a byte of 0x80 or more would be negative and
        // pass the comparison.
        for (char c : rtf)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is 7-bit text";
    }
}

TEST(RichText, ReadsHandWrittenFile)
{
    QTextDocument doc;
    ASSERT_TRUE(platform::loadRtfFile(testenv::fixture("richtext/sample.rtf"), &doc));
    // Loading must not leave a step that would undo the whole file.
    EXPECT_FALSE(doc.isUndoAvailable());
    // Stops the test on a mismatch, because the checks below reach each paragraph by its place in
    // this order.
    ASSERT_EQ(blockTexts(doc), QString::fromUtf8("Caf\u00e9 \u20ac menu\n"
                                                 "Plain italic red under gone\n"
                                                 "first\nsecond\n"
                                                 "last\tend"));
    const QTextBlock title = doc.begin();
    // The mask drops the vertical flags, which share the same value.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat titleChars = title.begin().fragment().charFormat();
    EXPECT_EQ(titleChars.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(titleChars.fontPointSize(), 16);
    EXPECT_EQ(titleChars.fontWeight(), QFont::Bold);

    const QTextBlock body = title.next();
    // The format holds pixels while the expected figures are in points. The first line hangs 18
    // points back from a margin of 36, so it starts at 18.
    EXPECT_DOUBLE_EQ(body.blockFormat().textIndent(), -18 * platform::kPixelsPerPoint);
    EXPECT_DOUBLE_EQ(body.blockFormat().leftMargin(), 36 * platform::kPixelsPerPoint);
    EXPECT_DOUBLE_EQ(body.blockFormat().rightMargin(), 12 * platform::kPixelsPerPoint);
    // Collects one entry for each attribute a fragment has, so a single string pins down which
    // words are styled, how, and in what order. "Plain" adds nothing.
    QString styled;
    for (auto it = body.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Times New Roman"});
        if (f.fontItalic()) styled += "I:" + it.fragment().text() + ' ';
        if (f.fontUnderline()) styled += "U:" + it.fragment().text() + ' ';
        if (f.fontStrikeOut()) styled += "S:" + it.fragment().text() + ' ';
        if (f.foreground().color() == QColor(255, 0, 0)) styled += "red:" + it.fragment().text() + ' ';
    }
    EXPECT_EQ(styled, "I:italic red:red U:under S:gone ");

    const QTextBlock first = body.next();
    const QTextBlock second = first.next();
    // Has to hold before the list is dereferenced below.
    ASSERT_NE(first.textList(), nullptr);
    // The same list object, not two lists of one item each.
    EXPECT_EQ(first.textList(), second.textList());
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(second.next().textList(), nullptr);
}

TEST(RichText, ReadsCharactersAndControlSymbols)
{
    const struct {
        const char* name;
        QByteArray body; // between "{\rtf1 " and "}"
        // In the binary row the four bytes after "\bin4 " are "}", "{", "\" and "x". They are data
        // and not syntax; the next "}" closes the picture, and "b" is text again.
        QString text;
    } cases[] = {
        {"escapes", R"(a\\b\{c\}d)", "a\\b{c}d"},
        {"special symbols", R"(a\~b\-c\_d\tab e\line f)",
         QString::fromUtf8("a\u00a0b\u00adc\u2011d\te\u2028f")},
        {"quotes and dashes", R"(\lquote x\rquote \ldblquote y\rdblquote \emdash\endash\bullet)",
         QString::fromUtf8("\u2018x\u2019\u201cy\u201d\u2014\u2013\u2022")},
        {"1252 is the default", R"(\'e9\'80\'93)", QString::fromUtf8("\u00e9\u20ac\u201c")},
        {"ansicpg 1251", R"(\ansicpg1251 \'c6\'e0)", QString::fromUtf8("\u0416\u0430")},
        {"font charset", R"({\fonttbl{\f1\fcharset161 Greek;}}\f1\'e1\f0\'e1)",
         QString::fromUtf8("\u03b1\u00e1")},
        {"double-byte code page", R"(\ansicpg932 \'82\'a0\'82\'a2)", QString::fromUtf8("\u3042\u3044")},
        {"unicode skips one fallback", R"(\u8364?x)", QString::fromUtf8("\u20acx")},
        {"uc2 skips a hex pair and a char", R"(\uc2\u8364\'80?x)", QString::fromUtf8("\u20acx")},
        {"uc0 skips nothing", R"(\uc0\u8364 x)", QString::fromUtf8("\u20acx")},
        {"negative unicode and surrogates", R"(\u-10179?\u-8704?)", QString::fromUtf8("\U0001F600")},
        {"unicode fallback is scoped", R"(\uc1{\uc3}\u8364?x)", QString::fromUtf8("\u20acx")},
        {"unknown words ignored", R"(a\foo b\bar12 c)", "abc"},
        {"ignorable groups skipped", R"(a{\*\foo hidden {nested}}b)", "ab"},
        {"skipped destinations", R"(a{\info{\title t}}{\stylesheet{\s1 x;}}{\footer f}{\fldinst HYPERLINK}b)",
         "ab"},
        {"binary data skipped", "a{\\pict\\bin4 }{\\x}b", "ab"},
        {"line breaks in the file are not text", "a\r\nb\nc", "abc"},
        {"escaped newline ends a paragraph", "a\\\nb", "a\nb"},
        {"numbered paragraph keeps its number text once",
         R"(\pard{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec{\pntxta .}}one\par)", "1.\tone"},
        {"list text without list table kept once", R"(\pard{\listtext 2)\tab}\ls1 two\par)", "2)\ttwo"},
        {"text after the document group ignored", "a}b{", "a"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        QTextDocument doc;
        // The wrapper adds the final brace. For the body "a}b{" the document group therefore
        // closes right after "a", and the rest lies outside it.
        ASSERT_TRUE(platform::readRtf("{\\rtf1 " + tc.body + "}", &doc));
        EXPECT_EQ(blockTexts(doc), tc.text);
    }
}

TEST(RichText, DamagedInputNeverCrashes)
{
    // A reader that called itself once for each group would need 100000 stack frames here.
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    const struct {
        const char* name;
        QByteArray rtf;
        bool accepted;
        QString text; // of an accepted document
    } cases[] = {
        {"empty", "", false, {}},
        {"not RTF", "Hello {\\rtf1 world}", false, {}},
        {"other control word first", "{\\rtfx1 a}", false, {}},
        {"only the header", "{\\rtf1", true, ""},
        {"truncated in a group", "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\b bold {\\i more", true, "bold more"},
        {"truncated control word", "{\\rtf1 ab\\", true, "ab"},
        {"truncated hex byte", "{\\rtf1 ab\\'e", true, "ab"},
        {"truncated binary", "{\\rtf1 ab{\\bin99999999 xx", true, "ab"},
        {"deep nesting", deep, true, "x"},
        {"unbalanced close", "{\\rtf1 a}}}b", true, "a"},
        {"huge numbers", "{\\rtf1\\fs99999999999\\li-99999999999\\uc99999999999\\u99999999999 a}", true,
         QString::fromUtf8("\uffff")},
        {"bad colour table", "{\\rtf1{\\colortbl\\red999;\\green-5;}\\cf1 a\\cf7 b\\cf-3 c}", true, "abc"},
        {"binary NULs", QByteArray("{\\rtf1 a\0b}", 11), true, "ab"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        QTextDocument doc;
        // Gives both outcomes something to show: a refusal keeps this text, and an accepted input
        // replaces it, even with nothing.
        doc.setPlainText("keep me");
        EXPECT_EQ(platform::readRtf(tc.rtf, &doc), tc.accepted);
        EXPECT_EQ(blockTexts(doc), tc.accepted ? tc.text : QString("keep me"));
    }
}

TEST(RichText, HugeFontSizeIsClamped)
{
    QTextDocument doc;
    // Both ends of the range in one go: the size too large for an int must come down to 1638
    // points, and zero must come up to 1.
    ASSERT_TRUE(platform::readRtf("{\\rtf1\\fs99999999999 big\\fs0 small}", &doc));
    // The two sizes differ, so "big" and "small" are separate fragments of the one block.
    QTextBlock::iterator it = doc.begin().begin();
    EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 1638);
    ++it;
    EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 1);
}

TEST(RichText, FilesSaveAndLoad)
{
    QTemporaryDir dir;
    QTextDocument doc;
    QTextCursor(&doc).insertText("saved", chars("Arial", 20, QFont::Bold));
    const QString path = dir.filePath("note.rtf");
    ASSERT_TRUE(platform::saveRtfFile(path, &doc));
    QTextDocument loaded;
    ASSERT_TRUE(platform::loadRtfFile(path, &loaded));
    EXPECT_EQ(describe(loaded), describe(doc));

    // The parent folder is absent; saving must fail and not create it.
    EXPECT_FALSE(platform::saveRtfFile(dir.filePath("missing/note.rtf"), &doc));
    EXPECT_FALSE(platform::loadRtfFile(dir.filePath("missing.rtf"), &loaded));

    QFile text(dir.filePath("plain.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just text");
    // Closing flushes the buffered text, so the load below sees the whole file and refuses it for
    // its content.
    text.close();
    EXPECT_FALSE(platform::loadRtfFile(text.fileName(), &loaded));
    EXPECT_EQ(describe(loaded), describe(doc)) << "a failed load leaves the document alone";
}

TEST(RichText, ReaderReportsWhatItLeavesOut)
{
    // The object row loses its \result text too: "seen" is missing from the expected "ab". In the
    // table row each \cell becomes a tab and \row ends the paragraph, giving "a", tab, "b", tab
    // and then "after" on its own line. The header is skipped whole, so its picture is not
    // reported.
    const struct {
        const char* name;
        QByteArray body; // between "{\rtf1 " and "}"
        QString text;
        bool pictures, objects, tables;
    } cases[] = {
        {"plain text", "a\\par b", "a\nb", false, false, false},
        {"picture", "a{\\pict\\pngblip 89504e47}b", "ab", true, false, false},
        {"picture with its old-reader fallback", "a{\\*\\shppict{\\pict 00}}{\\nonshppict{\\pict 00}}b", "ab",
         true, false, false},
        {"embedded object", "a{\\object\\objemb{\\*\\objdata 0102}{\\result seen}}b", "ab", false, true, false},
        {"drawing shape", "a{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv 255}}}}b", "ab", false, true, false},
        {"table keeps its cells' text", "\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row after\\par",
         "a\tb\t\nafter", false, false, true},
        {"a picture in a header is not the document's", "{\\header{\\pict 00}}a", "a", false, false, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        QTextDocument doc;
        // Declared inside the loop so that a flag set by one row cannot carry over to the next.
        platform::RtfDropped dropped;
        ASSERT_TRUE(platform::readRtf("{\\rtf1 " + tc.body + "}", &doc, &dropped));
        EXPECT_EQ(blockTexts(doc), tc.text);
        EXPECT_EQ(dropped.pictures, tc.pictures);
        EXPECT_EQ(dropped.objects, tc.objects);
        EXPECT_EQ(dropped.tables, tc.tables);
    }
}

} // namespace
