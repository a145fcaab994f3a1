// The new-image-size window's standard sizes and the limits its OK applies.
#pragma once

#include <QString>
#include <array>

namespace newimagesize {

struct Preset {
    const char* caption;
    int width;
    int height;
};

// In the order the window lists them.
extern const std::array<Preset, 9> presets;

// The most a size field holds, and the most its text box offers.
constexpr int maxField = 4000;
constexpr int maxTyped = 10000;
constexpr int minSide = 10;

// The side OK leaves in a field: the typed number when it is one the box
// offers (held to the field's own maximum), else the field's old value; then
// never below the smallest side. A text with a non-digit counts as 0.
int acceptedSide(const QString& typed, int field);

} // namespace newimagesize
