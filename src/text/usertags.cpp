/*
 * Turns user tag names into file paths below the program folder and reads and writes the list of
 * those names. Paths are joined without adding a separator, so the program folder passed in must
 * end in one.
 */
#include "text/usertags.h"

#include "platform/textfile.h"

namespace usertags {

QString dataFolder(const QString& programFolder)
{
    return programFolder + QStringLiteral("bin/Data/");
}

QString listFile(const QString& programFolder)
{
    return dataFolder(programFolder) + QStringLiteral("cmtagbx.fle");
}

QString filterName(const QString& typed)
{
    QString name;
    for (const QChar c : typed) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || u == ' ' || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
            name += c;
    }
    return name;
}

QString tagFile(const QString& programFolder, const QString& name)
{
    const QString filtered = filterName(name);
    if (filtered.isEmpty())
        return {};
    return programFolder + QStringLiteral("bin/Data") + filtered + QStringLiteral(".fle");
}

QStringList readList(const QString& programFolder)
{
    QStringList names;
    const auto lines = platform::readLines(listFile(programFolder));
    if (!lines)
        return names;
    for (const QString& line : *lines) {
        const QString name = filterName(line);
        // Names are compared after filtering, so "my-tag" and "mytag" count as one and the first
        // keeps its place.
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

bool writeList(const QString& programFolder, const QStringList& names)
{
    // Names are written as given; filtering happens on reading.
    return platform::writeLines(listFile(programFolder), names);
}

} // namespace usertags
