// The page's mouse handlers: each event goes to the tool family of the
// current tool code.
#include "paint/page_area.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "app/windows.h"
#include "model/page.h"
#include "paint/tools_window.h"
#include "paint/fade_worker.h"
#include "paint/pagemouse.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/pixel_movers.h"
#include "paint/tools/dispatch.h"
#include "paint/zoom_spots.h"
#include "platform/imagecontrol.h"

using namespace toolcodes;
using dispatch::Family;

namespace {

void takeUndoSnapshot()
{
    pageArea->page().change(Page::Undo::Before);
}

} // namespace

void PageArea::pageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const int code = toolsWindow->toolcode;
    // The spray's pen is re-applied at its release instead.
    if (code != Spray)
        reapplyToolPen();
    if (toolsWindow->pasting) {
        // The floating clip is dragged instead of drawing; nothing reaches the page.
        pagePicture->setCursor(Qt::PointingHandCursor);
        clipDragDown(button, shift, x, y);
        return;
    }
    mouseDown = true;
    switch (dispatch::downFamily(code)) {
    case Family::Replacer:
        setPenForTool(ColorReplacer);
        replacerDown(x, y);
        break;
    case Family::Stroke:
        strokeDown(button, x, y);
        break;
    case Family::Box:
        pagePicture->setCursor(Qt::CrossCursor);
        rectangleCaptureDown(x, y);
        break;
    case Family::Outline:
        pagePicture->unsetCursor();
        outlineCaptureDown(button, x, y);
        break;
    case Family::Bezier:
        pagePicture->unsetCursor();
        curveDown(x, y);
        break;
    case Family::Sampler: {
        const platform::TColor colour = pageTools->canvas.pixel(x, y);
        if (button == Qt::RightButton)
            toolsWindow->backcolor = colour;
        else
            toolsWindow->forecolor = colour;
        toolsWindow->showColourBox();
        break;
    }
    case Family::ClipReplace:
        takeUndoSnapshot();
        replaceColourWithClipboard(pageTools->canvas.pixel(x, y));
        break;
    case Family::Drag:
        if (!stroking)
            startPoint = QPoint(x, y);
        if (inShapeSet(code))
            takeUndoSnapshot();
        stroking = true;
        pageTools->canvas.moveTo(x, y);
        setPenForTool(code);
        pagePicture->setCursor(Qt::CrossCursor);
        break;
    }
}

void PageArea::pageMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    emit mousePositionShown(QStringLiteral("%1:%2").arg(x + 1).arg(y + 1));
    if (toolsWindow->pasting) {
        clipDragMove(shift, x, y);
        return;
    }
    const int code = toolsWindow->toolcode;
    if (code == ColorReplacer) {
        replacerMove(x, y);
        return;
    }
    // The mover box and the zoom spot's square follow the mouse, pressed or not.
    if (isMover(code))
        pixelMovers->followMouse(x, y);
    if (isZoomSpot(code))
        zoomSpots->followMouse(x, y);
    // The polygon tools follow the mouse between their clicks.
    if (code != Polygon && code != FilledPolygon && !mouseDown)
        return;
    switch (dispatch::moveFamily(code)) {
    case Family::Outline:
        outlineCaptureMove(x, y);
        break;
    case Family::Box:
        rectangleCaptureMove(x, y);
        break;
    case Family::Stroke:
        strokeMove(x, y);
        break;
    case Family::Bezier:
        curveMove(x, y);
        break;
    case Family::Drag:
        if (!stroking)
            break;
        if (inShapeSet(code))
            shapeMove(x, y);
        else if (!isMover(code) && !isZoomSpot(code))
            freehandMove(x, y);
        break;
    default:
        break;
    }
}

void PageArea::pageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const int code = toolsWindow->toolcode;
    if (isRoundRectShape(code) || isEllipseShape(code))
        pageTools->overlay()->hideBand();
    reapplyToolPen();
    pagePicture->unsetCursor();
    if (toolsWindow->pasting) {
        clipDragUp(button, shift, x, y);
        if (fadedPaste)
            fadeWorker->pasteFaded();
        if (textBlend)
            blendTextOnPage();
        return;
    }
    if (isZoomSpot(code)) {
        mouseDown = false;
        // The press began a stroke; the next shape starts where it is pressed.
        stroking = false;
        zoomSpots->placeAt(x, y);
        // The spot is edited in the page's corner.
        scrollToCorner();
        return;
    }
    switch (dispatch::upFamily(code)) {
    case Family::Replacer:
        replacerUp();
        break;
    case Family::Box:
        pagePicture->unsetCursor();
        rectangleCaptureUp(x, y);
        break;
    case Family::Outline:
        outlineCaptureUp(button, x, y);
        break;
    case Family::Stroke:
        strokeUp(button, x, y);
        break;
    case Family::Bezier:
        curveUp(button, x, y);
        break;
    case Family::Drag:
        stroking = false;
        shapeUp(x, y);
        break;
    default:
        break;
    }
    // Whatever the family, no band outlives the release.
    pageTools->overlay()->hideBand();
}

// Delivers the page control's mouse events to the handlers above.
class PageMouse : public QObject {
public:
    explicit PageMouse(PageArea* area) : QObject(area), area_(area) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        // The second press of a double click arrives as a double click; the
        // tools take it as the press it is.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            area_->pageMouseDown(e->button(), e->modifiers(), p.x(), p.y());
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            area_->pageMouseMove(e->modifiers(), p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            area_->pageMouseUp(e->button(), e->modifiers(), p.x(), p.y());
            return true;
        }
        default:
            return false;
        }
    }

private:
    PageArea* area_;
};

void installPageMouse(PageArea* area, QWidget* page)
{
    page->setMouseTracking(true);
    page->installEventFilter(new PageMouse(area));
}
