/*
 * Moves documents between disk and a QTextDocument, choosing RTF or plain text. Loading tries
 * readRtf first and falls back to decodePlainText, which returns the text with LF line ends and a
 * PlainTextForm describing how it was stored. Saving plain text reverses this: documentPlainText
 * flattens the document, encodePlainText applies the form, and only a complete result is written.
 * The form therefore has to travel from the load to the save for a file to keep its encoding and
 * line ends.
 */
#include "platform/richtext/documentfile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextDocument>

#include "platform/cappedfile.h"
#include "platform/richtext/codepage.h"
#include "platform/safewrite.h"

namespace platform {

namespace {

QString decodeUtf16(const QByteArray& bytes, QStringDecoder::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    // The two bytes skipped are the byte-order mark, which the caller has already used to pick the
    // encoding.
    return decoder.decode(bytes.mid(2));
}

QByteArray windows1252Bytes(const QString& text, bool* held)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    *held = true;
    for (const QChar c : text) {
        // A character counts as held only if its byte reads back as itself: U+0081 becomes 0x81,
        // but U+0080 is refused, because byte 0x80 reads as the euro sign.
        int byte = rtf::windows1252Byte(c.unicode());
        // The five unassigned bytes read as the C1 controls of their value.
        if (byte < 0 && c.unicode() >= 0x80 && c.unicode() < 0xA0
            && rtf::decodeWindows1252(QByteArray(1, char(c.unicode()))).at(0) == c)
            byte = c.unicode();
        if (byte < 0) {
            *held = false;
            return {};
        }
        bytes.append(char(byte));
    }
    return bytes;
}

} // namespace

DecodedText decodePlainText(const QByteArray& bytes)
{
    DecodedText decoded;
    PlainTextForm& form = decoded.form;
    if (bytes.startsWith("\xFF\xFE")) {
        form.encoding = TextEncoding::Utf16Le;
        decoded.text = decodeUtf16(bytes, QStringDecoder::Utf16LE);
    } else if (bytes.startsWith("\xFE\xFF")) {
        form.encoding = TextEncoding::Utf16Be;
        decoded.text = decodeUtf16(bytes, QStringDecoder::Utf16BE);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        decoded.text = utf8.decode(bytes);
        // The UTF-8 attempt is thrown away on an error and the same bytes are read again as
        // Windows-1252, which has a character for each byte value.
        if (utf8.hasError()) {
            form.encoding = TextEncoding::Windows1252;
            decoded.text = rtf::decodeWindows1252(bytes);
        } else if (bytes.startsWith("\xEF\xBB\xBF")) {
            // The decoder drops the mark from the text itself, so the form is the one place that
            // remembers it.
            form.encoding = TextEncoding::Utf8WithMark;
        }
    }
    // Must be noted before the replacements below remove the evidence. A single CRLF is enough, so
    // a file with mixed line ends is saved with CRLF throughout.
    form.crlf = decoded.text.contains(QStringLiteral("\r\n"));
    // CRLF goes first; replacing lone CRs first would turn "a\r\nb" into two line ends.
    decoded.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    decoded.text.replace(u'\r', u'\n');
    return decoded;
}

std::optional<QByteArray> encodePlainText(const QString& plain, PlainTextForm form)
{
    // Expects LF line ends, as decodePlainText and documentPlainText give them; a CRLF already in
    // the text would become CR CR LF.
    QString text = plain;
    if (form.crlf)
        text.replace(u'\n', QStringLiteral("\r\n"));
    switch (form.encoding) {
    case TextEncoding::Utf8: return text.toUtf8();
    case TextEncoding::Utf8WithMark: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        QStringEncoder encoder(form.encoding == TextEncoding::Utf16Le ? QStringEncoder::Utf16LE
                                                                      : QStringEncoder::Utf16BE,
                               QStringEncoder::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    }
    case TextEncoding::Windows1252: {
        bool held = false;
        QByteArray bytes = windows1252Bytes(text, &held);
        // Distinct from an empty array, which is the valid encoding of an empty text.
        if (!held)
            return std::nullopt;
        return bytes;
    }
    }
    return text.toUtf8();
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithMark: return QStringLiteral("UTF-8 with byte-order mark");
    case TextEncoding::Utf16Le: return QStringLiteral("UTF-16 (little-endian)");
    case TextEncoding::Utf16Be: return QStringLiteral("UTF-16 (big-endian)");
    case TextEncoding::Windows1252: return QStringLiteral("windows-1252");
    }
    return QString();
}

QString documentPlainText(const QTextDocument* doc)
{
    // The raw text keeps no-break spaces, which toPlainText would turn into ordinary ones.
    QString text = doc->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    // A line break inside a paragraph also becomes LF, so after a reload it separates two
    // paragraphs.
    text.replace(QChar::LineSeparator, u'\n');
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

DocumentLoad loadDocumentFile(const QString& path, QTextDocument* doc)
{
    DocumentLoad result;
    const CappedFileRead read = readCappedFile(path, FileKind::Document);
    if (!read.ok()) {
        result.error = read.reason;
        return result;
    }
    const QByteArray& bytes = read.bytes;
    result.loaded = true;
    result.rtf = readRtf(bytes, doc, &result.dropped);
    if (!result.rtf) {
        // Undo is off while the text goes in, then returns to whatever the caller had set. readRtf
        // left doc untouched when it refused the bytes.
        const bool undo = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        const DecodedText decoded = decodePlainText(bytes);
        result.form = decoded.form;
        doc->setPlainText(decoded.text);
        doc->setUndoRedoEnabled(undo);
    }
    return result;
}

bool saveDocumentFile(const QString& path, const QTextDocument* doc, bool plainText, QString* reason,
                      PlainTextForm form)
{
    if (!plainText)
        return saveRtfFile(path, doc, reason);
    const std::optional<QByteArray> bytes = encodePlainText(documentPlainText(doc), form);
    // Returning here leaves the file on disk as it was, since nothing has been written yet.
    if (!bytes) {
        if (reason)
            *reason = QStringLiteral("The document holds characters that %1 cannot hold.")
                          .arg(encodingName(form.encoding));
        return false;
    }
    return writeFileAtomically(path, *bytes, reason);
}

} // namespace platform
