// Questions and changes the program puts to the file system about a path,
// with the path given as the bytes it stands for (localnames.h): Qt's own
// file classes would turn a name that is not UTF-8 into another name and
// find, make or remove the wrong file.
#pragma once

#include <QString>

namespace platform {

// Whether anything is at path (through links).
bool localPathExists(const QString& path);
// Whether path names a folder (also through a link).
bool isLocalFolder(const QString& path);
// Whether this user may read the file at path.
bool isLocalReadable(const QString& path);
// Removes the file (or link) at path; false when nothing was removed.
bool removeLocalFile(const QString& path);
// Makes the one folder path; false when it was not made (also when it was there).
bool makeLocalFolder(const QString& path);
// Makes path with every missing folder above it; true when it stands at the end.
bool makeLocalPath(const QString& path);
// The process's current folder, and making folder the current one.
QString currentLocalFolder();
bool setCurrentLocalFolder(const QString& folder);

} // namespace platform
