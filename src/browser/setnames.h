// Names of the members of a numbered set of files.
#pragma once

#include <QString>
#include <QStringList>

// "00" + n below 10, else "0" + n: 5 gives "005", 42 "042", 123 "0123".
QString setDigits(int n);

// False for a series or folder name that would lead out of its folder:
// one holding "/" or "\", or "." or "..".
bool safeSetName(const QString& name);

// Where the batch move puts each entry of the list: the entry's own file name,
// or with a series, series + digits(first + i) + the entry's extension (with
// its dot), i counting every entry, present or not. folder ends with "/".
QStringList batchMoveTargets(const QStringList& entries, const QString& folder, const QString& series,
                             int first);
