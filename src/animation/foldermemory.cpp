/*
 * Places the memory file and tests for its existence alone, so what the file holds plays no part
 * in folderIsMemorized().
 */
#include "animation/foldermemory.h"

#include <QDir>
#include <QFileInfo>

#include "platform/localfiles.h"
#include "platform/programfolder.h"

QString folderMemoryFile()
{
    // Joined without a separator, so programFolder() has to end in one.
    return platform::programFolder() + QStringLiteral("dir.fle");
}

bool folderIsMemorized()
{
    return platform::localPathExists(folderMemoryFile());
}

QString noRememberedFolderMessage(const QString& memoryFile)
{
    return QStringLiteral("No folder is memorized in \"%1\". Press \"M\" to memorize the current folder.")
        .arg(QDir::toNativeSeparators(memoryFile));
}
