// The one way the program puts a whole file on disk. The bytes go to a new
// temporary file beside the target; every write, the flush to the disk and the
// close are checked, and the temporary file's size is compared with what was
// meant to be in it. Only then does a rename give it the target's name, so a
// full disk or a failing device leaves the old file whole and says why.
//
// Names go to the system as the bytes they stand for (see localnames.h), so a
// file whose name is not UTF-8 is written under its own name.
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace platform {

// Whether a safe write also waits for the bytes to reach the disk before the
// rename. The user's own documents do, so a crash straight after a save cannot
// leave an empty file under the name. Generated output that can simply be made
// again (a run of frames) skips the wait, which would otherwise cost a disk
// round trip per file; a half-written file still never takes the name.
enum class WriteDurability { Synced, Unsynced };

// The system calls made on the temporary file. Tests put in ones that fail at
// a chosen step, as a disk that fills up during the last flush does.
struct FileWriteCalls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
};
const FileWriteCalls& systemFileWriteCalls();

// The file a save to path writes: the end of path's chain of symbolic links
// (each relative link read from the folder it lies in), so every link of the
// chain keeps pointing where it did; path itself when it is no link. Empty
// when the chain loops.
QString savedFilePath(const QString& path);

// Temporary files are named ".quill-" + 12 hex digits + ".tmp": short, so a
// name that fits its folder also fits as a temporary one, and known as the
// program's own. One left behind by a save that was killed half-way is
// removed by the next save into its folder once it is a day old.
bool isOwnTemporaryName(const QByteArray& name);

// Creates a new empty file beside path under an own temporary name (after
// removing stale ones there): its descriptor, its path in *temporary; -1 with
// errno set when that failed.
int createTemporaryBeside(const QString& path, QString* temporary);

// Writes bytes into a new temporary file beside the file a save to path writes
// and leaves it there, its name in *temporary. False with the reason when
// anything failed; no temporary file is then left behind.
bool writeTemporaryFile(const QString& path, const QByteArray& bytes, WriteDurability durability,
                        QString* temporary, QString* reason,
                        const FileWriteCalls& calls = systemFileWriteCalls());

// Replaces (or creates) the file at path with bytes. False with the reason
// when anything failed; the old file is then as it was.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr,
                         WriteDurability durability = WriteDurability::Synced,
                         const FileWriteCalls& calls = systemFileWriteCalls());

// The message a user gets when a file could not be written.
QString cannotCreateFileText(const QString& path, const QString& reason);

} // namespace platform
