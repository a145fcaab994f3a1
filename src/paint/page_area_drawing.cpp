// The everyday tools on the page: freehand strokes, shapes, line, polygons,
// spray, flood fill, colour replacer and Clear Image.
#include "paint/page_area.h"

#include "app/windows.h"
#include "paint/tools_window.h"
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

constexpr platform::TColor rgbPart(platform::TColor c) { return c & 0xFFFFFFu; }

// The fill of the Tools window: its hatch style, or its pattern bitmap.
void applyFill(platform::Canvas& pen)
{
    if (toolsWindow->patternmode)
        pen.setBrushPattern(toolsWindow->currentPattern->bitmap());
    else
        pen.setBrushStyle(static_cast<BrushStyle>(toolsWindow->brushstyle));
}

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
void pageChanged()
{
    pageArea->pagemodified = true;
    pageArea->ptbox1->update();
}

} // namespace

void PageArea::freehandMove(int x, int y)
{
    const int code = toolsWindow->toolcode;
    platform::Canvas& pen = pagetools->canvas;
    pen.setPenColor(toolsWindow->forecolor);
    pen.setBrushColor(toolsWindow->backcolor);
    pen.setPenWidth(toolsWindow->strokewidth);
    if (code < 5)
        pen.setPenMode(PenMode::Copy);
    else if (code == Marker)
        pen.setPenMode(PenMode::Mask);
    pen.lineTo(x, y);
    pageChanged();
}

void PageArea::shapeMove(int x, int y)
{
    bandrect = QRect(startpoint, QPoint(x, y));
    pagetools->overlay->showBand(bandOf(toolsWindow->toolcode), startpoint, QPoint(x, y));
    prevbandrect = bandrect;
    bandfresh = false;
}

void PageArea::shapeUp(int x, int y)
{
    const int code = toolsWindow->toolcode;
    if (!inShapeSet(code)) {
        mousedown = false;
        return;
    }
    if (code == CaptureCircle || code == SpecialCircle) {
        capcircle(startpoint.x(), startpoint.y(), x, y);
        mousedown = false;
        return;
    }
    const int sx = startpoint.x(), sy = startpoint.y();
    // The gradient figures paint with the gradient list instead of the pen.
    if (code == GradientGlobe || (code >= HorizontalGradientRect && code <= GradientFrame)) {
        if (code == GradientGlobe)
            globe(sx, sy, x, y);
        else if (code == HorizontalGradientRect)
            Hdogradboxfill(sx, sy, x, y);
        else if (code == VerticalGradientRect)
            Vdogradboxfill(sx, sy, x, y);
        else
            Hdogradrectfill(sx, sy, x, y);
        mousedown = false;
        return;
    }
    platform::Canvas& pen = pagetools->canvas;
    pen.setPenMode(PenMode::Copy);
    pen.setPenWidth(toolsWindow->penwidth);
    pen.setPenColor(toolsWindow->forecolor);
    pen.setBrushStyle(BrushStyle::Solid);
    pen.setBrushColor(toolsWindow->backcolor);
    if (isFilledShape(code))
        applyFill(pen);
    if (isOutlineShape(code))
        pen.setBrushStyle(BrushStyle::Clear);
    pen.setPenStyle(PenStyle::InsideFrame);
    if (code == Rectangle || code == FilledRectangle)
        pen.rectangle(sx, sy, x, y);
    else if (isRoundRectShape(code))
        pen.roundRect(sx, sy, x, y, 20, 16);
    else if (code == Circle || code == FilledCircle)
        pen.ellipse(sx, sy, x, y);
    pageChanged();
    mousedown = false;
}

void PageArea::pDown(Qt::MouseButton, int x, int y)
{
    const int code = toolsWindow->toolcode;
    if (!stroking) {
        startpoint = QPoint(x, y);
        if (polycount == 1)
            pagetools->polypoints.store(polycount, startpoint);
    }
    stroking = true;
    if (code == Line)
        set_t(Line);
    if (code == Polygon || code == FilledPolygon) {
        if (!polystarted)
            set_t(code);
        polystarted = true;
    }
    if (code == FloodFill) {
        set_itback();
        platform::Canvas& pen = pagetools->canvas;
        pen.setPenColor(toolsWindow->forecolor);
        pen.setBrushColor(toolsWindow->backcolor);
        applyFill(pen);
        pen.floodFill(x, y, pen.pixel(x, y), platform::FillStyle::Surface);
        pageChanged();
    }
    if (code == Spray)
        do_spray(x, y);
    if (code == HorizontalGradientFill)
        Hdogradfill(x, y);
    else if (code == VerticalGradientFill)
        Vdogradfill(x, y);
}

void PageArea::pve(int x, int y)
{
    if (!stroking && !polystarted)
        return;
    const int code = toolsWindow->toolcode;
    platform::Canvas& pen = pagetools->canvas;
    pen.setPenColor(rgbPart(platform::resolveColor(toolsWindow->forecolor)));
    pen.setBrushColor(rgbPart(platform::resolveColor(toolsWindow->backcolor)));
    pen.setPenWidth(toolsWindow->strokewidth);
    if (code == Polygon || code == FilledPolygon || code == Line)
        bandrect = QRect(startpoint, QPoint(x, y));
    if (code == Line && stroking) {
        pagetools->overlay->showBand(PageOverlay::Band::Line, startpoint, QPoint(x, y));
        prevbandrect = bandrect;
        bandfresh = false;
    }
    if (code == Spray && stroking)
        do_spray(x, y);
}

void PageArea::pUp(Qt::MouseButton button, int x, int y)
{
    stroking = false;
    const int code = toolsWindow->toolcode;
    if (isMover(code)) {
        pixelMovers->moveBoxPixels();
        return;
    }
    platform::Canvas& pen = pagetools->canvas;
    const bool polygonTool = code == Polygon || code == FilledPolygon;
    if (polygonTool || code == Line) {
        pen.setPenMode(PenMode::Copy);
        pen.setPenWidth(toolsWindow->penwidth);
        pen.setPenColor(toolsWindow->forecolor);
    }
    if (code == Line) {
        pagetools->overlay->hideBand();
        pen.moveTo(startpoint.x(), startpoint.y());
        pen.lineTo(x, y);
        pageChanged();
    }
    if (polygonTool) {
        startpoint = QPoint(x, y);
        mousedown = false;
        pen.setPenStyle(PenStyle::InsideFrame);
        pen.setPenColor(toolsWindow->forecolor);
        pen.setBrushColor(toolsWindow->backcolor);
        const int number = std::clamp(polycount, 1, PolygonPoints::kMax);
        pagetools->polypoints.store(polycount, startpoint);
        if (number > 1) {
            const QPoint from = pagetools->polypoints.at(number - 1);
            pen.moveTo(from.x(), from.y());
            pen.lineTo(x, y);
            pageChanged();
        }
        if (button == Qt::RightButton) {
            const QList<QPoint> outline = pagetools->polypoints.closed(polycount);
            if (code == Polygon) {
                pen.polyline(outline);
            } else {
                pen.setBrushStyle(BrushStyle::Solid);
                applyFill(pen);
                pen.polygon(outline);
            }
            polycount = 1;
            polystarted = false;
            mousedown = false;
            pageChanged();
            return;
        }
    }
    pen.setPenMode(PenMode::Copy);
    if (code == Spray)
        do_spray(x, y);
    ptbox1->update();
}

void PageArea::do_spray(int x, int y)
{
    QImage& page = ptbox1->bitmap();
    spray::blend(page, x, y, spraysize, toolsWindow->forecolor, toolsWindow->fancyspray ? &gradientStretch->stretchPicture->bitmap() : nullptr);
    if (spraymix)
        spray::mix(page, x, y, spraysize, toolsWindow->forecolor, pagetools->random);
    pageChanged();
    platform::ui::letRun();
}

void PageArea::clearit()
{
    Image2->setBitmap(ptbox1->bitmap());
    set_t(ClearImage);
    const QSize size = ptbox1->bitmap().size();
    pagetools->canvas.rectangle(0, 0, size.width(), size.height());
    pageChanged();
}

void PageArea::pDownco(int x, int y)
{
    colorreplace::replaceSquare(ptbox1->bitmap(), x, y, toolsWindow->penwidth, toolsWindow->forecolor, toolsWindow->backcolor);
    stroking = true;
    pageChanged();
}

void PageArea::pveCo(int x, int y)
{
    if (!stroking) {
        ptbox1->update();
        return;
    }
    colorreplace::replaceSquare(ptbox1->bitmap(), x, y, toolsWindow->penwidth, toolsWindow->forecolor, toolsWindow->backcolor);
    pageChanged();
}

void PageArea::pUpCo()
{
    mousedown = false;
    stroking = false;
}
