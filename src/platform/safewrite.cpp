/*
 * Resolves the links of the target path, opens the folder of the real file, clears out old
 * temporaries there and fills a new one. stage() does this much for both kinds of save;
 * writeFileAtomically() then renames the result over the target, while writeTemporaryFile() hands
 * back its path. The create, the cleanup and the rename work relative to one open folder
 * descriptor, so they act on the same folder even if its path changes meanwhile. Errors travel as
 * errno values and become text in the two public write functions.
 */
#include "platform/safewrite.h"

#include "platform/descriptor.h"
#include "platform/localnames.h"

#include <QRandomGenerator>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// As many links as the system itself follows before it calls a chain a loop.
constexpr int kMaxLinkHops = 40;
constexpr std::time_t kStaleAge = 24 * 60 * 60;
constexpr char kTemporaryPrefix[] = ".quill-";
constexpr char kTemporarySuffix[] = ".tmp";
// Each digit holds 4 bits, so a name carries 48 random bits. The mask in openTemporary() shifts by
// 4 times this count, which must stay below 64.
constexpr int kTemporaryDigits = 12;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

struct Place {
    QByteArray folder, name;
};

// Cuts at the last slash: "a/b" gives "a" and "b", "b" gives "." and "b". "/b" gives "/" and "b",
// since the part before its slash is empty and could not be opened.
Place splitPath(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// The end of path's chain of links; nothing (errno set) when it loops.
std::optional<QByteArray> followLinks(QByteArray path)
{
    // The bound is inclusive: after 40 links followed, one more pass can still find the end of the
    // chain, while a 41st link ends in ELOOP.
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        // A path that does not exist also ends the chain, so a save through a dangling link
        // creates the file the link names.
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return path;
        // readlink cuts a long target without an error, so a completely filled buffer may hold
        // only part of it.
        if (length >= target.size()) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        target.truncate(length);
        path = target.startsWith('/') ? target : splitPath(path).folder + '/' + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

int openFolder(const QByteArray& folder)
{
    return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void removeStaleTemporaries(int folder)
{
    // closedir() closes the descriptor it reads from, so the listing runs on a duplicate and the
    // caller's folder stays open.
    const int listing = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listing < 0)
        return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isOwnTemporaryName(QByteArray(entry->d_name)))
            continue;
        struct stat info {};
        // The entry itself is examined, not what a link points to. A younger file may belong to a
        // save still running, and a time in the future gives a negative age and is kept too.
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid() && now - info.st_mtime >= kStaleAge)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new name never opened before, so two writers in one folder cannot share
// it and nothing else is ever written over.
int openTemporary(int folder, QByteArray* name)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const quint64 random = QRandomGenerator::global()->generate64() & ((quint64(1) << (4 * kTemporaryDigits)) - 1);
        *name = kTemporaryPrefix + QByteArray::number(random, 16).rightJustified(kTemporaryDigits, '0')
                + kTemporarySuffix;
        const int fd = ::openat(folder, name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another try; any other failure is returned at once with its
        // errno.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Loops because a write may take fewer bytes than asked: if 4 of 10 are taken, data moves on by 4
// and left becomes 6. Empty input succeeds without a call.
bool writeAll(const FileWriteCalls& calls, int fd, const QByteArray& bytes, int* error)
{
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = calls.write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A device that takes nothing without saying why is as full as one that says so.
            *error = written < 0 ? errno : ENOSPC;
            return false;
        }
        data += written;
        left -= size_t(written);
    }
    return true;
}

// Writes bytes into fd and closes it; false with *error when any step failed.
bool fillAndClose(const FileWriteCalls& calls, int fd, const QByteArray& bytes, WriteDurability durability,
                  int* error)
{
    // Later steps report only while ok still holds, so *error keeps the first cause. The close is
    // called even after a failure, or the descriptor would leak.
    bool ok = writeAll(calls, fd, bytes, error);
    if (ok && durability == WriteDurability::Synced && calls.fsync(fd) != 0) {
        *error = errno;
        ok = false;
    }
    struct stat written {};
    if (ok && (::fstat(fd, &written) != 0 || written.st_size != bytes.size())) {
        *error = ENOSPC;
        ok = false;
    }
    // Some file systems report a full disk only when the file is closed.
    if (calls.close(fd) != 0 && ok) {
        *error = errno;
        ok = false;
    }
    return ok;
}

// A temporary file written beside the file a save writes, with that file's
// folder held open so the rename needs no long path.
struct StagedWrite {
    QByteArray folderPath, targetName, temporaryName;
    std::optional<Descriptor> folder;
};

// On success *staged names a complete, closed temporary file and the caller decides what becomes
// of it; on failure a temporary made here has been unlinked. The folder is that of the chain's
// end, because the rename must replace the real file and not a link to it.
bool stage(const QString& path, const QByteArray& bytes, WriteDurability durability, const FileWriteCalls& calls,
           StagedWrite* staged, int* error)
{
    const std::optional<QByteArray> target = followLinks(encodeLocalName(path));
    if (!target) {
        *error = errno;
        return false;
    }
    const Place place = splitPath(*target);
    staged->folderPath = place.folder;
    staged->targetName = place.name;
    const int folder = staged->folder.emplace(openFolder(place.folder)).get();
    if (folder < 0) {
        *error = errno;
        return false;
    }
    removeStaleTemporaries(folder);
    const int fd = openTemporary(folder, &staged->temporaryName);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    // A replaced file keeps who may read it.
    struct stat old {};
    // The mask drops the file type from st_mode: 0100640 becomes 0640. Without an old file the
    // temporary keeps 0666 less the umask.
    if (::fstatat(folder, place.name.constData(), &old, 0) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    if (!fillAndClose(calls, fd, bytes, durability, error)) {
        ::unlinkat(folder, staged->temporaryName.constData(), 0);
        return false;
    }
    return true;
}

} // namespace

const FileWriteCalls& systemFileWriteCalls()
{
    static const FileWriteCalls calls{&::write, &::fsync, &::close};
    return calls;
}

// Follows links just as stage() does, so the answer matches where a save goes unless the links
// change in between.
QString savedFilePath(const QString& path)
{
    const std::optional<QByteArray> target = followLinks(encodeLocalName(path));
    return target ? decodeLocalName(*target) : QString();
}

bool isOwnTemporaryName(const QByteArray& name)
{
    // sizeof counts the closing zero, hence the minus one; 7 + 12 + 4 makes 23 characters.
    const qsizetype prefix = qsizetype(sizeof kTemporaryPrefix) - 1, suffix = qsizetype(sizeof kTemporarySuffix) - 1;
    if (name.size() != prefix + kTemporaryDigits + suffix || !name.startsWith(kTemporaryPrefix)
        || !name.endsWith(kTemporarySuffix))
        return false;
    // Upper-case digits are refused because openTemporary() writes lower-case ones. The cast keeps
    // negative char values away from the ctype functions.
    for (qsizetype i = prefix; i < prefix + kTemporaryDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])) || std::isupper(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// Unlike stage(), takes the folder from path as written and follows no link at its end. The caller
// must close the returned descriptor.
int createTemporaryBeside(const QString& path, QString* temporary)
{
    const Place place = splitPath(encodeLocalName(path));
    const Descriptor folder(openFolder(place.folder));
    if (folder.get() < 0)
        return -1;
    removeStaleTemporaries(folder.get());
    QByteArray name;
    const int fd = openTemporary(folder.get(), &name);
    if (fd >= 0)
        *temporary = decodeLocalName(place.folder + '/' + name);
    return fd;
}

bool writeTemporaryFile(const QString& path, const QByteArray& bytes, WriteDurability durability,
                        QString* temporary, QString* reason, const FileWriteCalls& calls)
{
    StagedWrite staged;
    int error = 0;
    if (!stage(path, bytes, durability, calls, &staged, &error)) {
        if (reason)
            *reason = systemReason(error);
        return false;
    }
    *temporary = decodeLocalName(staged.folderPath + '/' + staged.temporaryName);
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason,
                         WriteDurability durability, const FileWriteCalls& calls)
{
    StagedWrite staged;
    int error = 0;
    bool ok = stage(path, bytes, durability, calls, &staged, &error);
    // After a failure staged.folder may be empty, so it is read only on success.
    const int folder = ok ? staged.folder->get() : -1;
    if (ok && ::renameat(folder, staged.temporaryName.constData(), folder, staged.targetName.constData()) != 0) {
        // Saved first, since unlinkat may overwrite errno.
        error = errno;
        ::unlinkat(folder, staged.temporaryName.constData(), 0);
        ok = false;
    }
    if (!ok) {
        if (reason)
            *reason = systemReason(error);
        return false;
    }
    // The new name itself reaches the disk with the folder.
    if (durability == WriteDurability::Synced)
        ::fsync(folder);
    return true;
}

QString cannotCreateFileText(const QString& path, const QString& reason)
{
    // One arg() call with both values keeps a "%2" inside the path from being taken for a
    // placeholder.
    return QStringLiteral("Cannot create file \"%1\": %2").arg(path, reason);
}

} // namespace platform
