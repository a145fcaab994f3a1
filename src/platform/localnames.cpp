/*
 * Turns file names from bytes to text and back without loss, and lists, tests and opens files by
 * those exact bytes through POSIX calls. Decoding splits a name into runs of valid UTF-8 and
 * single odd bytes, and encoding undoes that with keptByte as the test. The functions that take a
 * path encode it first; two of them hand the path to Qt when Qt's own encoding gives the same
 * bytes.
 */
#include "platform/localnames.h"

#include <QFile>
#include <QUrl>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The length of the valid UTF-8 character at bytes[i], or 0.
int utf8Length(const QByteArray& bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = at(i);
    int length;
    char32_t low; // the smallest code point of that length, against overlong forms
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        low = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = U+00E9.
    char32_t code = lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (at(i + k) & 0x3F);
    }
    // Encoded surrogates must be refused here: ED B2 80 would decode to U+DC80, the same text that
    // stands for the lone byte 80, and encoding could not tell them apart.
    if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

int keptByte(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF ? int(c - 0xDC00) : -1;
}

QString decodeLocalName(const QByteArray& name)
{
    QString out;
    out.reserve(name.size());
    qsizetype run = 0; // start of the valid bytes not yet decoded
    for (qsizetype i = 0; i < name.size();) {
        const int length = utf8Length(name, i);
        if (length > 0) {
            i += length;
            continue;
        }
        out += QString::fromUtf8(name.constData() + run, i - run);
        // A byte refused by utf8Length is at least 0x80, so the result falls in U+DC80 to U+DCFF,
        // the range keptByte accepts.
        out += QChar(char16_t(0xDC00 + static_cast<unsigned char>(name.at(i))));
        run = ++i;
    }
    out += QString::fromUtf8(name.constData() + run, name.size() - run);
    return out;
}

QByteArray encodeLocalName(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // A low surrogate after a high one is half of a real character, such as U+1F480 (D83D
        // DC80), and stays in the run for toUtf8.
        const bool paired = i > 0 && name.at(i - 1).isHighSurrogate();
        if (paired || keptByte(c) < 0)
            continue;
        out += QStringView(name).mid(run, i - run).toUtf8();
        out += char(keptByte(c));
        run = i + 1;
    }
    out += QStringView(name).mid(run).toUtf8();
    return out;
}

QUrl localFileUrl(const QString& path)
{
    const QByteArray bytes = encodeLocalName(path);
    if (bytes == QFile::encodeName(path))
        return QUrl::fromLocalFile(path);
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
}

namespace {

// The names in folder of the entries whose kind (through links) passes wanted.
template <typename Wanted>
QStringList folderEntries(const QString& folder, Wanted wanted)
{
    QStringList names;
    const int folderFd = ::open(encodeLocalName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return names;
    DIR* dir = ::fdopendir(folderFd);
    // A successful fdopendir takes over folderFd and closedir closes it, so only this failure
    // needs its own close.
    if (!dir) {
        ::close(folderFd);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info;
        // Flag 0 follows links, so a link whose target is gone fails here and is left out.
        if (::fstatat(folderFd, entry->d_name, &info, 0) == 0 && wanted(entry->d_name, info.st_mode))
            names << decodeLocalName(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

} // namespace

QStringList localFolderFiles(const QString& folder)
{
    return folderEntries(folder, [](const char*, mode_t mode) { return S_ISREG(mode); });
}

QStringList localSubfolders(const QString& folder)
{
    QStringList names =
        folderEntries(folder, [](const char* name, mode_t mode) { return name[0] != '.' && S_ISDIR(mode); });
    std::sort(names.begin(), names.end(), listNameOrder);
    return names;
}

bool listNameOrder(const QString& name, const QString& other)
{
    const int order = name.compare(other, Qt::CaseInsensitive);
    // The second comparison settles ties such as README and readme, so the sorted order does not
    // depend on what readdir returned first.
    return order != 0 ? order < 0 : name < other;
}

bool isLocalFile(const QString& path)
{
    struct stat info;
    return ::stat(encodeLocalName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool openLocalFile(QFile& file, const QString& path, QString* error)
{
    const QByteArray bytes = encodeLocalName(path);
    // Opening by name leaves file with its name set; the descriptor below serves paths that Qt
    // would encode to other bytes.
    if (bytes == QFile::encodeName(path)) {
        file.setFileName(path);
        if (file.open(QIODevice::ReadOnly))
            return true;
        *error = file.errorString();
        return false;
    }
    const int fd = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace platform
