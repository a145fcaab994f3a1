/*
 * Keeps the database record as a two-line text file and checks it on the way in. Reading passes
 * through a size cap and then parseDatabaseRecord, and a failure at either step gives no record.
 */
#include "browser/databaserecord.h"

#include "platform/cappedfile.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"

namespace {

// The longest path the system takes, and room for two of them.
constexpr qsizetype kLongestPath = 4096;
// Two paths of 4096 characters, even at three bytes each, come to 24576 bytes, well under this
// 65536.
constexpr qint64 kLargestRecord = 64 * 1024;

} // namespace

std::optional<DatabaseRecord> parseDatabaseRecord(const QByteArray& bytes)
{
    if (bytes.size() > kLargestRecord)
        return std::nullopt;
    const QStringList lines = platform::splitLines(bytes, platform::LineText::Names);
    if (lines.size() != 2)
        return std::nullopt;
    for (const QString& line : lines)
        if (!line.startsWith(QLatin1Char('/')) || line.size() > kLongestPath || line.contains(QChar(0)))
            return std::nullopt;
    return DatabaseRecord{lines[0], lines[1]};
}

QString databaseRecordPath()
{
    return platform::programFolder() + QStringLiteral("Gtr2.1");
}

std::optional<DatabaseRecord> readDatabaseRecord()
{
    const platform::CappedFileRead read = platform::readCappedFile(databaseRecordPath(), platform::FileKind::Settings);
    if (!read.ok())
        return std::nullopt;
    return parseDatabaseRecord(read.bytes);
}

QString databaseFolderOf(const QString& root)
{
    return root + (root.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + QStringLiteral("Data/Sub Data");
}

// The order matters: parseDatabaseRecord takes the first line as the database folder and the
// second as the root.
bool writeDatabaseRecord(const DatabaseRecord& record)
{
    return platform::writeLines(databaseRecordPath(), {record.dbfolder, record.root});
}
