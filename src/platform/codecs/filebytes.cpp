#include "platform/codecs/filebytes.h"

#include "platform/codecs/imagelimits.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

bool readWholeFile(const QString& path, QByteArray* bytes, CodecResult* result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(result, CodecStatus::CannotOpen, file.errorString());
        return false;
    }
    // No picture we accept needs a file larger than its own decoded size.
    if (file.size() > kMaxDecodedBytes) {
        report(result, CodecStatus::Damaged, QStringLiteral("The file is too large."));
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        report(result, CodecStatus::CannotOpen, file.errorString());
        return false;
    }
    return true;
}

bool writeFileSafely(const QString& path, const QByteArray& bytes, CodecResult* result)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        report(result, CodecStatus::CannotWrite, file.errorString());
        return false;
    }
    if (result)
        *result = {};
    return true;
}

} // namespace platform
