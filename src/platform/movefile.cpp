#include "platform/movefile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

MoveResult moveAcrossFileSystems(const QString& source, const QString& target)
{
    const QByteArray to = QFile::encodeName(target);
    if (QFileInfo::exists(target))
        return MoveResult::TargetExists;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return MoveResult::Failed;
    QTemporaryFile copy(QFileInfo(target).absolutePath() + QStringLiteral("/.moving-XXXXXX"));
    if (!copy.open())
        return MoveResult::Failed;
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        if (bytes.isEmpty() && in.error() != QFileDevice::NoError)
            return MoveResult::Failed;
        if (copy.write(bytes) != bytes.size())
            return MoveResult::Failed;
    }
    if (!copy.flush() || ::fsync(copy.handle()) != 0)
        return MoveResult::Failed;
    copy.setPermissions(in.permissions());
    const QByteArray temporary = QFile::encodeName(copy.fileName());
    if (!renameNoReplace(temporary, to))
        return errno == EEXIST ? MoveResult::TargetExists : MoveResult::Failed;
    copy.setAutoRemove(false); // it now is the target
    if (!QFile::remove(source)) {
        // Keep the file at one place only: the one it was at.
        ::unlink(to.constData());
        return MoveResult::Failed;
    }
    return MoveResult::Moved;
}

} // namespace

MoveResult moveFileNoReplace(const QString& source, const QString& target)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (sameFile(from, to))
        return MoveResult::Moved;
    if (renameNoReplace(from, to))
        return MoveResult::Moved;
    if (errno == EEXIST)
        return MoveResult::TargetExists;
    if (errno == EXDEV)
        return moveAcrossFileSystems(source, target);
    return MoveResult::Failed;
}

} // namespace platform
