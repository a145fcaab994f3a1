#include "platform/richtext/documentfile.h"

#include <QStringDecoder>
#include <QTextDocument>

#include "platform/cappedfile.h"
#include "platform/richtext/codepage.h"
#include "platform/safewrite.h"

namespace platform {

QString decodePlainText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = rtf::decodeWindows1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString documentPlainText(const QTextDocument* doc)
{
    QString text = doc->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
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
        const bool undo = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        doc->setPlainText(decodePlainText(bytes));
        doc->setUndoRedoEnabled(undo);
    }
    return result;
}

bool saveDocumentFile(const QString& path, const QTextDocument* doc, bool plainText, QString* reason)
{
    if (!plainText)
        return saveRtfFile(path, doc, reason);
    return writeFileAtomically(path, documentPlainText(doc).toUtf8(), reason);
}

} // namespace platform
