#include "platform/richtext.h"

#include "platform/safewrite.h"

#include <QFile>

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

bool saveRtfFile(const QString& path, const QTextDocument* doc, QString* reason)
{
    return writeFileAtomically(path, writeRtf(doc), reason);
}

} // namespace platform
