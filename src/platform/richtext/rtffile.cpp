#include "platform/richtext.h"

#include "platform/cappedfile.h"

#include <QSaveFile>

namespace platform {

bool loadRtfFile(const QString& path, QTextDocument* doc, RtfDropped* dropped)
{
    const CappedFileRead read = readCappedFile(path, FileKind::Document);
    return read.ok() && readRtf(read.bytes, doc, dropped);
}

bool saveRtfFile(const QString& path, const QTextDocument* doc)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = writeRtf(doc);
    if (file.write(bytes) != bytes.size())
        return false; // QSaveFile drops the temporary file when not committed
    return file.commit();
}

} // namespace platform
