// The page pen set-up for a tool code, and putting the Tools window's pen and
// fill back on the page.
#include "paint/page_area.h"

#include <QSpinBox>

#include "model/painttools.h"
#include "paint/pagetools.h"
#include "paint/tools/toolcodes.h"
#include "platform/imagecontrol.h"

using namespace toolcodes;
using platform::BrushStyle;
using platform::PenMode;
using platform::PenStyle;

// Prepares the page's canvas for a tool, and can put the user's own pen and fill back. Some tools
// also write their colour and width into the shared tool settings, so those changes outlast the
// tool, while the others touch only the canvas. Mouse presses and releases come through
// reapplyToolPen, so a set-up runs many times during ordinary drawing and must bear repeating.
void PageArea::setPenForTool(int code)
{
    platform::Canvas& pen = pageTools->canvas;
    if (code < 5 || code == Marker)
        pen.setPenMode(PenMode::Copy);
    if (code == Eraser) {
        paintTools_.setForeColour(platform::colors::white);
        // The eraser is at least 10 wide: 4 becomes 10, 25 stays 25.
        paintTools_.setPenWidth(std::max(paintTools_.penWidth(), 10));
        pen.setPenStyle(PenStyle::Solid);
        pen.setBrushStyle(BrushStyle::Solid);
    }
    if (code == Pencil) {
        paintTools_.setForeColour(0x808080);
        if (paintTools_.penWidth() > 2)
            paintTools_.setPenWidth(2);
        pen.setPenStyle(PenStyle::Solid);
    }
    if (code == Pen) {
        paintTools_.setForeColour(0xFF0000);
        // A width of 2 is kept, but 3 or more drops to 1; the pencil drops to 2 instead.
        if (paintTools_.penWidth() > 2)
            paintTools_.setPenWidth(1);
        pen.setPenStyle(PenStyle::Solid);
    }
    if (code == ClearImage) {
        pen.setPenWidth(1);
        pen.setBrushStyle(BrushStyle::Solid);
        pen.setPenStyle(PenStyle::Solid);
        pen.setPenMode(PenMode::Copy);
        pen.setPenColor(paintTools_.backColour());
        pen.setBrushColor(paintTools_.backColour());
    }
    if (inBandSet(code) || inBoxSet(code)) {
        // The box test decides, so a code in both sets gets width 1.
        pen.setPenWidth(inBoxSet(code) ? 1 : 2);
        pen.setBrushStyle(BrushStyle::Clear);
        pen.setPenStyle(PenStyle::Solid);
        // Drawing the same outline twice in NotXor gives the old pixels back. Final drawing must
        // therefore set Copy again, as strokeUp and shapeUp do.
        pen.setPenMode(PenMode::NotXor);
        pen.setPenColor(platform::colors::black);
        freshBand = true;
        polygonStarted = false;
    }
    if (code == Marker) {
        paintTools_.setForeColour(platform::systemColor(platform::SystemColor::InfoBackground));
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
        pen.setBrushStyle(static_cast<BrushStyle>(paintTools_.brushStyle()));
        pen.setBrushColor(paintTools_.backColour());
    }
    if (code == HorizontalGradientFill || code == VerticalGradientFill) {
        pen.setBrushStyle(BrushStyle::Solid);
        pen.setBrushColor(0x000001);
    }
    if (isZoomSpot(code) || isMover(code))
        pagePicture->setCursor(Qt::ArrowCursor);
    // Every tool leaves with InsideFrame, whatever style its branch chose; restorePenAndFill ends
    // with Solid.
    pen.setPenStyle(PenStyle::InsideFrame);
}

void PageArea::restorePenAndFill()
{
    // Reads the tool settings and changes only the canvas, unlike setPenForTool.
    platform::Canvas& pen = pageTools->canvas;
    pen.setPenMode(PenMode::Copy);
    pen.setPenWidth(paintTools_.penWidth());
    pen.setPenColor(paintTools_.foreColour());
    pen.setPenStyle(PenStyle::Solid);
    pen.setBrushColor(paintTools_.backColour());
    if (paintTools_.fillsWithPattern())
        pen.setBrushPattern(paintTools_.fillPattern());
    else
        pen.setBrushStyle(static_cast<BrushStyle>(paintTools_.brushStyle()));
}

void PageArea::reapplyToolPen()
{
    setPenForTool(paintTools_.tool());
}

void PageArea::outlineRestart()
{
    // The next press stores its point as corner 1 again, so an unfinished polygon is given up
    // without being closed.
    nextPointNumber = 1;
    freshBand = true;
    polygonStarted = false;
}
