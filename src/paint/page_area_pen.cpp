// The page pen set-up for a tool code, and putting the Tools window's pen and
// fill back on the page.
#include "paint/page_area.h"

#include <QSpinBox>

#include "app/windows.h"
#include "paint/tools_window.h"
#include "paint/pagetools.h"
#include "paint/tools/toolcodes.h"
#include "platform/imagecontrol.h"

using namespace toolcodes;
using platform::BrushStyle;
using platform::PenMode;
using platform::PenStyle;

void PageArea::setPenForTool(int code)
{
    platform::Canvas& pen = pageTools->canvas;
    if (code < 5 || code == Marker)
        pen.setPenMode(PenMode::Copy);
    if (code == Eraser) {
        toolsWindow->forecolor = platform::colors::white;
        toolsWindow->penwidth = std::max(toolsWindow->penwidth, 10);
        toolsWindow->showColourBoxAndPenWidth();
        pen.setPenStyle(PenStyle::Solid);
        pen.setBrushStyle(BrushStyle::Solid);
    }
    if (code == Pencil) {
        toolsWindow->forecolor = 0x808080;
        if (toolsWindow->chosenPenWidth() > 2)
            toolsWindow->choosePenWidth(2);
        toolsWindow->showColourBoxAndPenWidth();
        pen.setPenStyle(PenStyle::Solid);
    }
    if (code == Pen) {
        toolsWindow->forecolor = 0xFF0000;
        if (toolsWindow->chosenPenWidth() > 2)
            toolsWindow->choosePenWidth(1);
        toolsWindow->showColourBoxAndPenWidth();
        pen.setPenStyle(PenStyle::Solid);
    }
    if (code == ClearImage) {
        pen.setPenWidth(1);
        pen.setBrushStyle(BrushStyle::Solid);
        pen.setPenStyle(PenStyle::Solid);
        pen.setPenMode(PenMode::Copy);
        pen.setPenColor(toolsWindow->backcolor);
        pen.setBrushColor(toolsWindow->backcolor);
    }
    if (inBandSet(code) || inBoxSet(code)) {
        pen.setPenWidth(inBoxSet(code) ? 1 : 2);
        pen.setBrushStyle(BrushStyle::Clear);
        pen.setPenStyle(PenStyle::Solid);
        pen.setPenMode(PenMode::NotXor);
        pen.setPenColor(platform::colors::black);
        freshBand = true;
        polygonStarted = false;
    }
    if (code == Marker) {
        toolsWindow->forecolor = platform::systemColor(platform::SystemColor::InfoBackground);
        toolsWindow->showColourBoxAndPenWidth();
        pen.setPenStyle(PenStyle::Solid);
    }
    if (code == Bezier) {
        pen.setPenWidth(1);
        pen.setBrushStyle(BrushStyle::Clear);
        pen.setPenStyle(PenStyle::Solid);
        pen.setPenMode(PenMode::NotXor);
        pen.setPenColor(platform::colors::black);
        polygonStarted = false;
    }
    if (code == FloodFill) {
        pen.setBrushStyle(static_cast<BrushStyle>(toolsWindow->brushstyle));
        pen.setBrushColor(toolsWindow->backcolor);
    }
    if (code == HorizontalGradientFill || code == VerticalGradientFill) {
        pen.setBrushStyle(BrushStyle::Solid);
        pen.setBrushColor(0x000001);
    }
    if (isZoomSpot(code) || isMover(code))
        pagePicture->setCursor(Qt::ArrowCursor);
    pen.setPenStyle(PenStyle::InsideFrame);
}

void PageArea::restorePenAndFill()
{
    platform::Canvas& pen = pageTools->canvas;
    pen.setPenMode(PenMode::Copy);
    pen.setPenWidth(toolsWindow->penwidth);
    pen.setPenColor(toolsWindow->forecolor);
    pen.setPenStyle(PenStyle::Solid);
    pen.setBrushColor(toolsWindow->backcolor);
    if (toolsWindow->hatchmode)
        pen.setBrushStyle(static_cast<BrushStyle>(toolsWindow->brushstyle));
    if (toolsWindow->patternmode)
        pen.setBrushPattern(toolsWindow->fillPattern());
}

void PageArea::reapplyToolPen()
{
    setPenForTool(toolsWindow->toolcode);
}

void PageArea::outlineRestart()
{
    nextPointNumber = 1;
    freshBand = true;
    polygonStarted = false;
}
