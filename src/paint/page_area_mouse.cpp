// The page's mouse handlers: each event goes to the tool family of the
// current tool, after what every family shares.
#include "paint/page_area_tool.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "model/page.h"
#include "model/painttools.h"
#include "paint/fade_worker.h"
#include "paint/pagemouse.h"
#include "paint/pageoverlay.h"
#include "paint/tools/toolcodes.h"
#include "paint/pagetools.h"
#include "paint/pixel_movers.h"
#include "paint/zoom_spots.h"
#include "platform/imagecontrol.h"

using namespace toolcodes;

void PageArea::pageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const int code = paintTools_.tool();
    // The spray's pen is re-applied at its release instead.
    if (code != Spray)
        reapplyToolPen();
    if (paintTools_.clipFloating()) {
        // The floating clip is dragged instead of drawing; nothing reaches the page.
        pagePicture->setCursor(Qt::PointingHandCursor);
        clipDragDown(button, shift, x, y);
        return;
    }
    mouseDown = true;
    toolFor(code).press(*this, button, x, y);
}

void PageArea::pageMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    emit mousePositionShown(QStringLiteral("%1:%2").arg(x + 1).arg(y + 1));
    if (paintTools_.clipFloating()) {
        clipDragMove(shift, x, y);
        return;
    }
    const int code = paintTools_.tool();
    // The mover box and the zoom spot's square follow the mouse, pressed or not.
    if (isMover(code))
        pixelMovers->followMouse(x, y);
    if (isZoomSpot(code))
        zoomSpots->followMouse(x, y);
    const Tool& tool = toolFor(code);
    if (mouseDown || tool.followsUnpressedMouse(code))
        tool.move(*this, x, y);
}

void PageArea::pageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const int code = paintTools_.tool();
    if (isRoundRectShape(code) || isEllipseShape(code))
        pageTools->overlay()->hideBand();
    reapplyToolPen();
    pagePicture->unsetCursor();
    if (paintTools_.clipFloating()) {
        clipDragUp(button, shift, x, y);
        if (fadedPaste)
            reach_.fadeWorker->pasteFaded();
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
    toolFor(code).release(*this, button, x, y);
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
