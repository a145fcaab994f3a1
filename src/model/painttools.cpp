/*
 * Stores the tool state and tells the views. Colours, pen width and brush style signal only a real
 * difference, so a view can set a value back from the signal without starting a loop.
 */
#include "model/painttools.h"

#include <algorithm>

PaintTools::PaintTools(QObject* parent) : QObject(parent) {}

void PaintTools::setForeColour(platform::TColor colour)
{
    setColours(colour, back_);
}

void PaintTools::setBackColour(platform::TColor colour)
{
    setColours(fore_, colour);
}

void PaintTools::setColours(platform::TColor fore, platform::TColor back)
{
    if (fore == fore_ && back == back_)
        return;
    fore_ = fore;
    back_ = back;
    emit coloursChanged();
}

void PaintTools::setPenWidth(int width)
{
    // Clamped before the comparison, so 200 asked for at width 90 signals nothing.
    width = std::clamp(width, 0, kMaxPenWidth);
    if (width == penWidth_)
        return;
    penWidth_ = width;
    emit penWidthChanged(width);
}

void PaintTools::setBrushStyle(int style)
{
    // Cleared ahead of the test below: choosing the style already set must still end a pattern
    // fill.
    patternFill_ = false;
    if (style == brushStyle_)
        return;
    brushStyle_ = style;
    emit coloursChanged();
}

void PaintTools::setFillPattern(const QImage& pattern)
{
    pattern_ = pattern;
}

void PaintTools::choosePatternFill()
{
    patternFill_ = true;
}

void PaintTools::setGradientColours(const QList<platform::TColor>& colours)
{
    gradient_ = colours;
    emit gradientChanged();
}
