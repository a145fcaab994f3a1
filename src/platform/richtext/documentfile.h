// Documents on disk as the editors keep them: a file whose content is RTF is
// read as rich text, any other as plain text; a document is written as RTF or
// as plain UTF-8 text, whichever its editor asks for.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/richtext.h"

class QTextDocument;

namespace platform {

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark dropped),
// else Windows-1252. CRLF and CR line ends become LF.
QString decodePlainText(const QByteArray& bytes);

// The document as plain text: a line per paragraph, LF between them, without
// embedded objects.
QString documentPlainText(const QTextDocument* doc);

struct DocumentLoad {
    // False when the file could not be read; the document is then as it was.
    bool loaded = false;
    QString error; // why it could not, for the user
    bool rtf = false;
    RtfDropped dropped; // what an RTF file held that the document leaves out
};

// Reads the file into doc by its content. The load is not an undo step.
DocumentLoad loadDocumentFile(const QString& path, QTextDocument* doc);

// Writes doc as plain text (UTF-8) or as RTF through a temporary file renamed
// over path, so a failed save leaves the old file whole. False with the reason
// in *reason when the file could not be written.
bool saveDocumentFile(const QString& path, const QTextDocument* doc, bool plainText, QString* reason = nullptr);

} // namespace platform
