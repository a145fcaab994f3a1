// Runs any text through the HTML colouriser: it must end, and its spans must
// cover the text exactly, in order, each inside it.
#include "text/tagcolors.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const tagcolors::TagColoring coloring = tagcolors::colorizeTags(text);
    int next = 0;
    for (const tagcolors::ColorSpan& span : coloring.spans) {
        if (span.start != next || span.length <= 0)
            std::abort();
        next += span.length;
    }
    if (next != text.size())
        std::abort();
    if (const auto& missing = coloring.missingBracket) {
        if (missing->start < 0 || missing->length < 0 || missing->start + missing->length > text.size())
            std::abort();
        if (missing->start >= text.size() || text[missing->start] != u'<')
            std::abort();
    }
    return 0;
}
