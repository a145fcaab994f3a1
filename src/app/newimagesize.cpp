/*
 * Holds the standard sizes and turns a typed side into one the program accepts, using
 * checkNumberText to read the text.
 */
#include "app/newimagesize.h"

#include <algorithm>

#include "app/numbercheck.h"

namespace newimagesize {

// Position matters: the dialog uses the list index to find a preset and starts on index 4.
const std::array<Preset, 9> presets = {{
    {"352x288   Doubled Real Video Size.", 352, 288},
    {"320x240 Full Screen VGA  or suitable for Web graphics.", 320, 240},
    {"400x400 ", 400, 400},
    {"468x60  Standard Web Ad Banner Size", 468, 60},
    {"640x480 Full Screen SVGA 1 ", 640, 480},
    {"800x600 Full Screen SVGA 2 ", 800, 600},
    {"1024x768 Full Screen SVGA 3", 1024, 768},
    {"850x1100 Standard Letter Size   (64 MB RAM recommended)", 850, 1100},
    {"827x1100 Standard FAX Size  (64 MB RAM recommended)", 827, 1100},
}};

int acceptedSide(const QString& typed, int field)
{
    // With a field of 640, "5000" gives 4000, "20000" keeps 640 and "3" gives 10. Empty or
    // non-digit text reads as 0, which is in range, so it gives 10 and not the old value.
    const int value = checkNumberText(typed).value;
    if (value >= 0 && value <= maxTyped)
        field = std::min(value, maxField);
    return std::max(field, minSide);
}

} // namespace newimagesize
