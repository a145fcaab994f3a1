// The area captures: the capture box, the lasso outline and the ellipse cut
// an area of the page into the clip and onto the clipboard; Copy puts the
// whole page there.
#include "paint/page_area.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QTabWidget>
#include <QToolButton>

#include "model/page.h"
#include "paint/clip/areacut.h"
#include "model/painttools.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/tools/toolcodes.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

using namespace toolcodes;

namespace {

// Point number 1 marks a fresh outline: outlineCaptureDown stores its starting point only at that
// number. startPoint is not touched, and rectangleCaptureUp relies on that when it fills the cut
// area after the capture.
void emptyOutline(PageArea* main)
{
    main->nextPointNumber = 1;
    main->polygonStarted = false;
    main->mouseDown = false;
    main->stroking = false;
}

// The shared end of every cut: the area becomes the clip (hidden, not
// pasted) and goes onto the clipboard; the page stays as it was.
void takeCapture(PageArea* main, const clip::AreaCut& cut, bool rectangle = false)
{
    // This comes before the test, so a capture that yields nothing also leaves the tool ready for
    // a new area. The cut is already made by now and does not need the outline any more.
    emptyOutline(main);
    if (!cut.captured)
        return;
    main->blendAreaLeft = cut.blend.x();
    main->blendAreaTop = cut.blend.y();
    main->cutOrigin = cut.origin;
    main->setClipBitmap(cut.clip);
    main->clipView()->hide();
    platform::writeClipboardBitmap(cut.clip);
    main->announceClip();
    // The request holds for one count. Lasso and ellipse captures leave it pending for the next
    // rectangle that captures something.
    if (rectangle && main->countColoursNext) {
        main->countClipColours();
        main->countColoursNext = false;
    }
    main->bringPaintTabForward();
    main->update();
    main->areaCutTail();
}

} // namespace

void PageArea::rectangleCaptureDown(int x, int y)
{
    mouseDown = true;
    if (!stroking)
        startPoint = QPoint(x, y);
    stroking = true;
    pageTools->canvas.moveTo(x, y);
    setPenForTool(paintTools_.tool());
}

void PageArea::rectangleCaptureMove(int x, int y)
{
    if (!mouseDown || !stroking)
        return;
    pageTools->overlay()->showBand(PageOverlay::Band::Rectangle, startPoint, QPoint(x, y));
    freshBand = false;
}

void PageArea::rectangleCaptureUp(int x, int y)
{
    stroking = false;
    setPenForTool(paintTools_.tool());
    pageTools->overlay()->hideBand();
    // The cut reads the page bitmap, so it has to be taken before the fill below paints over the
    // same area.
    takeCapture(this, clip::rectangleCut(pagePicture->bitmap(), startPoint, QPoint(x, y)), true);
    if (paintTools_.tool() == Cut) {
        platform::Canvas& pen = pageTools->canvas;
        // Pen and brush share the background colour, so the border and the inside of the rectangle
        // come out alike.
        pen.setPenColor(paintTools_.backColour());
        pen.setBrushColor(paintTools_.backColour());
        pen.setBrushStyle(platform::BrushStyle::Solid);
        pen.setPenWidth(1);
        pen.setPenMode(platform::PenMode::Copy);
        pen.setPenStyle(platform::PenStyle::InsideFrame);
        pen.rectangle(startPoint.x(), startPoint.y(), x, y);
        page_->change(Page::Undo::Keep);
    }
    emptyOutline(this);
    pagePicture->update();
    update();
}

void PageArea::outlineCaptureDown(Qt::MouseButton, int x, int y)
{
    // Later presses move the start of the rubber line, but a press stores its point only while the
    // number is 1; outlineCaptureUp stores on each release without that test.
    if (!stroking) {
        startPoint = QPoint(x, y);
        if (nextPointNumber == 1)
            pageTools->polypoints.store(nextPointNumber, startPoint);
    }
    stroking = true;
    if (!polygonStarted)
        setPenForTool(paintTools_.tool());
    polygonStarted = true;
    update();
}

void PageArea::outlineCaptureMove(int x, int y)
{
    // Between clicks stroking is off but polygonStarted is still on, so the line keeps following
    // the mouse with no button held.
    if (!stroking && !polygonStarted)
        return;
    pageTools->overlay()->showBand(PageOverlay::Band::Line, startPoint, QPoint(x, y));
    freshBand = false;
}

// Each release adds a corner, and a right release also closes the outline and cuts it out.
void PageArea::outlineCaptureUp(Qt::MouseButton button, int x, int y)
{
    stroking = false;
    setPenForTool(paintTools_.tool());
    // The new corner becomes the start of the next line: after a release at (40, 10), a move to
    // (60, 30) shows a band between those two points.
    startPoint = QPoint(x, y);
    pageTools->polypoints.store(nextPointNumber, startPoint);
    PageOverlay* overlay = pageTools->overlay();
    overlay->setOutline(pageTools->polypoints.clicked(nextPointNumber));
    if (button != Qt::RightButton) {
        update();
        return;
    }
    overlay->hideBand();
    overlay->clearOutline();
    update();
    // The points must be read before takeCapture, which sets nextPointNumber back to 1.
    const clip::AreaCut cut = clip::outlineCut(pagePicture->bitmap(), pageTools->polypoints.clicked(nextPointNumber));
    // An outline with nothing inside leaves the snapshot at the page as it is.
    if (!cut.captured)
        page_->change(Page::Undo::Before);
    takeCapture(this, cut);
}

void PageArea::captureEllipse(int x1, int y1, int x2, int y2)
{
    takeCapture(this, clip::ellipseCut(pagePicture->bitmap(), QPoint(x1, y1), QPoint(x2, y2)));
}

void PageArea::copyPageToClipboard()
{
    // repaint paints at once instead of queueing, but the clipboard gets the bitmap itself, not a
    // picture of the widget.
    pagePicture->repaint();
    platform::ui::letRun();
    platform::writeClipboardBitmap(pagePicture->bitmap());
}

void PageArea::copyPage()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    copyPageToClipboard();
    QGuiApplication::restoreOverrideCursor();
}

void PageArea::cutPage()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The copy has to come before clearPage empties the page. The helper is used rather than
    // copyPage because override cursors stack, and one push with one restore is enough here.
    copyPageToClipboard();
    clearPage();
    QGuiApplication::restoreOverrideCursor();
}
