// Feeds arbitrary bytes to the play list reader: it must not crash, must
// refuse what it cannot hold, and the list it reads, written out the way the
// program writes lists, must read back the same.
#include "animation/playlist.h"
#include "platform/localnames.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QStringList> entries = parsePlayList(bytes);
    if (!entries)
        return 0;
    if (entries->size() > kMaxPlayListLines)
        std::abort();
    QByteArray written;
    for (const QString& entry : *entries) {
        if (entry.contains(u'\r') || entry.contains(u'\n'))
            std::abort();
        written += platform::encodeLocalName(entry) + "\r\n";
    }
    // A byte order mark opening the file is not part of the first path, so a
    // first path that itself starts with one cannot come back.
    const bool startsWithMark = !entries->isEmpty() && entries->first().startsWith(QChar(0xFEFF));
    if (!startsWithMark && parsePlayList(written) != entries)
        std::abort();
    return 0;
}
