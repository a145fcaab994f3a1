// Which tool family takes the mouse on the page for a tool code. A family
// takes the press, the moves and the release of its codes.
#pragma once

#include "paint/tools/toolcodes.h"

namespace dispatch {

enum class Family {
    Freehand,        // no tool, eraser, brush, pencil, pen, marker, and any other code
    Shape,           // rectangles, rounded rectangles, circles, the gradient figures and circular captures
    Stroke,          // line, polygons, spray, flood and gradient fills, pixel movers
    Replacer,        // the colour replacer
    Sampler,         // the colour sampler
    ClipReplace,     // replace a colour with the clipboard
    Curve,           // the bezier curve
    RectangleArea,   // rectangle captures and the cut
    OutlineArea,     // lasso and polygon captures
};

constexpr Family familyOf(int code)
{
    using namespace toolcodes;
    if (code == ColorReplacer) return Family::Replacer;
    if (inStrokeSet(code)) return Family::Stroke;
    if (inBoxSet(code)) return Family::RectangleArea;
    if (inOutlineSet(code)) return Family::OutlineArea;
    if (code == Bezier) return Family::Curve;
    if (code == ColorSampler) return Family::Sampler;
    if (code == ClipReplace) return Family::ClipReplace;
    if (inShapeSet(code)) return Family::Shape;
    return Family::Freehand;
}

} // namespace dispatch
