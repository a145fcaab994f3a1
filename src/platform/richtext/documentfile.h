// Documents on disk as the editors keep them: a file whose content is RTF is
// read as rich text, any other as plain text; a document is written as RTF or
// as plain text, whichever its editor asks for, plain text in the encoding
// and line ends it was read with.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/richtext.h"

class QTextDocument;

namespace platform {

enum class TextEncoding { Utf8, Utf8WithMark, Utf16Le, Utf16Be, Windows1252 };

// How a plain text file was written, so that it is written back the same way.
struct PlainTextForm {
    TextEncoding encoding = TextEncoding::Utf8;
    bool crlf = false; // CRLF line ends, else LF
    bool operator==(const PlainTextForm&) const = default;
};

struct DecodedText {
    QString text; // with LF line ends
    PlainTextForm form;
};

// UTF-16 (little or big end first) or UTF-8 after their byte-order mark; else
// UTF-8 when the bytes are valid UTF-8, else Windows-1252. CRLF and CR line
// ends become LF; CRLF ones are noted.
DecodedText decodePlainText(const QByteArray& bytes);

// The text in form's encoding and line ends; nothing when it holds a
// character the encoding cannot hold.
std::optional<QByteArray> encodePlainText(const QString& text, PlainTextForm form);

// The encoding's name as the user knows it ("windows-1252").
QString encodingName(TextEncoding encoding);

// The document as plain text: a line per paragraph, LF between them, without
// embedded objects.
QString documentPlainText(const QTextDocument* doc);

struct DocumentLoad {
    // False when the file could not be read; the document is then as it was.
    bool loaded = false;
    QString error; // why it could not, for the user
    bool rtf = false;
    RtfDropped dropped; // what an RTF file held that the document leaves out
    PlainTextForm form; // how a plain text file was written
};

// Reads the file into doc by its content. The load is not an undo step.
DocumentLoad loadDocumentFile(const QString& path, QTextDocument* doc);

// Writes doc as plain text (in form) or as RTF through a temporary file
// renamed over path, so a failed save leaves the old file whole. False with
// the reason in *reason when the file could not be written, or when the text
// holds a character form's encoding cannot hold.
bool saveDocumentFile(const QString& path, const QTextDocument* doc, bool plainText, QString* reason = nullptr,
                      PlainTextForm form = {});

} // namespace platform
