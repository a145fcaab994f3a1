#include "platform/startfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/programfolder.h"
#include "platform/localfiles.h"

namespace platform {

namespace {

bool sameFolder(const QString& a, const QString& b)
{
    const QString left = QFileInfo(a).canonicalFilePath(), right = QFileInfo(b).canonicalFilePath();
    return !left.isEmpty() && left == right;
}

} // namespace

QString userStartFolder()
{
    // A working folder removed since it was chosen is no choice any more:
    // its name would resolve against the root.
    const QString current = currentLocalFolder();
    const bool stillThere = !current.isEmpty() && isLocalFolder(current);
    if (stillThere && !QDir(current).isRoot() && !sameFolder(current, programFolder())
        && !sameFolder(current, QCoreApplication::applicationDirPath()))
        return current;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && platform::isLocalFolder(pictures))
        return QDir::cleanPath(pictures);
    return QDir::homePath();
}

} // namespace platform
