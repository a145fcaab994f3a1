// The drawing choices of a canvas: how a pen combines with the picture, how a
// brush fills, how flood fills find their area, how blocks are combined and
// how stretched copies merge or repeat pixels.
#pragma once

namespace platform {

enum class PenMode {
    Copy,   // the pen colour
    Mask,   // picture AND pen colour
    NotXor, // NOT (picture XOR pen colour): a black pen inverts, twice restores
    Xor,    // picture XOR pen colour
};

enum class PenStyle {
    Solid,       // centred on the figure's outline
    Clear,       // no outline; the brush fills the whole figure
    InsideFrame, // a wide pen stays inside the bounding box of a rectangle, rounded
                 // rectangle or ellipse; lines and polygons draw it centred
};

// Numbered as the paint tools store their fill style.
enum class BrushStyle {
    Solid = 0,
    Clear = 1,
    Horizontal = 2,
    Vertical = 3,
    ForwardDiagonal = 4,  // down to the right
    BackwardDiagonal = 5, // up to the right
    Cross = 6,
    DiagonalCross = 7,
};

enum class FillStyle {
    Surface, // the connected area having exactly the given colour
    Border,  // the connected area up to the given border colour
};

// How a block of a source picture is combined with the picture under it.
enum class RasterOp {
    Copy,  // source
    And,   // picture AND source
    OrNot, // picture OR (NOT source)
};

// How a stretched copy treats the source pixels of one target pixel; numbered
// as the stretch modes are set by the callers.
enum class StretchMode {
    BlackOnWhite = 1, // shrinking ANDs the merged pixels, so dark pixels survive
    WhiteOnBlack = 2, // shrinking ORs them, so light pixels survive
    ColorOnColor = 3, // rows and columns are simply dropped
};

} // namespace platform
