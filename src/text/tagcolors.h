// Colours of an HTML page's text: the two-digit colour parser shared by the
// colour-code panel and the colouriser, and the colouriser's pass that makes
// tags, their values and their colour codes stand out.
#pragma once

#include <QStringView>
#include <optional>
#include <vector>

#include "platform/raster/tcolor.h"

namespace tagcolors {

constexpr platform::TColor kBlack = 0x000000;
constexpr platform::TColor kMaroon = 0x000080;
constexpr platform::TColor kGreen = 0x008000;
constexpr platform::TColor kBlue = 0xFF0000;
constexpr platform::TColor kPurple = 0x800080;

// The first two characters as a hexadecimal number, either case; any other
// character counts as 0, and a missing one too.
int hexpair(QStringView pair);

// "RRGGBB" as a colour; only the first six characters count.
platform::TColor colorCode(QStringView code);

struct ColorSpan {
    int start = 0;
    int length = 0;
    platform::TColor color = kBlack;
};

struct TagColoring {
    // The whole text in order, each span a different colour from the one
    // before; the missing-bracket span is among them.
    std::vector<ColorSpan> spans;
    // Set when a "<" has no ">" of its own: the purple span the run stopped at.
    std::optional<ColorSpan> missingBracket;
};

TagColoring colorizeTags(QStringView text);

} // namespace tagcolors
