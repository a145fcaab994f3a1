#include "platform/cappedfile.h"

#include "platform/descriptor.h"
#include "platform/localnames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qint64 kMiB = qint64(1) << 20;

QString kindNoun(FileKind kind)
{
    switch (kind) {
    case FileKind::Picture:
        return QStringLiteral("picture file");
    case FileKind::Document:
        return QStringLiteral("document");
    case FileKind::PlayList:
        return QStringLiteral("list of files");
    case FileKind::Settings:
        break;
    }
    return QStringLiteral("settings file");
}

QString fileTypeNoun(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

QString megabytes(qint64 bytes)
{
    return QString::number((bytes + kMiB - 1) / kMiB);
}

CappedFileRead failed(FileReadFailure failure, const QString& reason)
{
    CappedFileRead read;
    read.failure = failure;
    read.reason = reason;
    return read;
}

CappedFileRead tooLarge(qint64 size, FileKind kind)
{
    return failed(FileReadFailure::TooLarge,
                  QStringLiteral("The file is too large for a %1 (%2 MB; at most %3 MB are read).")
                      .arg(kindNoun(kind), megabytes(size), megabytes(fileCap(kind))));
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

qint64 fileCap(FileKind kind)
{
    switch (kind) {
    case FileKind::Picture:
        return 1024 * kMiB - 1; // no picture we decode is larger than its own bitmap
    case FileKind::Document:
        return 64 * kMiB;
    case FileKind::PlayList:
        return 32 * kMiB; // 100000 paths of the longest length the lists take
    case FileKind::Settings:
        break;
    }
    return kMiB;
}

CappedFileRead readCappedFile(const QString& path, FileKind kind)
{
    // Without O_NONBLOCK opening a pipe waits for a writer that may never come.
    Descriptor fd(::open(encodeLocalName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return failed(FileReadFailure::CannotOpen, systemError(errno));
    struct stat info;
    if (::fstat(fd.get(), &info) != 0)
        return failed(FileReadFailure::CannotOpen, systemError(errno));
    if (!S_ISREG(info.st_mode))
        return failed(FileReadFailure::NotAFile,
                      QStringLiteral("It is %1, not a %2.").arg(fileTypeNoun(info.st_mode), kindNoun(kind)));
    const qint64 cap = fileCap(kind);
    if (info.st_size > cap)
        return tooLarge(info.st_size, kind);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags == -1 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) == -1)
        return failed(FileReadFailure::CannotOpen, systemError(errno));

    // The file may grow while it is read; one byte past the cap tells.
    CappedFileRead read;
    read.bytes.resize(qsizetype(info.st_size) + 1);
    qint64 done = 0;
    for (;;) {
        if (done == read.bytes.size()) {
            if (done > cap)
                return tooLarge(done, kind);
            read.bytes.resize(qsizetype(std::min(cap + 1, done * 2)));
        }
        const ssize_t got = ::read(fd.get(), read.bytes.data() + done, std::size_t(read.bytes.size() - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failed(FileReadFailure::CannotOpen, systemError(errno));
        }
        if (got == 0)
            break;
        done += got;
    }
    read.bytes.resize(qsizetype(done));
    return read;
}

} // namespace platform
