/*
 * Reads and writes play lists and sorts out the names they cannot hold. Reading goes from a
 * size-limited file read to parsePlayList, which counts lines before splitting them; either
 * failure becomes an error text for the user. Before adding names, keepablePaths separates those
 * that fit on one line, and refusedPathsText words the message about the rest.
 */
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
        // CR LF is one line end, so its LF is skipped.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        ++lines;
    }
    // A last line without a line end still counts: "a", CR LF, "b" makes 2 lines.
    if (!bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r')
        ++lines;
    // Exactly kMaxPlayListLines lines are still accepted.
    if (lines > kMaxPlayListLines)
        return std::nullopt;

    return platform::splitLines(bytes, platform::LineText::Names);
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

QStringList keepablePaths(const QStringList& paths, QStringList* refused)
{
    QStringList kept;
    // Refused names are appended to the caller's list, which is not cleared first and must exist
    // once a name does not fit.
    for (const QString& path : paths)
        (platform::fitsOneLine(path) ? kept : *refused) << path;
    return kept;
}

QString refusedPathsText(const QStringList& refused)
{
    QStringList shown;
    // Each name is put on one line, as its own line break would otherwise split it in the message.
    for (const QString& path : refused)
        shown << QStringLiteral("\"%1\"").arg(platform::onOneLine(path));
    return QStringLiteral("A play list keeps one name a line; these names hold a line break and were not added:\n%1")
        .arg(shown.join(u'\n'));
}

bool writePlayList(const QString& path, const QStringList& entries, QString* reason)
{
    // Entries are handed over without a check here, so names should have gone through
    // keepablePaths before.
    return platform::writeLines(path, entries, reason);
}
