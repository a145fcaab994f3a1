// The per-channel colour rules of the in-between frames: a blend from one
// colour into another, a fade to or from black and a lightening, each at
// frame k of n. The tables hold one rule for one frame, filled from the same
// formula, so a pixel loop gets exactly the value the rule gives.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/tcolor.h"

namespace transition {

using platform::TColor;

// Channel a moved k/n of the way toward channel b.
int blendChannel(int a, int b, int k, int n);
// Channel c faded toward black (out) or up from black (not out) at frame k.
int fadeChannel(int c, int n, bool out, int k);
// Channel c lightened toward c + n * max(1, round(80 / n)) (at most 255).
int softChannel(int c, int n, int k);

TColor blendedColour(TColor from, TColor into, int k, int n);
TColor fadedColour(TColor c, int n, bool out, int k);
TColor lightenedColour(TColor c, int n, int k);

// One channel rule for one frame, indexed by the channel value.
using ChannelTable = std::array<std::uint8_t, 256>;
ChannelTable fadeTable(int n, bool out, int k);
ChannelTable softTable(int n, int k);

// The blend for one frame, indexed by from * 256 + into.
class BlendTable {
public:
    BlendTable(int k, int n);
    std::uint8_t operator()(int from, int into) const { return values_[std::size_t(from) * 256 + into]; }

private:
    std::vector<std::uint8_t> values_;
};

} // namespace transition
