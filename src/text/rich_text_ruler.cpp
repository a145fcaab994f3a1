// The ruler over the rich-text pane's editor: its indent markers, dragged
// along it, set the indents of the selected paragraphs where they are released.
#include "text/rich_text_pane.h"

#include "platform/richtext/richedit.h"
#include "platform/ui/named.h"
#include "text/rulergeometry.h"
#include "text/rulerwidgets.h"

using platform::ui::named;

// The constructor calls this before it makes the editor, so nothing here may read the editor at
// once. The markers get their real places later, from followSelection or the resized signal.
void RichTextPane::buildRuler()
{
    textRuler = named(new RulerPanel(this), "textRuler");
    textRuler->setFixedHeight(20);
    textRuler->setCaption(QStringLiteral("\t") + QString(100, u'|'));
    rulerLine = named(new QFrame(textRuler), "rulerLine");
    rulerLine->setFrameShape(QFrame::HLine);
    rulerLine->setFrameShadow(QFrame::Sunken);
    rulerLine->setGeometry(4, 9, 100, 2);
    // The heights set here are final: placing and dragging change only x. This marker sits at the
    // top, the other two at 12.
    firstIndentMarker = named(new RulerMarker(RulerMarker::Points::Down, textRuler), "firstIndentMarker");
    firstIndentMarker->move(0, 0);
    leftIndentMarker = named(new RulerMarker(RulerMarker::Points::Up, textRuler), "leftIndentMarker");
    leftIndentMarker->move(0, 12);
    rightIndentMarker = named(new RulerMarker(RulerMarker::Points::Up, textRuler), "rightIndentMarker");
    rightIndentMarker->move(0, 12);

    for (RulerMarker* marker : {firstIndentMarker, leftIndentMarker, rightIndentMarker}) {
        // marker is captured by value, as the handlers outlive the loop.
        connect(marker, &RulerMarker::pressed, this, [this, marker](int x) { grabMarker(marker, x); });
        connect(marker, &RulerMarker::moved, this, [this, marker](int x) { dragMarker(marker, x); });
        connect(marker, &RulerMarker::released, this, [this, marker] { releaseMarker(marker); });
    }
    connect(textRuler, &RulerPanel::resized, this, [this] {
        // Keeps the line's inset of 4 on both sides: a ruler 400 wide gets a line of 392. The
        // right marker is measured from the right edge, so the markers must be placed again too.
        rulerLine->resize(textRuler->width() - 2 * rulerLine->x(), rulerLine->height());
        placeMarkers();
    });
}

void RichTextPane::placeMarkers()
{
    const platform::ParagraphIndents p = richTextEditor->paragraphIndents();
    firstIndentMarker->move(ruler::firstMarkerLeft(p), firstIndentMarker->y());
    leftIndentMarker->move(ruler::leftMarkerLeft(p), leftIndentMarker->y());
    rightIndentMarker->move(ruler::rightMarkerLeft(textRuler->width(), p), rightIndentMarker->y());
}

void RichTextPane::grabMarker(RulerMarker* marker, int x)
{
    // Centres the marker under the pointer. x counts from the marker's left edge: with the marker
    // at 50, half its width 4 and a press at 7, it moves to 53 and its centre to 57, where the
    // press was.
    markerGrabOffset_ = marker->width() / 2;
    marker->move(marker->x() + x - markerGrabOffset_, marker->y());
    markerDragging_ = true;
}

void RichTextPane::dragMarker(RulerMarker* marker, int x)
{
    // Moves outside a drag are ignored. The text keeps its indents until releaseMarker.
    if (markerDragging_)
        marker->move(marker->x() + x - markerGrabOffset_, marker->y());
}

// Turns marker positions into indents. The first marker's release also passes the left marker's
// centre, because the left indent is stored relative to the first.
void RichTextPane::releaseMarker(RulerMarker* marker)
{
    markerDragging_ = false;
    const platform::ParagraphIndents now = richTextEditor->paragraphIndents();
    platform::ParagraphIndents released = now;
    if (marker == firstIndentMarker)
        released = ruler::releaseFirst(firstIndentMarker->x() + markerGrabOffset_,
                                       leftIndentMarker->x() + markerGrabOffset_, now);
    else if (marker == leftIndentMarker)
        released = ruler::releaseLeft(leftIndentMarker->x() + markerGrabOffset_, now);
    else
        released = ruler::releaseRight(textRuler->width(), rightIndentMarker->x() + markerGrabOffset_, now);
    // A marker let go where it was changes nothing, so the text stays unmodified.
    if (released != now)
        richTextEditor->setParagraphIndents(released);
    // Puts the markers where the indents really place them, since a marker can be let go between
    // two whole points.
    followSelection();
}
