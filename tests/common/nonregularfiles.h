// Files that are not what a reader expects under a name: a pipe no one
// writes to, a link to an endless device, a folder and a sparse file of 2 GB
// that takes no room on the disk.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace testenv {

enum class SpecialFile { Pipe, EndlessDevice, Folder, TwoGigabytes };

inline const char* specialFileName(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::Pipe:
        return "a pipe";
    case SpecialFile::EndlessDevice:
        return "a link to /dev/zero";
    case SpecialFile::Folder:
        return "a folder";
    case SpecialFile::TwoGigabytes:
        break;
    }
    return "a sparse 2 GB file";
}

// Makes that kind of file at path; false when the system refused.
inline bool makeSpecialFile(SpecialFile kind, const QString& path)
{
    switch (kind) {
    case SpecialFile::Pipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case SpecialFile::EndlessDevice:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case SpecialFile::Folder:
        return QDir().mkpath(path);
    case SpecialFile::TwoGigabytes:
        break;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30);
}

constexpr SpecialFile kSpecialFiles[] = {SpecialFile::Pipe, SpecialFile::EndlessDevice, SpecialFile::Folder,
                                         SpecialFile::TwoGigabytes};

} // namespace testenv
