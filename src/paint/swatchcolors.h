// The 16 custom colour swatches of the main window and their ".clrs" files:
// one colour a line as decimal text (24-bit, red in the low byte).
#pragma once

#include <QStringList>
#include <array>

#include "platform/raster/tcolor.h"

class SwatchColors {
public:
    static constexpr int Count = 16;

    SwatchColors(); // white, white, then red, green, blue, black, white repeating

    platform::TColor color(int index) const { return colors_[index]; }
    void setColor(int index, platform::TColor color) { colors_[index] = color; }

    // Takes lines 1..16 when there are at least 16; otherwise changes nothing
    // and returns false.
    bool takeLines(const QStringList& lines);
    // Exactly 16 lines.
    QStringList toLines() const;

private:
    std::array<platform::TColor, Count> colors_;
};

// How colour files have always been read, kept so that hand-edited files load
// as before: leading blanks skipped, an optional sign, decimal digits or hex
// after "$", "x", "X" or "0x"; reading stops at the first character that is
// no digit of that base; the sign is dropped; an empty line reads 0.
platform::TColor readColorLine(const QString& line);
