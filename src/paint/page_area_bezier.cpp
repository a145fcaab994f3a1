// The Bezier curve tool: a drag places the end points, four handles move the
// points, a right click draws the curve with the Tools window's pen.
#include "paint/page_area.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "animation/zoom_tab.h"
#include "model/page.h"
#include "model/painttools.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/tools/bez.h"
#include "paint/tools/toolcodes.h"
#include "platform/imagecontrol.h"

namespace {

// curveMove's outline and the final drawing in curveUp both take this count, so the preview and
// the drawn curve are worked out with the same number of steps.
constexpr int kSteps = 30;
// An odd side has a true middle pixel at 8, and curveUp subtracts QPoint(8, 8) to centre a handle
// on its point, so a new size needs new offsets there too.
constexpr int kHandleSize = 17;

// The handle arrays hold the two end points first and the two inner points after them, while the
// curve wants them in running order. curveUp fills handlePoints with the reverse mapping, p0, p3,
// p1, p2, so the two orders must change together.
bez::Curve curveOf(const std::array<QPoint, 4>& points)
{
    return {points[0], points[2], points[3], points[1]};
}

// A round handle over one of the curve's points. A left press picks it up; a
// press while a point is picked (its drop) and a right press (the final
// curve) belong to the page under it, as do the moves over it.
class BezHandle : public QWidget {
public:
    BezHandle(QWidget* page, int index, std::function<bool(int)> pick)
        : QWidget(page), index_(index), pick_(std::move(pick))
    {
        setObjectName(QStringLiteral("curveHandle%1").arg(index + 1));
        setToolTip(QStringLiteral("Click move then click"));
        setCursor(Qt::PointingHandCursor);
        // Without tracking, moves with no button held would not arrive here, and a picked point
        // would stop following the mouse while it passes over a handle.
        setMouseTracking(true);
        resize(kHandleSize, kHandleSize);
        QRegion round(0, 0, kHandleSize, kHandleSize, QRegion::Ellipse);
        setMask(round);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 255, 255));
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
    }
    void mousePressEvent(QMouseEvent* e) override { press(e); }
    // Qt delivers the second press of a quick pair as a double click, so it is treated as a press;
    // otherwise a fast drop would get lost.
    void mouseDoubleClickEvent(QMouseEvent* e) override { press(e); }
    void mouseMoveEvent(QMouseEvent* e) override { toPage(e); }
    // The release of the click that picks the handle is not a click on the page.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (forwarding_)
            toPage(e);
        forwarding_ = false;
    }

private:
    void press(QMouseEvent* e)
    {
        // The callback is asked for a left press only, and it refuses while another point is
        // picked. The answer is kept until the release, so that press and release go to the same
        // place.
        forwarding_ = !(e->button() == Qt::LeftButton && pick_(index_));
        if (forwarding_)
            toPage(e);
    }
    void toPage(QMouseEvent* e)
    {
        QWidget* page = parentWidget();
        QMouseEvent moved(e->type(), mapTo(page, e->position()), e->globalPosition(), e->button(), e->buttons(),
                          e->modifiers());
        QCoreApplication::sendEvent(page, &moved);
    }

    int index_;
    std::function<bool(int)> pick_;
    bool forwarding_ = false;
};

} // namespace

void PageArea::curveDown(int x, int y)
{
    mouseDown = true;
    if (!stroking)
        startPoint = QPoint(x, y);
    stroking = !stroking;
    setPenForTool(toolcodes::Bezier);
    update();
}

// Before the curve is placed this stretches a line from the start point; afterwards it moves the
// picked point and rebuilds the outline. With nothing picked the outline is still rebuilt, which
// is how it first appears after placing.
void PageArea::curveMove(int x, int y)
{
    // mouseDown stays set after a release until the right button draws the curve, so moves between
    // clicks get through.
    if (!mouseDown)
        return;
    PageOverlay* overlay = pageTools->overlay();
    if (!handlePicked && stroking && !curvePlaced) {
        overlay->showBand(PageOverlay::Band::Line, startPoint, QPoint(x, y));
        freshBand = false;
        return;
    }
    if (!curvePlaced)
        return;
    for (int i = 0; i < 4; ++i)
        if (pickedHandles[i])
            handlePoints[i] = QPoint(x, y);
    overlay->setOutline(bez::curvePoints(curveOf(handlePoints), kSteps));
    freshBand = false;
}

// One release can do several jobs in turn: place the curve, drop a picked point, draw. A right
// release that places the curve therefore also draws it at once.
void PageArea::curveUp(Qt::MouseButton button, int x, int y)
{
    stroking = false;
    PageOverlay* overlay = pageTools->overlay();
    if (!curvePlaced) {
        const std::optional<bez::Curve> placed = bez::placeCurve(startPoint, QPoint(x, y));
        overlay->hideBand();
        if (!placed)
            return;
        handlePoints = {placed->p0, placed->p3, placed->p1, placed->p2};
        emit zoomViewCursorReset();
        setPenForTool(toolcodes::Bezier);
        for (int i = 0; i < 4; ++i) {
            // The handles are made once, owned by the page picture, and reused for later curves.
            if (!curveHandles[i])
                curveHandles[i] = new BezHandle(pagePicture, i, [this](int index) {
                    // One point at a time: the next click drops the picked one.
                    if (std::find(pickedHandles.begin(), pickedHandles.end(), true) != pickedHandles.end())
                        return false;
                    pickedHandles[index] = true;
                    handlePicked = true;
                    return true;
                });
            // A point at (100, 60) puts the handle at (92, 52), so it covers 92 to 108 across with
            // the point in its middle.
            curveHandles[i]->move(handlePoints[i] - QPoint(8, 8));
            curveHandles[i]->show();
            curveHandles[i]->raise();
        }
        curvePlaced = true;
        freshBand = true;
        curveHandlesShown = true;
    }
    // The point already took its position in curveMove; only the handle has to catch up with it.
    for (int i = 0; i < 4; ++i)
        if (pickedHandles[i]) {
            setPenForTool(toolcodes::Bezier);
            pickedHandles[i] = false;
            curveHandles[i]->move(handlePoints[i] - QPoint(8, 8));
        }
    if (button == Qt::RightButton) {
        setPenForTool(toolcodes::Bezier);
        for (QWidget* handle : curveHandles)
            handle->hide();
        overlay->clearOutline();
        platform::Canvas& pen = pageTools->canvas;
        pen.setPenMode(platform::PenMode::Copy);
        pen.setPenStyle(platform::PenStyle::Solid);
        pen.setPenWidth(paintTools_.penWidth());
        pen.setPenColor(paintTools_.foreColour());
        pen.setBrushColor(paintTools_.backColour());
        bez::DrawBezier(pen, curveOf(handlePoints), kSteps);
        page_->change(Page::Undo::Keep);
        freshBand = true;
        curvePlaced = false;
        handlePicked = false;
        curveHandlesShown = false;
        setPenForTool(toolcodes::Bezier);
        handlePoints = {};
        mouseDown = false;
    }
    pickedHandles = {};
    update();
}

void PageArea::hideCurveHandles()
{
    // The handles do not exist until a first curve is placed, hence the null test. curvePlaced and
    // handlePoints are left alone.
    for (QWidget* handle : curveHandles)
        if (handle)
            handle->hide();
    pageTools->overlay()->clearOutline();
    curveHandlesShown = false;
}
