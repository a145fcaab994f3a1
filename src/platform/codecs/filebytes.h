// Whole-file reads for the decoders and safe whole-file writes for the
// encoders: a write goes to a temporary file in the target's folder and is
// renamed over the target only when complete, so a failed save keeps the old file.
#pragma once

#include "platform/cappedfile.h"
#include "platform/codecs/codecresult.h"
#include "platform/safewrite.h"

#include <QByteArray>
#include <QString>
#include <utility>

namespace platform {

bool readWholeFile(const QString& path, QByteArray* bytes, CodecResult* result);

// A refused or failed read of a picture file as the decoders report it: too
// large, or not to be opened.
void reportReadFailure(FileReadFailure failure, const QString& reason, CodecResult* result);

// The unsynced safe write in its two steps, for a writer that prepares
// several files at once but puts them in place one after another: write()
// leaves the bytes in a new temporary file beside the target, commit()
// renames it to the target. A temporary file never committed is removed, and
// so is, when the object goes, the file the commit replaced.
class StagedFile {
public:
    explicit StagedFile(QString path) : path_(std::move(path)) {}
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool write(const QByteArray& bytes, CodecResult* result);
    bool commit(CodecResult* result);

private:
    QString path_, temporary_, replaced_;
};
bool writeFileSafely(const QString& path, const QByteArray& bytes, CodecResult* result,
                     WriteDurability durability = WriteDurability::Synced);

} // namespace platform
