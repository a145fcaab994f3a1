#include "platform/richtext.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

bool loadRtfFile(const QString& path, QTextDocument* doc, RtfDropped* dropped)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return readRtf(bytes, doc, dropped);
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
