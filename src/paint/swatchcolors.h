// The colour swatches of the main window and their files: the 16 custom
// colours kept in ".clrs" files and the 9 favourites kept in "bin/smpal.fle",
// one colour a line as decimal text (24-bit, red in the low byte).
#pragma once

#include <QStringList>
#include <vector>

#include "platform/raster/tcolor.h"

class SwatchColors {
public:
    static constexpr int CustomCount = 16;
    static constexpr int FavouriteCount = 9;

    SwatchColors(); // the custom set: white, white, then red, green, blue, black, white repeating
    static SwatchColors favourites(); // nine whites

    int count() const { return static_cast<int>(colors_.size()); }
    platform::TColor color(int index) const { return colors_[index]; }
    // A system colour is stored as the RGB value it stands for now, so the
    // files only ever hold plain 24-bit colours.
    void setColor(int index, platform::TColor color);

    // Takes the first count() lines when there are at least that many;
    // otherwise changes nothing and returns false.
    bool takeLines(const QStringList& lines);
    // Exactly count() lines.
    QStringList toLines() const;

private:
    explicit SwatchColors(std::vector<platform::TColor> colors) : colors_(std::move(colors)) {}
    std::vector<platform::TColor> colors_;
};

// How colour files have always been read, kept so that hand-edited files load
// as before: leading blanks skipped, an optional sign, decimal digits or hex
// after "$", "x", "X" or "0x"; reading stops at the first character that is
// no digit of that base; the sign is dropped; an empty line reads 0.
// A digit that would take the value past 32 bits ends the reading too, and
// only the low 24 bits are kept, so no line can name a system colour.
platform::TColor readColorLine(const QString& line);

// A click on a swatch: with replace, the swatch takes the pen colour (left
// button) or the brush colour (right button); without, that colour takes the
// swatch's.
void swatchClick(SwatchColors& swatches, int index, bool replace, bool rightButton,
                 platform::TColor& forecolor, platform::TColor& backcolor);
