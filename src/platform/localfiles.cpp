/*
 * Answers questions about paths and changes files and folders by direct system calls, passing each
 * name through encodeLocalName and reporting failure in the return value.
 */
#include "platform/localfiles.h"

#include "platform/localnames.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Follows symbolic links, so a link whose target is gone counts as not existing.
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
    // The umask narrows these permissions; a folder that already exists gives false.
    return ::mkdir(encodeLocalName(path).constData(), 0777) == 0;
}

bool makeLocalPath(const QString& path)
{
    const QByteArray bytes = encodeLocalName(path);
    // Starts past a leading slash: "/a/b/c" makes "/a", then "/a/b", and the whole path after the
    // loop. Results are ignored because existing parents fail too; the final folder check decides.
    for (qsizetype slash = bytes.indexOf('/', 1); slash > 0; slash = bytes.indexOf('/', slash + 1))
        ::mkdir(bytes.left(slash).constData(), 0777);
    if (!bytes.isEmpty())
        ::mkdir(bytes.constData(), 0777);
    return isLocalFolder(path);
}

QString currentLocalFolder()
{
    QByteArray folder(PATH_MAX, '\0');
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        // ERANGE means the buffer was too small, so it is doubled and tried again.
        if (errno != ERANGE)
            return QString();
        folder.resize(folder.size() * 2);
    }
    // Copies up to the first zero byte, dropping the buffer's unused tail.
    return decodeLocalName(QByteArray(folder.constData()));
}

bool setCurrentLocalFolder(const QString& folder)
{
    return ::chdir(encodeLocalName(folder).constData()) == 0;
}

} // namespace platform
