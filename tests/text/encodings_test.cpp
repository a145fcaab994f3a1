// Text documents are written back as they were read: in their own encoding,
// byte-order mark and line ends.
#include <QStringEncoder>
#include <functional>

#include "testwindows.h"
#include "../app/questions.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/filedialog.h"
#include "text/rich_text_pane.h"
#include "text/text_tab.h"
#include "textfixture.h"

namespace {

RichTextPane* pane()
{
    return windows().mainWindow->findChild<RichTextPane*>(QStringLiteral("richTextPane"));
}

// The mark goes in front of the text: FF FE for little endian, FE FF for big endian. The encoder's
// result is turned into bytes on return, while the encoder still exists.
QByteArray utf16(QStringEncoder::Encoding encoding, const QString& text)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// What the two editors have in common, so that one loop can run a file through either of them.
struct Editor {
    const char* name;
    std::function<void(const QString&)> open;
    std::function<bool(const QString&)> saveUnderItsName;
    std::function<platform::RichEdit*()> edit;
};

const Editor kHtmlEditor{"HTML editor",
                         [](const QString& path) {
                             platform::ui::primeFileDialog(path);
                             textTab()->openHtmlFile();
                         },
                         [](const QString& path) {
                             // Saving under the present name raises the overwrite question, so
                             // both the answer and the dialog's path are set before the call.
                             QStringList asked;
                             answerQuestions({"Yes"}, &asked); // "OK to overwrite"
                             platform::ui::primeFileDialog(path);
                             return textTab()->saveDocumentAs();
                         },
                         [] { return htmlEditor(); }};
// The path is ignored on saving: this pane writes back to the file it opened.
const Editor kRichTextPane{"rich-text pane", [](const QString& path) { pane()->openFile(path); },
                           [](const QString&) { return pane()->save(); }, [] { return pane()->editor(); }};

} // namespace

TEST_F(TextTest, DocumentsSavedUnderTheirOwnNameKeepTheirBytes)
{
    // The euro sign and the curly quotes have bytes in windows-1252 (80, 93, 94) but none in
    // Latin-1, so mixing up the two shows.
    const QString text = QStringLiteral("caf\u00e9 \u20ac \u201cquoted\u201d\nsecond line\n");
    const QString crlf = QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // A hex escape takes in every hex digit after it. Here a blank, a q or a < ends each one; keep
    // that in mind when changing the words.
    const QByteArray page =
        "<html><head><meta charset=\"windows-1252\"></head>\r\n<body>caf\xE9 \x80 \x93quoted\x94</body></html>\r\n";
    const struct {
        const char* what;
        // A reference, so the editors must outlive the table; they are constants of this
        // namespace.
        const Editor& editor;
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"windows-1252 page", kHtmlEditor, "cafe.html", page},
        {"windows-1252 text", kRichTextPane, "cafe.txt", QByteArray("caf\xE9 \x80\nsecond line\n")},
        {"UTF-16 LE page", kHtmlEditor, "le.html", utf16(QStringEncoder::Utf16LE, text)},
        {"UTF-16 BE text, CRLF", kRichTextPane, "be.txt", utf16(QStringEncoder::Utf16BE, crlf)},
        {"UTF-16 LE text", kHtmlEditor, "le.txt", utf16(QStringEncoder::Utf16LE, crlf)},
        {"UTF-8 page", kHtmlEditor, "plain.html", text.toUtf8()},
        {"UTF-8 text with mark", kRichTextPane, "marked.txt", "\xEF\xBB\xBF" + crlf.toUtf8()},
        {"UTF-8 text", kRichTextPane, "plain.txt", text.toUtf8()},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(c.name, c.bytes);
        c.editor.open(path);
        // Checked before saving, because a wrong decoding undone by an equally wrong encoding
        // would still give back the same bytes.
        EXPECT_TRUE(c.editor.edit()->toPlainText().contains(QStringLiteral("caf\u00e9"))) << c.what;
        // The text is left as read; the flag alone makes the document count as changed.
        c.editor.edit()->document()->setModified(true);
        ASSERT_TRUE(c.editor.saveUnderItsName(path)) << c.what;
        EXPECT_EQ(readFile(path), c.bytes) << c.what;
    }
}

// A character the document's encoding cannot hold changes the encoding only
// when the user agrees.
TEST_F(TextTest, TextItsEncodingCannotHoldIsSavedAsUtf8OnlyWhenTheUserAgrees)
{
    const QByteArray old("caf\xE9\n");
    // The file is written afresh for each answer, so the "Yes" round does not depend on what "No"
    // left behind.
    for (const char* answer : {"No", "Yes"}) {
        const QString path = writeFile("cafe.txt", old);
        pane()->openFile(path);
        // The arrow U+2192 has no byte in windows-1252, while the é has one (E9).
        pane()->editor()->setPlainText(QStringLiteral("caf\u00e9 \u2192\n"));
        QStringList asked;
        answerQuestions({answer}, &asked);
        const bool saved = pane()->save();
        // Must hold before asked[0] is read below.
        ASSERT_EQ(asked.size(), 1) << answer;
        EXPECT_TRUE(asked[0].contains("windows-1252")) << asked[0].toStdString();
        EXPECT_EQ(saved, QByteArray(answer) == "Yes");
        // After "Yes" the file is UTF-8 without a byte-order mark; after "No" it keeps its old
        // bytes, E9 included.
        EXPECT_EQ(readFile(path), saved ? QStringLiteral("caf\u00e9 \u2192\n").toUtf8() : old) << answer;
        testenv::dropUnusedAnswers();
    }
}
