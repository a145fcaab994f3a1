#include "animation/playlist.h"

#include "platform/cappedfile.h"
#include "platform/textfile.h"

std::optional<QStringList> parsePlayList(const QByteArray& bytes)
{
    // Counting on the bytes first keeps a hostile file from building a
    // huge list before it is refused.
    qsizetype lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        ++lines;
    }
    if (!bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r')
        ++lines;
    if (lines > kMaxPlayListLines)
        return std::nullopt;

    return platform::splitLines(platform::decodeText(bytes));
}

PlayListRead readPlayList(const QString& path)
{
    const platform::CappedFileRead read = platform::readCappedFile(path, platform::FileKind::PlayList);
    if (!read.ok())
        return {{}, QStringLiteral("Cannot open file \"%1\". %2").arg(path, read.reason)};
    std::optional<QStringList> entries = parsePlayList(read.bytes);
    if (!entries)
        return {{}, QStringLiteral("\"%1\" has more than %2 lines; it is not a play list.")
                        .arg(path)
                        .arg(kMaxPlayListLines)};
    return {*entries, {}};
}

bool writePlayList(const QString& path, const QStringList& entries, QString* reason)
{
    return platform::writeLines(path, entries, reason);
}
