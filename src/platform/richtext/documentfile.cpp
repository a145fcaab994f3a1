#include "platform/richtext/documentfile.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QTextDocument>

#include "platform/cappedfile.h"
#include "platform/richtext/codepage.h"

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

bool saveDocumentFile(const QString& path, const QTextDocument* doc, bool plainText)
{
    if (!plainText)
        return saveRtfFile(path, doc);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = documentPlainText(doc).toUtf8();
    if (file.write(bytes) != bytes.size())
        return false; // QSaveFile drops the temporary file when not committed
    return file.commit();
}

} // namespace platform
