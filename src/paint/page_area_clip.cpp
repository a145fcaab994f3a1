// The floating clip on the main window: pasting it, laying it onto the page
// after every move or size change, its size corrections and its drag.
#include "paint/page_area.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "animation/zoom_tab.h"
#include "app/clipboard_unavailable_dialog.h"
#include "app/information_dialog.h"
#include "app/windows.h"
#include "paint/clip/clipcompose.h"
#include "paint/clipboardpicture.h"
#include "paint/clipframe.h"
#include "paint/colorfilters.h"
#include "paint/tools_window.h"
#include "paint/fade_worker.h"
#include "paint/mapper.h"
#include "paint/paste_panel.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"

namespace {

// Where the clip first lands: just inside the scroll box's visible corner.
constexpr QPoint kPasteOffset(11, 13);

void normalCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

QPoint PageArea::clipPagePos() const
{
    return clpmap1->pos() - ptbox1->pos();
}

void PageArea::moveClip(int dx, int dy)
{
    clpmap1->move(clpmap1->pos() + QPoint(dx, dy));
    mask1->move(clpmap1->pos());
}

void PageArea::setClipBitmap(const QImage& bitmap)
{
    clpmap1->setBitmap(bitmap);
    clpmap1->resize(clpmap1->bitmap().size());
}

bool PageArea::clipSourceOrError(QImage& picture)
{
    // Before anything was pasted the clipboard's picture stands in.
    if (clipsource.isNull())
        return clipboardPictureOrError(this, picture);
    picture = clipsource;
    return true;
}

// Pastes a picture made from the clip's source as the floating clip; the
// source stays what it was.
void PageArea::pasteClip(const QImage& picture)
{
    const QImage source = clipsource;
    const bool keptMorf = polymorf;
    setClipBitmap(picture);
    polymorf = true;
    paste_it();
    polymorf = keptMorf;
    clipsource = source;
}

// Ends the floating state with the clip laid where it lies, as choosing a
// tool does, so that a command changing the whole page keeps the clip in it
// and a later recomposition cannot bring the page before the paste back.
void PageArea::putClipDown()
{
    if (!toolsWindow->pasting)
        return;
    toolsWindow->pasting = false;
    dragflag = false;
    fadepaste = false;
    textblend = false;
    pastePanel->hide();
    emit colorPanelWanted();
    Image2->setBitmap(ptbox1->bitmap());
}

void PageArea::placeClipFrame()
{
    Shape1->hide();
    Shape1->setGeometry(QRect(clpmap1->pos(), QSize(clipwidth, clipheight)));
    Shape1->show();
    Shape1->raise();
}

void PageArea::clipmask()
{
    platform::ui::ProgressStepper progress(progressBar(), clpmap1->bitmap().height(), 0);
    mask1->setBitmap(clip::makeMask(clpmap1->bitmap(), [&progress](int y) { progress.row(y); }));
    mask1->resize(clpmap1->size());
}

bool PageArea::doapaste()
{
    if (platform::ui::isBusy())
        return false;
    const platform::ui::BusyGuard busy;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    pagemodified = true;
    clipsizeadd = clipwidadd = cliphitadd = 0;
    clipsizing = false;
    toolsWindow->pasting = false;
    toolsWindow->toolcode = 0;
    pastePanel->show();
    const PasteOutcome outcome = paste_it();
    if (outcome == PasteOutcome::Abandoned) {
        normalCursor();
        return false;
    }
    emit undoAvailable(true);
    emit redoAvailable(true);
    emit pastePageWanted(1);
    emit zoomViewPanelHidden();
    normalCursor();
    placeClipFrame();
    return outcome == PasteOutcome::Pasted;
}

PageArea::PasteOutcome PageArea::paste_it()
{
    pagemodified = true;
    if (!polymorf) {
        const platform::ClipboardBitmap read = platform::readClipboardBitmap();
        if (read.status == platform::ClipboardBitmap::Status::NoPicture) {
            clipboardEmptyNotice();
            return PasteOutcome::NoPicture;
        }
        ptbox1->repaint();
        update();
        platform::ui::letRun();
        if (read.status != platform::ClipboardBitmap::Status::Ok) {
            if (read.status == platform::ClipboardBitmap::Status::TooLarge)
                informationDialog->mbox(tr("The clipboard picture is %1 x %2 pixels,")
                                    .arg(read.offeredSize.width())
                                    .arg(read.offeredSize.height()),
                                tr("wider or higher than %1.").arg(platform::kMaxClipboardSide),
                                tr("It is too large to paste."), QString(), QString(), InformationDialog::OkOnly);
            else
                informationDialog->mbox(tr("Clipboard empty or unavailable"), QString(), QString(), QString(), QString(),
                                InformationDialog::OkOnly);
            normalCursor();
            return PasteOutcome::Abandoned;
        }
        QImage picture = read.bitmap;
        const QList<QRgb> pagePalette = ptbox1->bitmap().colorTable();
        if (mapper::needsMapping(pagePalette, picture.colorTable())) {
            progressBar()->setValue(0);
            progressBar()->show();
            mapper::mapclip(pagePalette, picture, [this](int percent) { progressBar()->setValue(percent); });
            progressBar()->hide();
        }
        setClipBitmap(picture);
    }
    clipsource = clpmap1->bitmap();
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    clpmap1->move(scrolled + kPasteOffset);
    mask1->move(clpmap1->pos());
    // The snapshot keeps its own memory where it has some of the page's size:
    // a large page is then copied, not allocated afresh, at every paste.
    clip::restore(Image2->bitmap(), ptbox1->bitmap());
    clipmask();
    // First laid 1:1 at the page's visible corner; the sizing below moves it
    // to its offset and, unless "Drag" is ticked, takes this copy away again,
    // so only then is it laid at all.
    if (pastePanel->keepsTrail())
        clip::compose(ptbox1->bitmap(), scrolled - ptbox1->pos(), clpmap1->bitmap(), mask1->bitmap(), QSize());
    updateclipsize();
    toolsWindow->pasting = true;
    ptbox1->update();
    return PasteOutcome::Pasted;
}

void PageArea::updateclipsize()
{
    clip::Corrections c{clipsizeadd, clipwidadd, cliphitadd};
    const QSize shown = clip::shownSize(clpmap1->bitmap().size(), c);
    clipsizeadd = c.size;
    clipwidadd = c.width;
    cliphitadd = c.height;
    clipwidth = shown.width();
    clipheight = shown.height();
    mask1->move(clpmap1->pos());
    clipsizing = true;
    toolsWindow->pasting = true;
    put_paste();
}

void PageArea::put_paste()
{
    toolsWindow->pasting = true;
    QImage& page = ptbox1->bitmap();
    if (!pastePanel->keepsTrail())
        clip::restore(page, Image2->bitmap());
    clip::compose(page, clipPagePos(), clpmap1->bitmap(), mask1->bitmap(),
                  clipsizing ? QSize(clipwidth, clipheight) : QSize());
    if (fadepaste)
        fadeWorker->pasteFaded();
    if (textblend)
        blendTextOnPage();
    pagemodified = true;
    ptbox1->update();
    update();
    placeClipFrame();
}

// The text blend takes the page back to the snapshot and stamps the clip
// with the shade, one pixel left of and three above where the clip lies.
void PageArea::blendTextOnPage()
{
    QImage& page = ptbox1->bitmap();
    clip::restore(page, Image2->bitmap());
    backshadow(page, clipPagePos() + QPoint(-1, -3), clpmap1->bitmap(), blendtransparent, blendshade);
    pagemodified = true;
    ptbox1->update();
}

void PageArea::sizepaste()
{
    if (!clipsizing)
        return;
    setClipBitmap(clip::bakedSize(clpmap1->bitmap(), mask1->bitmap().size(), QSize(clipwidth, clipheight)));
    clipmask();
    clipsizeadd = clipwidadd = cliphitadd = 0;
    clipsizing = false;
}

void PageArea::mask1MDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    const QPoint p = clipPagePos();
    // The frame's own edges do not count as inside.
    if (p.x() < x && x < p.x() + clipwidth && p.y() < y && y < p.y() + clipheight) {
        dragx = x;
        dragy = y;
        ptbox1->setCursor(Qt::ClosedHandCursor);
        dragflag = true;
        toolsWindow->pasting = true;
        return;
    }
    dragflag = false;
    toolsWindow->pasting = false;
}

void PageArea::mask1MMove(Qt::KeyboardModifiers, int x, int y)
{
    if (dragflag) {
        ptbox1->setCursor(Qt::ClosedHandCursor);
        QImage& page = ptbox1->bitmap();
        clip::restore(page, Image2->bitmap());
        moveClip(x - dragx, y - dragy);
        dragx = x;
        dragy = y;
        clip::compose(page, clipPagePos(), clpmap1->bitmap(), mask1->bitmap(),
                      clipsizing ? QSize(clipwidth, clipheight) : QSize());
        pagemodified = true;
        ptbox1->update();
    }
    emit mousePositionShown(QStringLiteral("%1:%2").arg(x).arg(y));
}

void PageArea::mask1MUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    update();
    ptbox1->update();
    dragflag = false;
}

void PageArea::finishPaste()
{
    fadepaste = false;
    toolsWindow->pasting = false;
    pastePanel->hide();
    emit colorPanelWanted();
    if (cappingpaste)
        endcappingpaste();
}

void PageArea::restoreClipSize()
{
    clipsizeadd = clipwidadd = cliphitadd = 0;
    clipsizing = false;
    // The frame and the drag's hit test follow the size the clip is shown at.
    clipwidth = clpmap1->bitmap().width();
    clipheight = clpmap1->bitmap().height();
    put_paste();
}

void PageArea::halveClip()
{
    clipsizing = true;
    clipwidadd -= clpmap1->bitmap().width() / 4;
    cliphitadd -= clpmap1->bitmap().height() / 4;
    updateclipsize();
}

void PageArea::doubleClip()
{
    clipsizing = true;
    clipwidadd += clpmap1->bitmap().width() / 4;
    cliphitadd += clpmap1->bitmap().height() / 4;
    updateclipsize();
}
