// The preferences file "bin/coconfig.fle": 17 lines, one setting a line, in a
// fixed order. Older or hand-made files may be shorter; a file of at least six
// lines sets what it has and leaves the rest alone.
#pragma once

#include <QString>
#include <QStringList>

#include "model/settings.h"

namespace coconfig {

constexpr int lineCount = 17;
// Fewer lines than this and the file is not read but written afresh.
constexpr int minimumLines = 6;

// The name a utility shows when the user gave it none: "User defined 1"...
QString defaultProgramName(int utility);

// An empty program name is written as the utility's default name.
QStringList linesOf(const PreferenceSettings& settings);

// Applies the lines the file has over settings; false (settings unchanged)
// when it has fewer than minimumLines. Widths outside 10..999 and unknown
// save extensions are ignored line by line.
bool applyLines(const QStringList& lines, PreferenceSettings& settings);

} // namespace coconfig
