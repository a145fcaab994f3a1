#include "animation/foldermemory.h"

#include <QDir>

QString noRememberedFolderMessage(const QString& memoryFile)
{
    return QStringLiteral("No folder is memorized in \"%1\". Press \"M\" to memorize the current folder.")
        .arg(QDir::toNativeSeparators(memoryFile));
}
