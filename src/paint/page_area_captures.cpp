// The area captures: the capture box, the lasso outline and the ellipse cut
// an area of the page into the clip and onto the clipboard; Copy puts the
// whole page there.
#include "paint/page_area.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QTabWidget>
#include <QToolButton>

#include "app/windows.h"
#include "paint/clip/areacut.h"
#include "paint/tools_window.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/tools/toolcodes.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

using namespace toolcodes;

namespace {

void emptyOutline(PageArea* main)
{
    main->polycount = 1;
    main->polystarted = false;
    main->mousedown = false;
    main->stroking = false;
}

// The shared end of every cut: the area becomes the clip (hidden, not
// pasted) and goes onto the clipboard; the page stays as it was.
void takeCapture(PageArea* main, const clip::AreaCut& cut, bool rectangle = false)
{
    emptyOutline(main);
    if (!cut.captured)
        return;
    main->blendleft = cut.blend.x();
    main->blendtop = cut.blend.y();
    main->cutorigin = cut.origin;
    main->setClipBitmap(cut.clip);
    main->clpmap1->hide();
    platform::writeClipboardBitmap(cut.clip);
    emit main->clipAvailable();
    if (rectangle && main->copcolors) {
        main->docolorcount();
        main->copcolors = false;
    }
    emit main->paintTabWanted();
    main->update();
    main->areaCutTail(main->ptbox1->bitmap());
}

} // namespace

void PageArea::capboxMouseDown(int x, int y)
{
    mousedown = true;
    if (!stroking)
        startpoint = QPoint(x, y);
    stroking = true;
    pagetools->canvas.moveTo(x, y);
    set_t(toolsWindow->toolcode);
}

void PageArea::capboxMouseMove(int x, int y)
{
    if (!mousedown || !stroking)
        return;
    bandrect = QRect(startpoint, QPoint(x, y));
    pagetools->overlay->showBand(PageOverlay::Band::Rectangle, startpoint, QPoint(x, y));
    prevbandrect = bandrect;
    bandfresh = false;
}

void PageArea::capboxMouseUp(int x, int y)
{
    stroking = false;
    set_t(toolsWindow->toolcode);
    pagetools->overlay->hideBand();
    takeCapture(this, clip::rectangleCut(ptbox1->bitmap(), startpoint, QPoint(x, y)), true);
    if (toolsWindow->toolcode == Cut) {
        platform::Canvas& pen = pagetools->canvas;
        pen.setPenColor(toolsWindow->backcolor);
        pen.setBrushColor(toolsWindow->backcolor);
        pen.setBrushStyle(platform::BrushStyle::Solid);
        pen.setPenWidth(1);
        pen.setPenMode(platform::PenMode::Copy);
        pen.setPenStyle(platform::PenStyle::InsideFrame);
        pen.rectangle(startpoint.x(), startpoint.y(), x, y);
        pagemodified = true;
    }
    emptyOutline(this);
    ptbox1->update();
    update();
}

void PageArea::polycopyDown(Qt::MouseButton, int x, int y)
{
    if (!stroking) {
        startpoint = QPoint(x, y);
        if (polycount == 1)
            pagetools->polypoints.store(polycount, startpoint);
    }
    stroking = true;
    if (!polystarted)
        set_t(toolsWindow->toolcode);
    polystarted = true;
    update();
}

void PageArea::polycopypve(int x, int y)
{
    if (!stroking && !polystarted)
        return;
    bandrect = QRect(startpoint, QPoint(x, y));
    pagetools->overlay->showBand(PageOverlay::Band::Line, startpoint, QPoint(x, y));
    prevbandrect = bandrect;
    bandfresh = false;
}

void PageArea::polycopyUp(Qt::MouseButton button, int x, int y)
{
    stroking = false;
    set_t(toolsWindow->toolcode);
    startpoint = QPoint(x, y);
    pagetools->polypoints.store(polycount, startpoint);
    PageOverlay* overlay = pagetools->overlay;
    overlay->setOutline(pagetools->polypoints.clicked(polycount));
    if (button != Qt::RightButton) {
        update();
        return;
    }
    overlay->hideBand();
    overlay->clearOutline();
    update();
    const clip::AreaCut cut = clip::outlineCut(ptbox1->bitmap(), pagetools->polypoints.clicked(polycount));
    // An outline with nothing inside leaves the snapshot at the page as it is.
    if (!cut.captured)
        Image2->setBitmap(ptbox1->bitmap());
    takeCapture(this, cut);
}

void PageArea::capcircle(int x1, int y1, int x2, int y2)
{
    takeCapture(this, clip::ellipseCut(ptbox1->bitmap(), QPoint(x1, y1), QPoint(x2, y2)));
}

void PageArea::getcap()
{
    ptbox1->repaint();
    platform::ui::letRun();
    platform::writeClipboardBitmap(ptbox1->bitmap());
}

void PageArea::copyallmenu()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    getcap();
    QGuiApplication::restoreOverrideCursor();
}

void PageArea::Cut1Click()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    getcap();
    clearit();
    QGuiApplication::restoreOverrideCursor();
}
