// The everyday tools on the page: freehand strokes, shapes, line, polygons,
// spray, flood fill, colour replacer and Clear Image.
#include "paint/page_area.h"

#include "model/page.h"
#include "model/painttools.h"
#include "paint/gradient_stretch_window.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/pixel_movers.h"
#include "paint/tools/colorreplace.h"
#include "paint/tools/toolcodes.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

using namespace toolcodes;
using platform::BrushStyle;
using platform::PenMode;
using platform::PenStyle;

namespace {

// Turns press, move and release into drawing on the page, with pen, colours and fill taken from
// the tool settings. Shapes and lines show only an overlay band while dragged and reach the page
// at release, whereas freehand, spray and the replacer change pixels as the mouse moves.
// startPoint holds where a drag began and stroking says that one is running; nextPointNumber and
// polygonStarted carry an unfinished polygon over several presses, until a release of the right
// button closes it.
constexpr platform::TColor rgbPart(platform::TColor c) { return c & 0xFFFFFFu; }

// The chosen fill: its hatch style, or its pattern bitmap.
void applyFill(platform::Canvas& pen, const PaintTools& tools)
{
    if (tools.fillsWithPattern())
        pen.setBrushPattern(tools.fillPattern());
    else
        pen.setBrushStyle(static_cast<BrushStyle>(tools.brushStyle()));
}

// The band follows the figure that the release will draw; a code that passes none of the three
// tests gets a plain rectangle.
PageOverlay::Band bandOf(int code)
{
    if (code == Line)
        return PageOverlay::Band::Line;
    if (isRoundRectShape(code))
        return PageOverlay::Band::RoundRect;
    if (isEllipseShape(code))
        return PageOverlay::Band::Ellipse;
    return PageOverlay::Band::Rectangle;
}

// Every change the tools make to the page's pixels marks the page modified,
// so no drawing can be closed away without the save question.
void pageChanged(Page& page)
{
    page.change(Page::Undo::Keep);
}

} // namespace

void PageArea::freehandMove(int x, int y)
{
    const int code = paintTools_.tool();
    platform::Canvas& pen = pageTools->canvas;
    pen.setPenColor(paintTools_.foreColour());
    pen.setBrushColor(paintTools_.backColour());
    pen.setPenWidth(paintTools_.penWidth());
    // The press leaves Marker in Copy mode through setPenForTool, so Mask has to be set here, at
    // each move. Codes outside both tests keep the mode they came with.
    if (code < 5)
        pen.setPenMode(PenMode::Copy);
    else if (code == Marker)
        pen.setPenMode(PenMode::Mask);
    // The line starts where the pen last stopped, which joins the moves into one stroke.
    pen.lineTo(x, y);
    pageChanged(*page_);
}

void PageArea::shapeMove(int x, int y)
{
    pageTools->overlay()->showBand(bandOf(paintTools_.tool()), startPoint, QPoint(x, y));
    freshBand = false;
}

void PageArea::shapeUp(int x, int y)
{
    const int code = paintTools_.tool();
    // A tool that draws no shape only ends the press.
    if (!inShapeSet(code)) {
        mouseDown = false;
        return;
    }
    if (code == CaptureCircle || code == SpecialCircle) {
        captureEllipse(startPoint.x(), startPoint.y(), x, y);
        mouseDown = false;
        return;
    }
    const int sx = startPoint.x(), sy = startPoint.y();
    // The gradient figures paint with the gradient list instead of the pen.
    if (code == GradientGlobe || (code >= HorizontalGradientRect && code <= GradientFrame)) {
        // These four mark the page changed themselves, so the branch returns without pageChanged.
        if (code == GradientGlobe)
            gradientGlobe(sx, sy, x, y);
        else if (code == HorizontalGradientRect)
            horizontalGradientRect(sx, sy, x, y);
        else if (code == VerticalGradientRect)
            verticalGradientRect(sx, sy, x, y);
        else
            gradientFrame(sx, sy, x, y);
        mouseDown = false;
        return;
    }
    platform::Canvas& pen = pageTools->canvas;
    pen.setPenMode(PenMode::Copy);
    pen.setPenWidth(paintTools_.penWidth());
    pen.setPenColor(paintTools_.foreColour());
    // Solid is the starting point that the two tests below replace: a filled shape takes the
    // chosen hatch or pattern, an outline shape takes Clear so the page shows through.
    pen.setBrushStyle(BrushStyle::Solid);
    pen.setBrushColor(paintTools_.backColour());
    if (isFilledShape(code))
        applyFill(pen, paintTools_);
    if (isOutlineShape(code))
        pen.setBrushStyle(BrushStyle::Clear);
    pen.setPenStyle(PenStyle::InsideFrame);
    if (code == Rectangle || code == FilledRectangle)
        pen.rectangle(sx, sy, x, y);
    else if (isRoundRectShape(code))
        pen.roundRect(sx, sy, x, y, 20, 16);
    else if (code == Circle || code == FilledCircle)
        pen.ellipse(sx, sy, x, y);
    pageChanged(*page_);
    mouseDown = false;
}

void PageArea::strokeDown(Qt::MouseButton, int x, int y)
{
    const int code = paintTools_.tool();
    // A press that arrives while a stroke is still running keeps that stroke's start point. The
    // point is stored as the first corner only while nextPointNumber is 1, so later presses of a
    // polygon leave the stored corners alone.
    if (!stroking) {
        startPoint = QPoint(x, y);
        if (nextPointNumber == 1)
            pageTools->polypoints.store(nextPointNumber, startPoint);
    }
    stroking = true;
    if (code == Line)
        setPenForTool(Line);
    if (code == Polygon || code == FilledPolygon) {
        if (!polygonStarted)
            setPenForTool(code);
        // Raised after setPenForTool, because that call clears the flag for its band and box
        // tools.
        polygonStarted = true;
    }
    if (code == FloodFill) {
        // The fill needs the user's own pen and fill, not what the tool's pen set-up left on the
        // canvas.
        restorePenAndFill();
        platform::Canvas& pen = pageTools->canvas;
        pen.setPenColor(paintTools_.foreColour());
        pen.setBrushColor(paintTools_.backColour());
        applyFill(pen, paintTools_);
        // Surface fills the connected area that has the given colour, so the colour under the
        // pointer is read from the page first.
        pen.floodFill(x, y, pen.pixel(x, y), platform::FillStyle::Surface);
        pageChanged(*page_);
    }
    if (code == Spray)
        sprayAt(x, y);
    if (code == HorizontalGradientFill)
        horizontalGradientFill(x, y);
    else if (code == VerticalGradientFill)
        verticalGradientFill(x, y);
}

void PageArea::strokeMove(int x, int y)
{
    // polygonStarted lets moves through between the presses of a polygon, when no stroke is
    // running.
    if (!stroking && !polygonStarted)
        return;
    const int code = paintTools_.tool();
    platform::Canvas& pen = pageTools->canvas;
    // System colours are resolved to real ones first, then the top byte is cut off: 0x02123456
    // would become 0x123456.
    pen.setPenColor(rgbPart(platform::resolveColor(paintTools_.foreColour())));
    pen.setBrushColor(rgbPart(platform::resolveColor(paintTools_.backColour())));
    pen.setPenWidth(paintTools_.penWidth());
    if (code == Line && stroking) {
        pageTools->overlay()->showBand(PageOverlay::Band::Line, startPoint, QPoint(x, y));
        freshBand = false;
    }
    if (code == Spray && stroking)
        sprayAt(x, y);
}

void PageArea::strokeUp(Qt::MouseButton button, int x, int y)
{
    stroking = false;
    const int code = paintTools_.tool();
    // Mover tools draw nothing with the pen; the release moves the pixels of their box and ends
    // there.
    if (isMover(code)) {
        pixelMovers->moveBoxPixels();
        return;
    }
    platform::Canvas& pen = pageTools->canvas;
    const bool polygonTool = code == Polygon || code == FilledPolygon;
    // pageMouseUp re-applies the tool's pen just before this, which leaves NotXor and black for
    // band and box tools. Without this reset the final line would be combined with the page
    // instead of drawn in the chosen colour.
    if (polygonTool || code == Line) {
        pen.setPenMode(PenMode::Copy);
        pen.setPenWidth(paintTools_.penWidth());
        pen.setPenColor(paintTools_.foreColour());
    }
    if (code == Line) {
        // The band goes away before the real line is drawn from the press point to the release
        // point.
        pageTools->overlay()->hideBand();
        pen.moveTo(startPoint.x(), startPoint.y());
        pen.lineTo(x, y);
        pageChanged(*page_);
    }
    if (polygonTool) {
        startPoint = QPoint(x, y);
        mouseDown = false;
        pen.setPenStyle(PenStyle::InsideFrame);
        pen.setPenColor(paintTools_.foreColour());
        pen.setBrushColor(paintTools_.backColour());
        // Taken before store receives nextPointNumber, so number - 1 is the corner before this
        // one: with 3 the line comes from point 2. The first corner has nothing to join and draws
        // no line.
        const int number = std::clamp(nextPointNumber, 1, PolygonPoints::kMax);
        pageTools->polypoints.store(nextPointNumber, startPoint);
        if (number > 1) {
            const QPoint from = pageTools->polypoints.at(number - 1);
            pen.moveTo(from.x(), from.y());
            pen.lineTo(x, y);
            pageChanged(*page_);
        }
        // The release point is already stored, so it becomes the last corner. A release of another
        // button leaves the number and polygonStarted as they are, and the next press continues
        // the same polygon.
        if (button == Qt::RightButton) {
            const QList<QPoint> outline = pageTools->polypoints.closed(nextPointNumber);
            if (code == Polygon) {
                pen.polyline(outline);
            } else {
                pen.setBrushStyle(BrushStyle::Solid);
                applyFill(pen, paintTools_);
                pen.polygon(outline);
            }
            nextPointNumber = 1;
            polygonStarted = false;
            mouseDown = false;
            pageChanged(*page_);
            return;
        }
    }
    pen.setPenMode(PenMode::Copy);
    // Spray also paints at the release, so a click without movement sprays twice, at the press and
    // here.
    if (code == Spray)
        sprayAt(x, y);
    pagePicture->update();
}

void PageArea::sprayAt(int x, int y)
{
    QImage& page = pagePicture->bitmap();
    // Both steps write straight into the page's bitmap, not through the canvas. The gradient
    // stretch is passed only for the fancy spray, and mixing works on the pixels the blend has
    // just left.
    spray::blend(page, x, y, spraySize, paintTools_.foreColour(),
                 paintTools_.fancySpray() ? &reach_.gradientStretch->stretch() : nullptr);
    if (mixingSpray)
        spray::mix(page, x, y, spraySize, paintTools_.foreColour(), pageTools->random);
    pageChanged(*page_);
    platform::ui::letRun();
}

void PageArea::clearPage()
{
    // This gives pen and brush the same background colour, so the rectangle covers the page
    // without a visible outline. The canvas keeps that pen until the next set-up.
    setPenForTool(ClearImage);
    page_->change(Page::Undo::Before, [this](QImage& page) {
        pageTools->canvas.rectangle(0, 0, page.width(), page.height());
    });
}

void PageArea::replacerDown(int x, int y)
{
    // The square is as wide as the pen, and the press itself already replaces colours, so a click
    // without movement has an effect.
    colorreplace::replaceSquare(pagePicture->bitmap(), x, y, paintTools_.penWidth(), paintTools_.foreColour(), paintTools_.backColour());
    stroking = true;
    pageChanged(*page_);
}

void PageArea::replacerMove(int x, int y)
{
    // Moves outside a stroke only repaint the view.
    if (!stroking) {
        pagePicture->update();
        return;
    }
    colorreplace::replaceSquare(pagePicture->bitmap(), x, y, paintTools_.penWidth(), paintTools_.foreColour(), paintTools_.backColour());
    pageChanged(*page_);
}

void PageArea::replacerUp()
{
    mouseDown = false;
    stroking = false;
}
