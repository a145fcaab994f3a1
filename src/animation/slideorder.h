// The frame creator's slide show goes back and forth over the five film
// slots, showing each end slot twice in a row: 1 2 3 4 5 5 4 3 2 1 1 2 ...
#pragma once

#include <array>

// The slot after `slot` (1..5, 0 before the first), turning at the ends;
// unticked slots are passed over, at most six further moves.
inline int nextSlide(int slot, bool& forward, const std::array<bool, 5>& ticked)
{
    const auto advance = [&] {
        slot += forward ? 1 : -1;
        if (forward && slot > 5) {
            forward = false;
            slot = 5;
        } else if (!forward && slot < 1) {
            forward = true;
            slot = 1;
        }
    };
    advance();
    for (int moves = 0; moves < 6 && !ticked[slot - 1]; ++moves)
        advance();
    return slot;
}
