// The drawing objects a metafile creates and selects (pens, brushes, fonts)
// and the table that holds them by index while the records play.
#pragma once

#include "platform/raster/tcolor.h"

#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <functional>
#include <queue>
#include <variant>
#include <vector>

namespace platform::metafile {

// Pen styles and the end-cap and join bits of an extended pen.
enum PenStyleBits : std::uint32_t {
    PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5,
    PenInsideFrame = 6, PenStyleMask = 0x0F,
    PenCapSquare = 0x100, PenCapFlat = 0x200, PenCapMask = 0xF00,
    PenJoinBevel = 0x1000, PenJoinMiter = 0x2000, PenJoinMask = 0xF000,
    PenGeometric = 0x10000,
};

enum BrushKind : std::uint32_t { BrushSolid = 0, BrushNull = 1, BrushHatched = 2, BrushPattern = 3,
                                 BrushDibPattern = 5, BrushDibPatternPt = 6 };

struct PenSpec {
    std::uint32_t style = PenSolid;
    double width = 0;            // logical units; 0 is one device pixel
    TColor colour = colors::black;
};

struct BrushSpec {
    std::uint32_t kind = BrushSolid;
    TColor colour = colors::white;
    std::uint32_t hatch = 0;     // 0 horizontal .. 5 diagonal cross
    QImage pattern;              // for pattern brushes
};

struct FontSpec {
    int height = 0;              // logical; negative is the character height, positive the cell
    int escapement = 0;          // tenths of a degree, anticlockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString face;
};

// Palettes, regions and the like take a slot but draw nothing.
struct OtherObject {};

using GdiObject = std::variant<OtherObject, PenSpec, BrushSpec, FontSpec>;

// A stock object by its number (white brush 0 .. default GUI font 17), or nothing.
std::optional<GdiObject> stockObject(std::uint32_t number);

class ObjectTable {
public:
    explicit ObjectTable(std::size_t size);

    // Stores at index, replacing what was there; false when index is outside the table.
    bool put(std::size_t index, GdiObject object);
    // Stores in the lowest free slot; false when the table is full.
    bool putInFirstFree(GdiObject object);
    const GdiObject* at(std::size_t index) const;
    void remove(std::size_t index);

private:
    std::vector<std::optional<GdiObject>> slots_;
    // Slots from unused_ on were never filled; freed_ holds lower ones that
    // became free (and perhaps were filled again since).
    std::size_t unused_ = 0;
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> freed_;
};

} // namespace platform::metafile
