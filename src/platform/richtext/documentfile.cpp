#include "platform/richtext/documentfile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextDocument>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return result;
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
