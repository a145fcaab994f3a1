#include "platform/raster/tcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {

struct PaletteSource {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The desktop's classic colour slots, taken from the nearest palette roles.
bool paletteSourceFor(int index, PaletteSource& out)
{
    using P = QPalette;
    static const PaletteSource table[] = {
        {P::Active, P::Button},          // scroll bar
        {P::Active, P::Dark},            // desktop
        {P::Active, P::Highlight},       // active caption
        {P::Inactive, P::Mid},           // inactive caption
        {P::Active, P::Window},          // menu
        {P::Active, P::Base},            // window
        {P::Active, P::Shadow},          // window frame
        {P::Active, P::WindowText},      // menu text
        {P::Active, P::Text},            // window text
        {P::Active, P::HighlightedText}, // caption text
        {P::Active, P::Window},          // active border
        {P::Inactive, P::Window},        // inactive border
        {P::Active, P::Dark},            // application workspace
        {P::Active, P::Highlight},       // highlight
        {P::Active, P::HighlightedText}, // highlight text
        {P::Active, P::Button},          // button face
        {P::Active, P::Dark},            // button shadow
        {P::Disabled, P::Text},          // grey text
        {P::Active, P::ButtonText},      // button text
        {P::Inactive, P::WindowText},    // inactive caption text
        {P::Active, P::Light},           // button highlight
        {P::Active, P::Shadow},          // 3D dark shadow
        {P::Active, P::Midlight},        // 3D light
        {P::Active, P::ToolTipText},     // info text
        {P::Active, P::ToolTipBase},     // info background
    };
    if (index < 0 || index >= static_cast<int>(std::size(table)))
        return false;
    out = table[index];
    return true;
}

} // namespace

TColor resolveColor(TColor c)
{
    if (!isSystemColor(c))
        return c;
    PaletteSource source;
    if (!paletteSourceFor(static_cast<int>(c & 0xFF), source))
        return colors::black;
    return fromQColor(QGuiApplication::palette().color(source.group, source.role));
}

QRgb toQRgb(TColor c)
{
    const TColor rgb = resolveColor(c);
    return qRgb(redOf(rgb), greenOf(rgb), blueOf(rgb));
}

QColor toQColor(TColor c) { return QColor(toQRgb(c)); }

TColor fromQRgb(QRgb rgb) { return makeTColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

TColor fromQColor(const QColor& color) { return fromQRgb(color.rgb()); }

} // namespace platform
