/*
 * Picks the folder named by the environment, or else the executable's, and makes it absolute.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString programFolder()
{
    QString folder = qEnvironmentVariable("QUILLMOOR_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir(folder).absolutePath();
    // The root folder already ends in a slash.
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

} // namespace platform
