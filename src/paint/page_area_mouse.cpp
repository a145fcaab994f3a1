// The page's mouse handlers: each event goes to the tool family of the
// current tool code.
#include "paint/page_area.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "app/windows.h"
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
    pageArea->Image2->setBitmap(pageArea->ptbox1->bitmap());
}

} // namespace

void PageArea::ptbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const int code = toolsWindow->toolcode;
    // The spray's pen is re-applied at its release instead.
    if (code != Spray)
        Timer1Timer();
    if (toolsWindow->pasting) {
        // The floating clip is dragged instead of drawing; nothing reaches the page.
        ptbox1->setCursor(Qt::PointingHandCursor);
        mask1MDown(button, shift, x, y);
        return;
    }
    mousedown = true;
    switch (dispatch::downFamily(code)) {
    case Family::Replacer:
        set_t(ColorReplacer);
        pDownco(x, y);
        break;
    case Family::Stroke:
        pDown(button, x, y);
        break;
    case Family::Box:
        ptbox1->setCursor(Qt::CrossCursor);
        capboxMouseDown(x, y);
        break;
    case Family::Outline:
        ptbox1->unsetCursor();
        polycopyDown(button, x, y);
        break;
    case Family::Bezier:
        ptbox1->unsetCursor();
        pDownbez(x, y);
        break;
    case Family::Sampler: {
        const platform::TColor colour = pagetools->canvas.pixel(x, y);
        if (button == Qt::RightButton)
            toolsWindow->backcolor = colour;
        else
            toolsWindow->forecolor = colour;
        toolsWindow->showColourBox();
        break;
    }
    case Family::ClipReplace:
        takeUndoSnapshot();
        clipreplace(pagetools->canvas.pixel(x, y));
        break;
    case Family::Drag:
        if (!stroking)
            startpoint = QPoint(x, y);
        if (inShapeSet(code))
            takeUndoSnapshot();
        stroking = true;
        pagetools->canvas.moveTo(x, y);
        set_t(code);
        ptbox1->setCursor(Qt::CrossCursor);
        break;
    }
}

void PageArea::ptbox1MouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    emit mousePositionShown(QStringLiteral("%1:%2").arg(x + 1).arg(y + 1));
    if (toolsWindow->pasting) {
        mask1MMove(shift, x, y);
        return;
    }
    const int code = toolsWindow->toolcode;
    if (code == ColorReplacer) {
        pveCo(x, y);
        return;
    }
    // The mover box and the zoom spot's square follow the mouse, pressed or not.
    if (isMover(code))
        pixelMovers->followMouse(x, y);
    if (isZoomSpot(code))
        zoomSpots->followMouse(x, y);
    // The polygon tools follow the mouse between their clicks.
    if (code != Polygon && code != FilledPolygon && !mousedown)
        return;
    switch (dispatch::moveFamily(code)) {
    case Family::Outline:
        polycopypve(x, y);
        break;
    case Family::Box:
        capboxMouseMove(x, y);
        break;
    case Family::Stroke:
        pve(x, y);
        break;
    case Family::Bezier:
        pvebez(x, y);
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

void PageArea::ptbox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const int code = toolsWindow->toolcode;
    if (isRoundRectShape(code) || isEllipseShape(code))
        pagetools->overlay->hideBand();
    Timer1Timer();
    ptbox1->unsetCursor();
    if (toolsWindow->pasting) {
        mask1MUp(button, shift, x, y);
        if (fadepaste)
            fadeWorker->pasteFaded();
        if (textblend)
            blendTextOnPage();
        return;
    }
    if (isZoomSpot(code)) {
        mousedown = false;
        // The press began a stroke; the next shape starts where it is pressed.
        stroking = false;
        zoomSpots->placeAt(x, y);
        // The spot is edited in the page's corner.
        scrollToCorner();
        return;
    }
    switch (dispatch::upFamily(code)) {
    case Family::Replacer:
        pUpCo();
        break;
    case Family::Box:
        ptbox1->unsetCursor();
        capboxMouseUp(x, y);
        break;
    case Family::Outline:
        polycopyUp(button, x, y);
        break;
    case Family::Stroke:
        pUp(button, x, y);
        break;
    case Family::Bezier:
        pUpbez(button, x, y);
        break;
    case Family::Drag:
        stroking = false;
        shapeUp(x, y);
        break;
    default:
        break;
    }
    // Whatever the family, no band outlives the release.
    pagetools->overlay->hideBand();
}

// Delivers the page control's mouse events to the handlers above.
class PageMouse : public QObject {
public:
    explicit PageMouse(PageArea* window) : QObject(window), window_(window) {}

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
            window_->ptbox1MouseDown(e->button(), e->modifiers(), p.x(), p.y());
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            window_->ptbox1MouseMove(e->modifiers(), p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            window_->ptbox1MouseUp(e->button(), e->modifiers(), p.x(), p.y());
            return true;
        }
        default:
            return false;
        }
    }

private:
    PageArea* window_;
};

void installPageMouse(PageArea* window, QWidget* page)
{
    page->setMouseTracking(true);
    page->installEventFilter(new PageMouse(window));
}
