// The ruler's indent markers: dragged along the ruler, they set the indents of
// the selected paragraphs where they are released.
#include "app/main_window.h"

#include "platform/richtext/richedit.h"
#include "text/rulergeometry.h"
#include "text/rulerwidgets.h"

void MainWindow::placeRulerMarkers()
{
    const platform::ParagraphIndents p = Editor->paragraphIndents();
    FirstInd->move(ruler::firstMarkerLeft(p), FirstInd->y());
    LeftInd->move(ruler::leftMarkerLeft(p), LeftInd->y());
    RightInd->move(ruler::rightMarkerLeft(Ruler->width(), p), RightInd->y());
}

void MainWindow::RulerItemMouseDown(RulerMarker* marker, int x)
{
    rulerdragofs = marker->width() / 2;
    marker->move(marker->x() + x - rulerdragofs, marker->y());
    rulerdrag = true;
}

void MainWindow::RulerItemMouseMove(RulerMarker* marker, int x)
{
    if (rulerdrag)
        marker->move(marker->x() + x - rulerdragofs, marker->y());
}

void MainWindow::RulerItemMouseUp(RulerMarker* marker)
{
    rulerdrag = false;
    const platform::ParagraphIndents now = Editor->paragraphIndents();
    platform::ParagraphIndents released = now;
    if (marker == FirstInd)
        released = ruler::releaseFirst(FirstInd->x() + rulerdragofs, LeftInd->x() + rulerdragofs, now);
    else if (marker == LeftInd)
        released = ruler::releaseLeft(LeftInd->x() + rulerdragofs, now);
    else
        released = ruler::releaseRight(Ruler->width(), RightInd->x() + rulerdragofs, now);
    // A marker let go where it was changes nothing, so the text stays unmodified.
    if (released != now)
        Editor->setParagraphIndents(released);
    SelectionChange();
}
