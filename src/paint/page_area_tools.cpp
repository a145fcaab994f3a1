// The tool families on the page: each takes the press, the moves and the
// release of the tool codes it draws with.
#include "paint/page_area_tool.h"

#include "model/page.h"
#include "model/painttools.h"
#include "paint/pagetools.h"
#include "paint/tools/dispatch.h"
#include "platform/imagecontrol.h"

using namespace toolcodes;

// A stroke of the pen from the press to the release.
class PageArea::FreehandTool : public PageArea::Tool {
public:
    // Every press sets the pen from the tool code current at that moment, so a change of tool
    // shows from the next press on.
    void press(PageArea& page, Qt::MouseButton, int x, int y) const override
    {
        // A second press during a stroke keeps the startPoint of the first one; just the canvas
        // position and the pen are set again. Without the test, the anchor of the stroke would
        // jump to the second button's point.
        if (!page.stroking)
            page.startPoint = QPoint(x, y);
        page.stroking = true;
        page.pageTools->canvas.moveTo(x, y);
        page.setPenForTool(page.paintTools_.tool());
        page.pagePicture->setCursor(Qt::CrossCursor);
    }
    void move(PageArea& page, int x, int y) const override
    {
        // A zoom spot's press starts a stroke that draws nothing.
        if (page.stroking && !isZoomSpot(page.paintTools_.tool()))
            page.freehandMove(x, y);
    }
    void release(PageArea& page, Qt::MouseButton, int x, int y) const override
    {
        // Cleared first, so shapeUp runs with the stroke already over. The call is made even when
        // no stroke began, as after a SamplerTool press, so shapeUp cannot learn from stroking
        // whether there was one.
        page.stroking = false;
        page.shapeUp(x, y);
    }
};

// A figure dragged from the press to the release over its rubber band.
class PageArea::ShapeTool : public PageArea::FreehandTool {
public:
    void press(PageArea& page, Qt::MouseButton button, int x, int y) const override
    {
        // Has to come before FreehandTool::press and the drag that follows, so that the page is
        // announced while it still lacks the figure.
        page.page().change(Page::Undo::Before);
        FreehandTool::press(page, button, x, y);
    }
    void move(PageArea& page, int x, int y) const override
    {
        if (page.stroking)
            page.shapeMove(x, y);
    }
};

// Never touches page.stroking, unlike the freehand family: whatever has to be remembered between
// the events is left to strokeDown, strokeMove and strokeUp. The button goes along with both press
// and release.
class PageArea::StrokeTool : public PageArea::Tool {
public:
    void press(PageArea& page, Qt::MouseButton button, int x, int y) const override { page.strokeDown(button, x, y); }
    // The movers' box follows the mouse by itself.
    void move(PageArea& page, int x, int y) const override
    {
        if (!isMover(page.paintTools_.tool()))
            page.strokeMove(x, y);
    }
    void release(PageArea& page, Qt::MouseButton button, int x, int y) const override { page.strokeUp(button, x, y); }
    // The polygons follow the mouse between their clicks.
    bool followsUnpressedMouse(int code) const override { return code == Polygon || code == FilledPolygon; }
};

// Follows the mouse with the button up as well, so replacerMove has to cope with moves that come
// before a replacerDown or after a replacerUp.
class PageArea::ReplacerTool : public PageArea::Tool {
public:
    void press(PageArea& page, Qt::MouseButton, int x, int y) const override
    {
        // Names ColorReplacer outright instead of asking for the current tool, so every code sent
        // to this family gets the same pen.
        page.setPenForTool(ColorReplacer);
        page.replacerDown(x, y);
    }
    void move(PageArea& page, int x, int y) const override { page.replacerMove(x, y); }
    void release(PageArea& page, Qt::MouseButton, int, int) const override { page.replacerUp(); }
    bool followsUnpressedMouse(int) const override { return true; }
};

// Takes the colour at the press; the moves and the release are a stroke's,
// which draws nothing as no stroke began.
class PageArea::SamplerTool : public PageArea::FreehandTool {
public:
    void press(PageArea& page, Qt::MouseButton button, int x, int y) const override
    {
        const platform::TColor colour = page.pageTools->canvas.pixel(x, y);
        // The right button sets the back colour; any other one, the middle button included, sets
        // the fore colour.
        if (button == Qt::RightButton)
            page.paintTools_.setBackColour(colour);
        else
            page.paintTools_.setForeColour(colour);
    }
};

// Replaces the colour at the press; moved and released as the sampler.
class PageArea::ClipReplaceTool : public PageArea::FreehandTool {
public:
    // Leaves stroking alone, so with no stroke under way the inherited move does nothing, while
    // the inherited release still reaches shapeUp.
    void press(PageArea& page, Qt::MouseButton, int x, int y) const override
    {
        page.page().change(Page::Undo::Before);
        // The pixel under the press picks the colour to replace. It is read as an argument, so its
        // value is fixed before the replacing starts to alter the page.
        page.replaceColourWithClipboard(page.pageTools->canvas.pixel(x, y));
    }
};

// Sends its events on without looking at page.stroking. The button reaches curveUp alone, so a
// press counts the same whichever button made it.
class PageArea::CurveTool : public PageArea::Tool {
public:
    void press(PageArea& page, Qt::MouseButton, int x, int y) const override
    {
        // FreehandTool::press sets a cross cursor that its own release does not unset, so a cross
        // left by an earlier tool is dropped here.
        page.pagePicture->unsetCursor();
        page.curveDown(x, y);
    }
    void move(PageArea& page, int x, int y) const override { page.curveMove(x, y); }
    void release(PageArea& page, Qt::MouseButton button, int x, int y) const override { page.curveUp(button, x, y); }
};

// Keeps the cross cursor just for the drag: the press sets it, and the release takes it off before
// the capture is finished.
class PageArea::RectangleAreaTool : public PageArea::Tool {
public:
    void press(PageArea& page, Qt::MouseButton, int x, int y) const override
    {
        page.pagePicture->setCursor(Qt::CrossCursor);
        page.rectangleCaptureDown(x, y);
    }
    void move(PageArea& page, int x, int y) const override { page.rectangleCaptureMove(x, y); }
    void release(PageArea& page, Qt::MouseButton, int x, int y) const override
    {
        page.pagePicture->unsetCursor();
        page.rectangleCaptureUp(x, y);
    }
};

// Passes the button on at both ends of a click, so the outline handlers can tell the buttons
// apart. The release leaves the cursor as it is, since the press has already unset it.
class PageArea::OutlineAreaTool : public PageArea::Tool {
public:
    void press(PageArea& page, Qt::MouseButton button, int x, int y) const override
    {
        page.pagePicture->unsetCursor();
        page.outlineCaptureDown(button, x, y);
    }
    void move(PageArea& page, int x, int y) const override { page.outlineCaptureMove(x, y); }
    void release(PageArea& page, Qt::MouseButton button, int x, int y) const override
    {
        page.outlineCaptureUp(button, x, y);
    }
};

// The tools hold no data and their methods are const, as all state of a gesture lives in the
// PageArea passed in. One shared object of each family can therefore serve any number of pages,
// and the returned reference may be kept. A field added to a tool would be shared by them all.
const PageArea::Tool& PageArea::toolFor(int code)
{
    static const FreehandTool freehand;
    static const ShapeTool shape;
    static const StrokeTool stroke;
    static const ReplacerTool replacer;
    static const SamplerTool sampler;
    static const ClipReplaceTool clipReplace;
    static const CurveTool curve;
    static const RectangleAreaTool rectangleArea;
    static const OutlineAreaTool outlineArea;
    switch (dispatch::familyOf(code)) {
    case dispatch::Family::Shape: return shape;
    case dispatch::Family::Stroke: return stroke;
    case dispatch::Family::Replacer: return replacer;
    case dispatch::Family::Sampler: return sampler;
    case dispatch::Family::ClipReplace: return clipReplace;
    case dispatch::Family::Curve: return curve;
    case dispatch::Family::RectangleArea: return rectangleArea;
    case dispatch::Family::OutlineArea: return outlineArea;
    // Leaves the switch rather than returning, so this family and a value outside the enumerators
    // end in the same fallback. As there is no default label, a compiler can warn when a new
    // family lacks its case.
    case dispatch::Family::Freehand: break;
    }
    return freehand;
}
