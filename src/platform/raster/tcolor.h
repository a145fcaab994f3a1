// The program's colour value: 0x00BBGGRR, red in the low byte, as colours are
// stored in settings files and compared in pixel loops. A non-zero top byte
// names a system colour instead; its low byte is the system colour's index.
#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace platform {

using TColor = std::uint32_t;

namespace colors {
constexpr TColor black = 0x000000;
constexpr TColor white = 0xFFFFFF;
} // namespace colors

// Indexes of the system colours a TColor can name.
enum class SystemColor : std::uint8_t {
    ScrollBar = 0,
    Desktop = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20,
    DarkShadow3d = 21,
    Light3d = 22,
    InfoText = 23,
    InfoBackground = 24,
};

constexpr TColor systemColor(SystemColor index)
{
    return 0xFF000000u | static_cast<TColor>(index);
}

constexpr bool isSystemColor(TColor c) { return (c & 0xFF000000u) != 0; }

constexpr int redOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

// Channels are taken modulo 256, as the low byte of each value.
constexpr TColor makeTColor(int red, int green, int blue)
{
    return (static_cast<TColor>(red) & 0xFF) | ((static_cast<TColor>(green) & 0xFF) << 8) |
           ((static_cast<TColor>(blue) & 0xFF) << 16);
}

// The RGB value of c: c itself for a plain colour, the current palette's colour
// for a system colour (black for an index without one).
TColor resolveColor(TColor c);

// Conversions resolve system colours first; the results are opaque.
QRgb toQRgb(TColor c);
QColor toQColor(TColor c);
// The alpha channel is dropped.
TColor fromQRgb(QRgb rgb);
TColor fromQColor(const QColor& color);

} // namespace platform
