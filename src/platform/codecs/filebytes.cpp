#include "platform/codecs/filebytes.h"

#include "platform/codecs/imagelimits.h"
#include "platform/localnames.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cstdio>

namespace platform {

bool readWholeFile(const QString& path, QByteArray* bytes, CodecResult* result)
{
    QFile file;
    QString error;
    if (!openLocalFile(file, path, &error)) {
        report(result, CodecStatus::CannotOpen, error);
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

StagedFile::~StagedFile()
{
    if (!temporary_.isEmpty())
        QFile::remove(temporary_);
    if (!replaced_.isEmpty())
        QFile::remove(replaced_);
}

// The temporary name is new (never opened over an existing file), so two
// writers in one folder cannot share it.
bool StagedFile::write(const QByteArray& bytes, CodecResult* result)
{
    QFile file;
    for (int attempt = 0;; ++attempt) {
        file.setFileName(path_ + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                                                 QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (attempt == 8 || !file.exists()) {
            report(result, CodecStatus::CannotWrite, file.errorString());
            return false;
        }
    }
    temporary_ = file.fileName();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        report(result, CodecStatus::CannotWrite, file.errorString());
        return false;
    }
    return true;
}

// An old file is first moved aside under a new name rather than renamed
// over: renaming over a file makes some file systems write the new one out
// and release the old one there and then, which would hold up a writer that
// puts files in place one after another. The old file then goes when this
// object does. Whatever fails, the old file is whole under its own name or
// the aside name.
bool StagedFile::commit(CodecResult* result)
{
    const QByteArray target = QFile::encodeName(path_);
    QString aside;
    if (QFileInfo(path_).isFile()) {
        aside = path_ + QStringLiteral(".%1.old").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                                       QLatin1Char('0'));
        if (std::rename(target.constData(), QFile::encodeName(aside).constData()) != 0)
            aside.clear(); // renamed over after all
    }
    if (std::rename(QFile::encodeName(temporary_).constData(), target.constData()) != 0) {
        if (!aside.isEmpty())
            std::rename(QFile::encodeName(aside).constData(), target.constData());
        report(result, CodecStatus::CannotWrite, QStringLiteral("Cannot rename the temporary file to %1.").arg(path_));
        return false;
    }
    temporary_.clear();
    replaced_ = aside;
    return true;
}

bool writeFileSafely(const QString& path, const QByteArray& bytes, CodecResult* result, WriteDurability durability)
{
    if (durability == WriteDurability::Unsynced) {
        StagedFile file(path);
        if (!file.write(bytes, result) || !file.commit(result))
            return false;
        if (result)
            *result = {};
        return true;
    }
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
