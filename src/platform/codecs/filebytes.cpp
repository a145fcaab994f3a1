#include "platform/codecs/filebytes.h"

#include "platform/cappedfile.h"
#include "platform/localnames.h"

#include <cstdio>
#include <unistd.h>

namespace platform {

bool readWholeFile(const QString& path, QByteArray* bytes, CodecResult* result)
{
    CappedFileRead read = readCappedFile(path, FileKind::Picture);
    if (!read.ok()) {
        reportReadFailure(read.failure, read.reason, result);
        return false;
    }
    *bytes = std::move(read.bytes);
    return true;
}

void reportReadFailure(FileReadFailure failure, const QString& reason, CodecResult* result)
{
    report(result, failure == FileReadFailure::TooLarge ? CodecStatus::TooLarge : CodecStatus::CannotOpen, reason);
}

StagedFile::~StagedFile()
{
    if (!temporary_.isEmpty())
        ::unlink(encodeLocalName(temporary_).constData());
    if (!replaced_.isEmpty())
        ::unlink(encodeLocalName(replaced_).constData());
}

bool StagedFile::write(const QByteArray& bytes, CodecResult* result)
{
    QString reason;
    if (!writeTemporaryFile(path_, bytes, WriteDurability::Unsynced, &temporary_, &reason)) {
        report(result, CodecStatus::CannotWrite, reason);
        return false;
    }
    return true;
}

// An old file is first moved aside under a new name rather than renamed
// over: renaming over a file makes some file systems write the new one out
// and release the old one there and then, which would hold up a writer that
// puts files in place one after another. The old file then goes when this
// object does. Whatever fails, the old file is whole under its own name or
// the aside name, which is the temporary name with another ending, so it is
// as short and never taken for a stale temporary file.
bool StagedFile::commit(CodecResult* result)
{
    const QString saved = savedFilePath(path_);
    const QByteArray target = encodeLocalName(saved);
    QString aside;
    if (isLocalFile(saved)) {
        aside = temporary_.chopped(3) + QStringLiteral("old");
        if (std::rename(target.constData(), encodeLocalName(aside).constData()) != 0)
            aside.clear(); // renamed over after all
    }
    if (std::rename(encodeLocalName(temporary_).constData(), target.constData()) != 0) {
        if (!aside.isEmpty())
            std::rename(encodeLocalName(aside).constData(), target.constData());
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
    QString reason;
    if (!writeFileAtomically(path, bytes, &reason)) {
        report(result, CodecStatus::CannotWrite, reason);
        return false;
    }
    if (result)
        *result = {};
    return true;
}

} // namespace platform
