/*
 * Opens a file by name, refuses it unless it is a regular file within the cap for its kind, and
 * notes a failure as a code with a sentence for the user. The reader makes its checks while it is
 * constructed and owns the descriptor; read and handOver work only while no failure is noted. One
 * helper reads the whole file through it into memory, the other passes the checked descriptor on
 * to a QFile.
 */
#include "platform/cappedfile.h"

#include "platform/localnames.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <limits>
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
    case FileKind::Media:
        return QStringLiteral("sound or movie file");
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

// Rounds up, so a document one byte over 64 MiB is reported as 65 MB, not as the 64 MB it may
// have.
QString megabytes(qint64 bytes)
{
    return QString::number((bytes + kMiB - 1) / kMiB);
}

QString tooLargeReason(qint64 size, FileKind kind)
{
    return QStringLiteral("The file is too large for a %1 (%2 MB; at most %3 MB are read).")
        .arg(kindNoun(kind), megabytes(size), megabytes(fileCap(kind)));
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
    case FileKind::Media:
        return std::numeric_limits<qint64>::max(); // streamed by the media engine
    case FileKind::Settings:
        break;
    }
    // Settings end up here, with the smallest cap; so would a value outside the enum.
    return kMiB;
}

CappedFileReader::CappedFileReader(const QString& path, FileKind kind) : kind_(kind)
{
    open(path);
}

void CappedFileReader::open(const QString& path)
{
    // Without O_NONBLOCK opening a pipe waits for a writer that may never come.
    fd_ = ::open(encodeLocalName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        return fail(FileReadFailure::CannotOpen, systemError(errno));
    struct stat info;
    // Asks about the open descriptor, not the path, so the answer holds for the file that will be
    // read even if the name passes to another one.
    if (::fstat(fd_, &info) != 0)
        return fail(FileReadFailure::CannotOpen, systemError(errno));
    if (!S_ISREG(info.st_mode))
        return fail(FileReadFailure::NotAFile,
                    QStringLiteral("It is %1, not a %2.").arg(fileTypeNoun(info.st_mode), kindNoun(kind_)));
    size_ = info.st_size;
    if (size_ > fileCap(kind_))
        return fail(FileReadFailure::TooLarge, tooLargeReason(size_, kind_));
    // The flag was wanted only for the open; whoever reads the descriptor next, here or after
    // handOver, gets an ordinary blocking one.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags == -1 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return fail(FileReadFailure::CannotOpen, systemError(errno));
}

CappedFileReader::~CappedFileReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Only notes the failure; the descriptor stays open until the destructor closes it.
void CappedFileReader::fail(FileReadFailure failure, const QString& reason)
{
    failure_ = failure;
    reason_ = reason;
}

qint64 CappedFileReader::read(char* to, qint64 n)
{
    if (!ok())
        return -1;
    for (;;) {
        const ssize_t got = ::read(fd_, to, std::size_t(n));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            fail(FileReadFailure::CannotOpen, systemError(errno));
            return -1;
        }
        // Counts over all calls, so the cap holds for the sum of the pieces.
        done_ += got;
        // The file may grow while it is read.
        if (done_ > fileCap(kind_)) {
            fail(FileReadFailure::TooLarge, tooLargeReason(done_, kind_));
            return -1;
        }
        return got;
    }
}

bool CappedFileReader::handOver(QFile& file)
{
    if (!ok())
        return false;
    if (!file.open(fd_, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        fail(FileReadFailure::CannotOpen, file.errorString());
        return false;
    }
    // The QFile closes the descriptor from now on; forgetting it here keeps the destructor from
    // closing it a second time.
    fd_ = -1;
    return true;
}

CappedFileRead openRegularFile(QFile& file, const QString& path, FileKind kind)
{
    CappedFileReader reader(path, kind);
    // The result can be ignored: a failure is noted in the reader and copied out below.
    reader.handOver(file);
    CappedFileRead check;
    check.failure = reader.failure();
    check.reason = reader.reason();
    return check;
}

CappedFileRead readCappedFile(const QString& path, FileKind kind)
{
    CappedFileRead read;
    CappedFileReader file(path, kind);
    // One byte past the size tells whether the file grew while it was read.
    qint64 done = 0;
    if (file.ok()) {
        // For a file of 10 bytes the buffer has 11: once 10 are read, the next call asks for 1 and
        // gets 0, which ends the loop without growing. A file that reports size 0 but has content
        // starts with 1 byte and doubles.
        read.bytes.resize(qsizetype(file.size()) + 1);
        for (;;) {
            if (done == read.bytes.size())
                read.bytes.resize(qsizetype(std::min(fileCap(kind) + 1, done * 2)));
            const qint64 got = file.read(read.bytes.data() + done, read.bytes.size() - done);
            if (got <= 0)
                break;
            done += got;
        }
    }
    if (!file.ok()) {
        read.bytes.clear();
        read.failure = file.failure();
        read.reason = file.reason();
        return read;
    }
    read.bytes.resize(qsizetype(done));
    return read;
}

} // namespace platform
