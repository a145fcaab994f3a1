#include "platform/movefile.h"

#include "platform/descriptor.h"
#include "platform/localnames.h"
#include "platform/safewrite.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool sameFile(const QByteArray& a, const QByteArray& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.constData(), &sa) == 0 && ::stat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}

// Renames without replacing; errno tells why it did not.
bool renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without the no-replace rename: a hard link also refuses an
    // existing name, and the old name goes only once the new one stands.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

bool copyBytes(int in, int out)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

} // namespace

MoveResult copyFileNoReplace(const QString& source, const QString& target)
{
    const QByteArray to = encodeLocalName(target);
    struct stat info {};
    if (::lstat(to.constData(), &info) == 0)
        return MoveResult::TargetExists;
    // Not blocking on the open, so a pipe under the name is refused, not waited on.
    Descriptor in(::open(encodeLocalName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0 || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return MoveResult::Failed;
    QString temporary;
    Descriptor out(createTemporaryBeside(target, &temporary));
    if (out.get() < 0)
        return MoveResult::Failed;
    const QByteArray copy = encodeLocalName(temporary);
    ::fchmod(out.get(), info.st_mode & 07777);
    const bool written = copyBytes(in.get(), out.get()) && ::fsync(out.get()) == 0;
    if (::close(out.release()) != 0 || !written) {
        ::unlink(copy.constData());
        return MoveResult::Failed;
    }
    if (!renameNoReplace(copy, to)) {
        const int error = errno;
        ::unlink(copy.constData());
        return error == EEXIST ? MoveResult::TargetExists : MoveResult::Failed;
    }
    return MoveResult::Moved;
}

MoveResult moveFileNoReplace(const QString& source, const QString& target)
{
    const QByteArray from = encodeLocalName(source);
    const QByteArray to = encodeLocalName(target);
    if (sameFile(from, to))
        return MoveResult::Moved;
    if (renameNoReplace(from, to))
        return MoveResult::Moved;
    if (errno == EEXIST)
        return MoveResult::TargetExists;
    if (errno != EXDEV)
        return MoveResult::Failed;
    const MoveResult copied = copyFileNoReplace(source, target);
    if (copied != MoveResult::Moved)
        return copied;
    if (::unlink(from.constData()) != 0) {
        // Keep the file at one place only: the one it was at.
        ::unlink(to.constData());
        return MoveResult::Failed;
    }
    return MoveResult::Moved;
}

} // namespace platform
