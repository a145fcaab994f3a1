// Feeds arbitrary bytes, read as the lines of a colour file, to the custom
// swatches (".clrs") and the favourites ("smpal.fle"): no line may give more
// than a 24-bit colour, and whatever a set takes must write out and read
// back the same.
#include "paint/swatchcolors.h"
#include "platform/textfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(SwatchColors swatches, const QStringList& lines)
{
    const QStringList before = swatches.toLines();
    const bool taken = swatches.takeLines(lines);
    if (taken != (lines.size() >= swatches.count()))
        std::abort();
    const QStringList written = swatches.toLines();
    if (written.size() != swatches.count() || (!taken && written != before))
        std::abort();
    for (int i = 0; i < swatches.count(); ++i)
        if (swatches.color(i) > 0xFFFFFF)
            std::abort();
    SwatchColors again = swatches;
    if (!again.takeLines(written) || again.toLines() != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = platform::splitLines(platform::decodeText(bytes));
    for (const QString& line : lines)
        if (readColorLine(line) > 0xFFFFFF)
            std::abort();
    check(SwatchColors(), lines);
    check(SwatchColors::favourites(), lines);
    return 0;
}
