// Feeds arbitrary bytes to the image database's record reader: it must not
// crash, and what it accepts must be two absolute paths that, written the way
// the program writes the record, read back the same.
#include "browser/databaserecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<DatabaseRecord> record = parseDatabaseRecord(bytes);
    if (!record)
        return 0;
    for (const QString& line : {record->dbfolder, record->root})
        if (!line.startsWith(u'/') || line.contains(u'\r') || line.contains(u'\n'))
            std::abort();
    const QByteArray written = record->dbfolder.toUtf8() + "\r\n" + record->root.toUtf8() + "\r\n";
    const std::optional<DatabaseRecord> again = parseDatabaseRecord(written);
    if (!again || again->dbfolder != record->dbfolder || again->root != record->root)
        std::abort();
    return 0;
}
