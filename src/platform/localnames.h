// File names as the system stores them: bytes, usually UTF-8 but not always.
// Qt turns bytes that are not UTF-8 into U+FFFD and then cannot find the file
// again, and leaves such files out of its folder listings. Here every byte
// that is not part of a UTF-8 character is kept as the lone surrogate
// U+DC00 + byte, which no valid name contains, so a name goes from bytes to
// text and back unchanged; for every UTF-8 name the text is the usual one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;
class QUrl;

namespace platform {

QString decodeLocalName(const QByteArray& name);
QByteArray encodeLocalName(const QString& name);
// The file URL of path, naming its bytes exactly (a byte that is not UTF-8 is
// written %XX), so a web view or the desktop opens that very file; for a
// UTF-8 path the usual URL.
QUrl localFileUrl(const QString& path);
// The byte a kept surrogate stands for, or -1 when c is no such surrogate.
int keptByte(char16_t c);

// The names of the files in folder (regular files, also through links, hidden
// ones included), unsorted.
QStringList localFolderFiles(const QString& folder);
// The folders in folder that folder lists show (also through links; not the
// hidden ones, whose names begin with "."), sorted as listNameOrder.
QStringList localSubfolders(const QString& folder);
// Whether name comes before other in the lists the user picks from: without
// regard to case, and names that differ only in case in a fixed order.
bool listNameOrder(const QString& name, const QString& other);
// Whether path names a regular file (also through a link).
bool isLocalFile(const QString& path);
// Opens file, which has no name yet, for reading the file at path; error
// says why not.
bool openLocalFile(QFile& file, const QString& path, QString* error);

} // namespace platform
