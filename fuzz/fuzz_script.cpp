// Feeds arbitrary text, line by line, to the script line reader, the
// colouriser and the drawing's reading of the settings (without drawing):
// none may crash or overflow, and the numbers the reader writes back must
// read again as numbers.
#include "animation/scriptcompose.h"
#include "animation/scriptframe.h"
#include "animation/scripttext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool exists(const QString& path) { return path.endsWith(QLatin1String(".bmp")) && path.size() % 2 == 0; }

void mustBeNumber(const QString& text)
{
    if (!scriptNumber(text))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ScriptFrame frame;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        scriptLineStyle(line);
        const QString upper = line.toUpper();
        readScriptLine(line, frame, exists);
        if (line.startsWith(QLatin1Char('-')) && upper.contains(QLatin1String("-F_MOVE DOWNRIGHT:"))) {
            mustBeNumber(frame.left);
            mustBeNumber(frame.top);
        }
        ScriptFrame drawn = frame;
        const ForegroundPlan plan = planForeground(drawn, QSize(4000, 3000), QSize(640, 480));
        if (plan.zoom < kMinScriptZoom || plan.zoom > kMaxScriptZoom || plan.density > 100)
            std::abort();
        mustBeNumber(drawn.left);
        mustBeNumber(drawn.zoom);
        mustBeNumber(drawn.density);
    }
    return 0;
}
