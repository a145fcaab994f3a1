// The page pen set-up for a tool code, and putting the Tools window's pen and
// fill back on the page.
#include "app/pbook1.h"

#include <QSpinBox>
#include <QTimer>

#include "app/windows.h"
#include "paint/form3.h"
#include "paint/pagetools.h"
#include "paint/tools/toolcodes.h"
#include "platform/imagecontrol.h"

using namespace toolcodes;
using platform::BrushStyle;
using platform::PenMode;
using platform::PenStyle;

// The tests are separate ifs, not a chain, so one code may pass through several blocks and a later
// block overrides an earlier one. Marker, for example, takes the Copy mode at the top and its
// colour further down.
void TPbook1::set_t(int code)
{
    platform::Canvas& pen = pagetools->canvas;
    if (code < 5 || code == Marker)
        pen.setPenMode(PenMode::Copy);
    if (code == Eraser) {
        Form3->forecolor = platform::colors::white;
        // The eraser is at least 10 wide: a width of 3 becomes 10, while 25 stays 25.
        Form3->penwidth = std::max(Form3->penwidth, 10);
        Form3->do_colbox();
        pen.setPenStyle(PenStyle::Solid);
        pen.setBrushStyle(BrushStyle::Solid);
    }
    if (code == Pencil) {
        Form3->forecolor = 0x808080;
        // A width of 1 or 2 is kept, and anything above drops to 2. The Pen block below has the
        // same limit but drops to 1, so a width of 7 gives 2 for Pencil and 1 for Pen.
        if (Form3->SpinEdit1->value() > 2)
            Form3->SpinEdit1->setValue(2);
        Form3->do_colbox();
        pen.setPenStyle(PenStyle::Solid);
    }
    if (code == Pen) {
        Form3->forecolor = 0xFF0000;
        if (Form3->SpinEdit1->value() > 2)
            Form3->SpinEdit1->setValue(1);
        Form3->do_colbox();
        pen.setPenStyle(PenStyle::Solid);
    }
    if (code == ClearImage) {
        pen.setPenWidth(1);
        pen.setBrushStyle(BrushStyle::Solid);
        pen.setPenStyle(PenStyle::Solid);
        pen.setPenMode(PenMode::Copy);
        pen.setPenColor(Form3->backcolor);
        pen.setBrushColor(Form3->backcolor);
    }
    if (inBandSet(code) || inBoxSet(code)) {
        pen.setPenWidth(inBoxSet(code) ? 1 : 2);
        pen.setBrushStyle(BrushStyle::Clear);
        pen.setPenStyle(PenStyle::Solid);
        // With a black pen, NotXor inverts the pixels it crosses, so drawing the same outline a
        // second time restores the page. Copy mode here would leave each passing outline on the
        // page.
        pen.setPenMode(PenMode::NotXor);
        pen.setPenColor(platform::colors::black);
        bandfresh = true;
        polystarted = false;
    }
    if (code == Marker) {
        Form3->forecolor = platform::systemColor(platform::SystemColor::InfoBackground);
        Form3->do_colbox();
        pen.setPenStyle(PenStyle::Solid);
    }
    if (code == Bezier) {
        pen.setPenWidth(1);
        pen.setBrushStyle(BrushStyle::Clear);
        pen.setPenStyle(PenStyle::Solid);
        pen.setPenMode(PenMode::NotXor);
        pen.setPenColor(platform::colors::black);
        polystarted = false;
    }
    if (code == FloodFill) {
        pen.setBrushStyle(static_cast<BrushStyle>(Form3->brushstyle));
        pen.setBrushColor(Form3->backcolor);
    }
    if (code == HorizontalGradientFill || code == VerticalGradientFill) {
        pen.setBrushStyle(BrushStyle::Solid);
        pen.setBrushColor(0x000001);
    }
    if (isZoomSpot(code) || isMover(code))
        ptbox1->setCursor(Qt::ArrowCursor);
    // This runs for every code, after the blocks above, so InsideFrame is the pen style that set_t
    // leaves on the canvas.
    pen.setPenStyle(PenStyle::InsideFrame);
}

// Replaces the NotXor mode, black pen and thin width that set_t gives the outline tools with the
// Tools window's own settings.
void TPbook1::set_itback()
{
    platform::Canvas& pen = pagetools->canvas;
    pen.setPenMode(PenMode::Copy);
    pen.setPenWidth(Form3->penwidth);
    pen.setPenColor(Form3->forecolor);
    pen.setPenStyle(PenStyle::Solid);
    pen.setBrushColor(Form3->backcolor);
    if (Form3->hatchmode)
        pen.setBrushStyle(static_cast<BrushStyle>(Form3->brushstyle));
    // The pattern comes after the hatch, so with both modes on it is the last brush setting
    // applied. With neither on, no brush style or pattern is set here.
    if (Form3->patternmode)
        pen.setBrushPattern(Form3->patbox1->bitmap());
}

void TPbook1::Timer1Timer()
{
    Timer1->setInterval(1000);
    set_t(Form3->toolcode);
}

// Resets the same two flags as set_t does for the band and box tools, and also polycount, which
// set_t leaves alone.
void TPbook1::outlineRestart()
{
    polycount = 1;
    bandfresh = true;
    polystarted = false;
}
