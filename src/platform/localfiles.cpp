#include "platform/localfiles.h"

#include "platform/localnames.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool statPath(const QString& path, struct stat* info)
{
    return ::stat(encodeLocalName(path).constData(), info) == 0;
}

} // namespace

bool localPathExists(const QString& path)
{
    struct stat info {};
    return statPath(path, &info);
}

bool isLocalFolder(const QString& path)
{
    struct stat info {};
    return statPath(path, &info) && S_ISDIR(info.st_mode);
}

bool isLocalReadable(const QString& path)
{
    return ::access(encodeLocalName(path).constData(), R_OK) == 0;
}

bool removeLocalFile(const QString& path)
{
    return ::unlink(encodeLocalName(path).constData()) == 0;
}

bool makeLocalFolder(const QString& path)
{
    return ::mkdir(encodeLocalName(path).constData(), 0777) == 0;
}

bool makeLocalPath(const QString& path)
{
    const QByteArray bytes = encodeLocalName(path);
    for (qsizetype slash = bytes.indexOf('/', 1); slash > 0; slash = bytes.indexOf('/', slash + 1))
        ::mkdir(bytes.left(slash).constData(), 0777);
    if (!bytes.isEmpty())
        ::mkdir(bytes.constData(), 0777);
    return isLocalFolder(path);
}

} // namespace platform
