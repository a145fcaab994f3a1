#include "platform/safewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A symbolic link keeps pointing at the file it named: the new bytes replace
// the file it points to, not the link.
QString writtenPath(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// A new name never opened before, so two writers in one folder cannot share
// it and nothing else is ever written over.
int createTemporary(const QString& target, QString* name, int* error)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        *name = target + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                                        QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(*name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        *error = errno;
        if (*error != EEXIST)
            return -1;
    }
    return -1;
}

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

} // namespace

const FileWriteCalls& systemFileWriteCalls()
{
    static const FileWriteCalls calls{&::write, &::fsync, &::close};
    return calls;
}

bool writeTemporaryFile(const QString& path, const QByteArray& bytes, WriteDurability durability,
                        QString* temporary, QString* reason, const FileWriteCalls& calls)
{
    const QString target = writtenPath(path);
    int error = 0;
    QString name;
    const int fd = createTemporary(target, &name, &error);
    if (fd < 0) {
        if (reason)
            *reason = systemReason(error);
        return false;
    }
    // A replaced file keeps who may read it.
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    bool ok = writeAll(calls, fd, bytes, &error);
    if (ok && durability == WriteDurability::Synced && calls.fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    struct stat written {};
    if (ok && (::fstat(fd, &written) != 0 || written.st_size != bytes.size())) {
        error = ENOSPC;
        ok = false;
    }
    // Some file systems report a full disk only when the file is closed.
    if (calls.close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(QFile::encodeName(name).constData());
        if (reason)
            *reason = systemReason(error);
        return false;
    }
    *temporary = name;
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason,
                         WriteDurability durability, const FileWriteCalls& calls)
{
    QString temporary;
    if (!writeTemporaryFile(path, bytes, durability, &temporary, reason, calls))
        return false;
    const QString target = writtenPath(path);
    const QByteArray targetName = QFile::encodeName(target);
    if (::rename(QFile::encodeName(temporary).constData(), targetName.constData()) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(temporary).constData());
        if (reason)
            *reason = systemReason(error);
        return false;
    }
    if (durability == WriteDurability::Synced) {
        // The new name itself reaches the disk with the folder.
        const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return true;
}

QString cannotCreateFileText(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot create file \"%1\": %2").arg(path, reason);
}

} // namespace platform
