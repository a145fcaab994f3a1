/*
 * Keeps a fixed-length list of colours and turns it into text lines and back. Nothing here changes
 * the length after construction, so count() is also the number of lines read and written. New
 * values come in through setColor or readColorLine, and both cut them to 24 bits.
 */
#include "paint/swatchcolors.h"

#include <cstdint>

namespace {

using platform::TColor;
constexpr TColor White = platform::colors::white, Black = platform::colors::black,
                 Red = 0x0000FF, Green = 0x008000, Blue = 0xFF0000;

// Gives -1 for a character that is no digit of the base: 'b' is 11 in base 16 but -1 in base 10.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v < base ? v : -1;
}

} // namespace

SwatchColors::SwatchColors()
    : colors_{White, White, Red, Green, Blue, Black, White, Red,
              Green, Blue,  Black, White, Red, Green, Blue, Black}
{
}

SwatchColors SwatchColors::favourites()
{
    return SwatchColors(std::vector<TColor>(FavouriteCount, White));
}

void SwatchColors::setColor(int index, TColor color)
{
    // The index must lie in 0 to count() - 1, as the vector does not check it.
    colors_[index] = platform::resolveColor(color) & 0xFFFFFF;
}

bool SwatchColors::takeLines(const QStringList& lines)
{
    if (lines.size() < count())
        return false;
    for (int i = 0; i < count(); ++i)
        colors_[i] = readColorLine(lines[i]);
    return true;
}

QStringList SwatchColors::toLines() const
{
    QStringList out;
    for (TColor c : colors_)
        out << QString::number(c);
    return out;
}

TColor readColorLine(const QString& line)
{
    int i = 0;
    const int n = line.size();
    while (i < n && line[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (line[i] == QLatin1Char('-') || line[i] == QLatin1Char('+')))
        ++i;
    int base = 10;
    if (i < n && (line[i] == QLatin1Char('$') || line[i] == QLatin1Char('x')
                  || line[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < n && line[i] == QLatin1Char('0')
               && (line[i + 1] == QLatin1Char('x') || line[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const int d = digitValue(line[i], base);
        if (d < 0)
            break;
        // The value fits 32 bits before this step, so the 64-bit product cannot wrap. "4294967296"
        // stops before its last digit with 429496729, which the final mask turns into 0x999999.
        const std::uint64_t next = value * base + d;
        if (next > 0xFFFFFFFFu)
            break;
        value = next;
    }
    return static_cast<TColor>(value) & 0xFFFFFF;
}

void swatchClick(SwatchColors& swatches, int index, bool replace, bool rightButton, TColor& forecolor,
                 TColor& backcolor)
{
    // A reference, so the assignment below writes straight into the caller's colour.
    TColor& current = rightButton ? backcolor : forecolor;
    if (replace)
        swatches.setColor(index, current);
    else
        current = swatches.color(index);
}
