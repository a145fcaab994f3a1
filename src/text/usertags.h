// The HTML editor's data folder: page templates, tag snippets and the user's
// own tags. A user tag named menu is kept in "bin" as "Datamenu.fle"; the list
// of user tag names is "bin/Data/cmtagbx.fle", one name a line.
#pragma once

#include <QString>
#include <QStringList>

namespace usertags {

// program folder + "bin/Data/"
QString dataFolder(const QString& programFolder);
QString listFile(const QString& programFolder);

// Only digits, spaces and the letters a to z of either case stay, so a name
// cannot lead a path anywhere else.
QString filterName(const QString& typed);

// program folder + "bin/Data" + filtered name + ".fle"; empty when nothing of
// the name is left.
QString tagFile(const QString& programFolder, const QString& name);

// The list's names, filtered, without empty ones or repeats; empty when the
// list cannot be read.
QStringList readList(const QString& programFolder);
bool writeList(const QString& programFolder, const QStringList& names);

} // namespace usertags
