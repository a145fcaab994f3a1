/*
 * Keeps one path in memory, reads and writes it as a one-line file, and hands it to the desktop to
 * open.
 */
#include "app/linkholder.h"

#include "platform/desktopopen.h"
#include "platform/textfile.h"
#include "platform/localnames.h"

LinkHolder::LinkHolder(const QString& objectName, QObject* parent) : QObject(parent)
{
    setObjectName(objectName);
}

bool LinkHolder::loadFromFile(const QString& linkFile)
{
    const auto lines = platform::readLines(linkFile, platform::LineText::Names);
    if (!lines || lines->isEmpty() || lines->first().isEmpty())
        return false;
    target_ = lines->first();
    return true;
}

bool LinkHolder::saveToFile(const QString& linkFile) const
{
    // With nothing linked this writes an empty line, which loadFromFile turns down.
    return platform::writeLines(linkFile, {target_});
}

bool LinkHolder::open(std::function<void()> whenRefused)
{
    if (!holdsLink())
        return false;
    platform::openWithDesktop(target_, this, std::move(whenRefused));
    // True means only that the request was made.
    return true;
}
