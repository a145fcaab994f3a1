// Whole-file reads for the decoders and safe whole-file writes for the
// encoders: a write goes to a temporary file in the target's folder and is
// renamed over the target only when complete, so a failed save keeps the old file.
#pragma once

#include "platform/codecs/codecresult.h"

#include <QByteArray>
#include <QString>
#include <utility>

namespace platform {

// Whether a safe write also waits for the bytes to reach the disk before the
// rename. The user's own documents do, so a crash straight after a save cannot
// leave an empty file under the name. Generated output that can simply be made
// again (a run of frames) skips the wait, which would otherwise cost a disk
// round trip per file; a half-written file still never takes the name.
enum class WriteDurability { Synced, Unsynced };

bool readWholeFile(const QString& path, QByteArray* bytes, CodecResult* result);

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
