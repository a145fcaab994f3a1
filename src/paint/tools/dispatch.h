// Which family of tools handles a mouse event on the page for a tool code.
// The order of the tests matters where a code lies in more than one set.
#pragma once

#include "paint/tools/toolcodes.h"

namespace dispatch {

enum class Family {
    Replacer,    // the colour replacer
    Stroke,      // strokeDown, strokeMove, strokeUp
    Box,         // capture box
    Outline,     // lasso outlines
    Bezier,
    Sampler,
    ClipReplace, // replace a colour with the clipboard
    Drag,        // freehand strokes and shapes with their rubber band
};

constexpr Family downFamily(int code)
{
    using namespace toolcodes;
    if (code == ColorReplacer) return Family::Replacer;
    if (inStrokeSet(code)) return Family::Stroke;
    if (inBoxSet(code)) return Family::Box;
    if (inOutlineSet(code)) return Family::Outline;
    if (code == Bezier) return Family::Bezier;
    if (code == ColorSampler) return Family::Sampler;
    if (code == ClipReplace) return Family::ClipReplace;
    return Family::Drag;
}

// The colour replacer is handled before the others on a move.
constexpr Family moveFamily(int code)
{
    using namespace toolcodes;
    if (code == ColorReplacer) return Family::Replacer;
    if (inOutlineSet(code)) return Family::Outline;
    if (inBoxSet(code)) return Family::Box;
    if (inStrokeSet(code) && !isMover(code)) return Family::Stroke;
    if (code == Bezier) return Family::Bezier;
    return Family::Drag;
}

constexpr Family upFamily(int code)
{
    using namespace toolcodes;
    if (code == ColorReplacer) return Family::Replacer;
    if (inBoxSet(code)) return Family::Box;
    if (inStrokeSet(code)) return Family::Stroke;
    if (inOutlineSet(code)) return Family::Outline;
    if (code == Bezier) return Family::Bezier;
    return Family::Drag;
}

} // namespace dispatch
