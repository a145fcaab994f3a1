/*
 * Exercises the rich-text edit widget through files in a temporary folder, the clipboard and its
 * position queries. The tests set up text, act on the widget and compare its plain text, its
 * indents, its line numbers or the bytes on disk. Where a saved file is opened again, a second
 * widget loads it, so nothing left in the first can hide a loss. The paste test compares documents
 * through describe(), which reduces one to text. Widgets and the clipboard need a QApplication to
 * exist before a test body runs.
 */
#include "platform/richtext/richedit.h"

#include "richtextdescribe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// The QFile closes as it goes out of scope, which flushes it, so the bytes are on disk by the time
// the caller opens the returned path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(RichEdit, ReadsFilesByTheirContent)
{
    QTemporaryDir dir;
    // The Windows-1252 row has E9 followed by a space, which is not valid UTF-8, so each byte is
    // expected to stand for one character: E9 is é, 80 the euro sign and 93 an opening quote. A
    // lone CR and a CR LF pair each become one line break.
    const struct {
        const char* name;
        const char* file; // nullptr: no such file
        QByteArray bytes;
        bool loaded, rtf;
        QString text;
    } cases[] = {
        {"RTF whatever the name", "page.txt", "{\\rtf1 {\\b bold} text\\par next\\par}", true, true, "bold text\nnext"},
        {"UTF-8", "utf8.rtf", "Caf\xc3\xa9 \xe2\x82\xac\r\nline", true, false, QString::fromUtf8("Caf\u00e9 \u20ac\nline")},
        {"UTF-8 with a byte-order mark", "bom.txt", "\xef\xbb\xbfok", true, false, "ok"},
        {"Windows-1252", "ansi.txt", "Caf\xe9 \x80\x93\rline", true, false, QString::fromUtf8("Caf\u00e9 \u20ac\u201c\nline")},
        {"RTF-like text", "like.rtf", "{\\rtfx not rtf}", true, false, "{\\rtfx not rtf}"},
        {"empty", "empty.rtf", "", true, false, ""},
        {"missing", nullptr, {}, false, false, "keep me"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        const QString path = tc.file ? writeFile(dir, tc.file, tc.bytes) : dir.filePath("missing.rtf");
        platform::RichEdit edit;
        edit.setPlainText("keep me");
        // Set beforehand so that both outcomes show: a successful load must clear the flag, and a
        // failed one must leave it set along with the old text.
        edit.document()->setModified(true);
        const platform::DocumentLoad load = edit.loadFromFile(path);
        EXPECT_EQ(load.loaded, tc.loaded);
        EXPECT_EQ(load.rtf, tc.rtf);
        EXPECT_EQ(edit.toPlainText(), tc.text);
        EXPECT_EQ(edit.document()->isModified(), !tc.loaded);
        // Undo must not bring back the text from before the load. The failed load has nothing to
        // undo either, because setPlainText resets the history.
        EXPECT_FALSE(edit.canUndo());
    }
}

TEST(RichEdit, WritesPlainTextAsUtf8AndElseRtf)
{
    QTemporaryDir dir;
    platform::RichEdit edit;
    edit.setPlainText(QString::fromUtf8("Caf\u00e9 \u20ac\n\ttabbed"));
    edit.setPlainTextMode(true);
    ASSERT_TRUE(edit.saveToFile(dir.filePath("plain.txt")));
    EXPECT_EQ(readFile(dir.filePath("plain.txt")), "Caf\xc3\xa9 \xe2\x82\xac\n\ttabbed");
    edit.setPlainTextMode(false);
    // The name ends in .txt, yet RTF is expected: the mode picks the format, not the extension.
    ASSERT_TRUE(edit.saveToFile(dir.filePath("rich.txt")));
    EXPECT_TRUE(readFile(dir.filePath("rich.txt")).startsWith("{\\rtf1"));
    // The folder does not exist, so the save has to report failure rather than create it.
    EXPECT_FALSE(edit.saveToFile(dir.filePath("no such folder/plain.txt")));
}

TEST(RichEdit, IndentsKeepThroughSaveAndOpen)
{
    QTemporaryDir dir;
    // RTF stores indents in whole twentieths of a point. The fractional values are multiples of
    // 0.05 (7.5 is 150 twentieths, 13.05 is 261), so an exact comparison after the round trip is
    // fair.
    const platform::ParagraphIndents cases[] = {
        {10, 0, 0}, {0, 18, 0}, {36, -18, 12}, {20, -20, 0}, {7.5, 4.25, 13.05},
    };
    for (const auto& indents : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(indents.first).arg(indents.left).arg(indents.right).toStdString());
        platform::RichEdit edit;
        edit.setPlainText("one\ntwo\nthree");
        QTextCursor cursor = edit.textCursor();
        // "one" spans positions 0 to 3 and "two" 4 to 7, so selecting 2 to 6 covers neither
        // paragraph whole. Both must still take the indents, and "three" must keep the default
        // ones.
        cursor.setPosition(2);
        cursor.setPosition(6, QTextCursor::KeepAnchor); // into the second paragraph
        edit.setTextCursor(cursor);
        edit.setParagraphIndents(indents);
        EXPECT_EQ(edit.paragraphIndents(), indents);
        ASSERT_TRUE(edit.saveToFile(dir.filePath("indents.rtf")));

        platform::RichEdit opened;
        ASSERT_TRUE(opened.loadFromFile(dir.filePath("indents.rtf")).loaded);
        const QTextBlock first = opened.document()->begin();
        EXPECT_EQ(platform::indentsOf(first.blockFormat()), indents);
        EXPECT_EQ(platform::indentsOf(first.next().blockFormat()), indents);
        EXPECT_EQ(platform::indentsOf(first.next().next().blockFormat()), platform::ParagraphIndents{});
    }
}

TEST(RichEdit, FindsTextOnlyWithinItsSpan)
{
    platform::RichEdit edit;
    edit.setPlainText("alpha beta\nalpha");
    // The text is 16 positions long with the paragraph break at 10, so the second "alpha" fills 11
    // to 15. A span of 15 from 1 ends at 16 and holds it; a span of 14 ends at 15 and cuts off its
    // last letter.
    const struct {
        const char* text;
        int start, length;
        Qt::CaseSensitivity cs;
        int found;
    } cases[] = {
        {"alpha", 0, 16, Qt::CaseSensitive, 0},
        {"alpha", 1, 15, Qt::CaseSensitive, 11},
        {"alpha", 1, 14, Qt::CaseSensitive, -1}, // would end past the span
        {"ALPHA", 0, 16, Qt::CaseSensitive, -1},
        {"ALPHA", 0, 16, Qt::CaseInsensitive, 0},
        {"beta\nalpha", 0, 16, Qt::CaseSensitive, -1}, // paragraphs are not "\n"
        {"gamma", 0, 16, Qt::CaseSensitive, -1},
        {"", 0, 16, Qt::CaseSensitive, -1},
        {"alpha", 20, 5, Qt::CaseSensitive, -1},
    };
    for (const auto& tc : cases)
        EXPECT_EQ(edit.findText(tc.text, tc.start, tc.length, tc.cs), tc.found) << tc.text << " " << tc.start;
}

TEST(RichEdit, LinesAreTheLinesAsLaidOut)
{
    platform::RichEdit edit;
    // Without wrapping each paragraph is one line, so the expected numbers do not depend on the
    // font.
    edit.setLineWrapMode(QTextEdit::NoWrap);
    edit.setPlainText("first\nsecond line\n\nlast");
    const struct {
        int position, line, lineStart;
    } cases[] = {{0, 0, 0}, {5, 0, 0}, {6, 1, 6}, {17, 1, 6}, {18, 2, 18}, {19, 3, 19}, {23, 3, 19}};
    for (const auto& tc : cases) {
        EXPECT_EQ(edit.lineFromChar(tc.position), tc.line) << tc.position;
        EXPECT_EQ(edit.lineIndex(tc.line), tc.lineStart) << tc.line;
    }
    EXPECT_EQ(edit.lineIndex(4), -1);

    // A wrapped paragraph counts each of its lines.
    edit.setLineWrapMode(QTextEdit::FixedColumnWidth);
    edit.setLineWrapColumnOrWidth(10);
    edit.setPlainText("one two three four five six seven\nend");
    edit.resize(400, 300);
    // characterCount includes the final paragraph separator, so one less is the last cursor
    // position: 33 + 1 + 3 = 37 here.
    const int end = edit.document()->characterCount() - 1;
    const int lastLine = edit.lineFromChar(end);
    EXPECT_GE(lastLine, 3);
    EXPECT_EQ(edit.lineIndex(lastLine), end - 3);
    // Position end - 4 is the end of the wrapped paragraph, so it sits on the line just above
    // "end".
    EXPECT_EQ(edit.lineFromChar(end - 4), lastLine - 1);
}

TEST(RichEdit, PasteKeepsOnlyWhatTheFileHolds)
{
    QTemporaryDir dir;
    auto* mime = new QMimeData;
    mime->setHtml("<p><b>Title</b> and <span style='color:#ff0000'>red</span></p>"
                  "<table border=1><tr><td>cell one</td><td><i>cell two</i></td></tr></table>"
                  "<p>picture <img src='data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=='> here</p>");
    // This text lacks the table, so finding the cells below proves that the HTML was pasted.
    mime->setText("Title and red");
    // The clipboard takes ownership of the mime data, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(mime);

    platform::RichEdit edit;
    edit.paste();
    const QString shown = describe(*edit.document());
    // Qt marks an inline image in the text with this character, so its absence shows that the
    // picture was dropped.
    EXPECT_FALSE(edit.toPlainText().contains(QChar::ObjectReplacementCharacter));
    EXPECT_TRUE(edit.toPlainText().contains("cell one"));
    EXPECT_TRUE(edit.toPlainText().contains("cell two"));
    ASSERT_TRUE(edit.saveToFile(dir.filePath("pasted.rtf")));

    platform::RichEdit reopened;
    ASSERT_TRUE(reopened.loadFromFile(dir.filePath("pasted.rtf")).loaded);
    // Equality means the paste had already shed whatever a save would lose, so the user sees
    // before saving what the file will hold.
    EXPECT_EQ(describe(*reopened.document()), shown);

    // A picture alone is not pasted at all.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    EXPECT_FALSE(edit.canPaste());
}

} // namespace
