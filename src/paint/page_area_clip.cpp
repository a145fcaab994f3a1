// The floating clip over the page: pasting it, laying it onto the page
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
#include "model/page.h"
#include "paint/clip/clipcompose.h"
#include "paint/clipboardpicture.h"
#include "paint/clipframe.h"
#include "paint/colorfilters.h"
#include "model/painttools.h"
#include "paint/fade_worker.h"
#include "paint/mapper.h"
#include "paint/paste_panel.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"
#include "platform/ui/waitcursor.h"

namespace {

// Where the clip first lands: just inside the scroll box's visible corner.
constexpr QPoint kPasteOffset(11, 13);

} // namespace

QPoint PageArea::clipPagePos() const
{
    return clipPicture->pos() - pagePicture->pos();
}

void PageArea::moveClip(int dx, int dy)
{
    clipPicture->move(clipPicture->pos() + QPoint(dx, dy));
    clipMask->move(clipPicture->pos());
}

void PageArea::setClipBitmap(const QImage& bitmap)
{
    clipPicture->setBitmap(bitmap);
    clipPicture->resize(clipPicture->bitmap().size());
}

bool PageArea::clipSourceOrError(QImage& picture)
{
    // Before anything was pasted the clipboard's picture stands in.
    if (clipSource.isNull())
        return clipboardPictureOrError(this, picture);
    picture = clipSource;
    return true;
}

// Pastes a picture made from the clip's source as the floating clip; the
// source stays what it was.
void PageArea::pasteClip(const QImage& picture)
{
    const QImage source = clipSource;
    const bool keptMorf = morphMode;
    setClipBitmap(picture);
    morphMode = true;
    floatClip();
    morphMode = keptMorf;
    clipSource = source;
}

// The page laid the clip down before a change, so that the change keeps the
// clip in it and a later recomposition cannot bring the page before the paste
// back: the windows let the clip go too.
void PageArea::endFloating()
{
    const bool wasFloating = paintTools_.clipFloating();
    paintTools_.setClipFloating(false);
    draggingClip = false;
    fadedPaste = false;
    textBlend = false;
    if (!wasFloating)
        return;
    pastePanel->hide();
    emit colorPanelWanted();
}

void PageArea::placeClipFrame()
{
    clipFrame->hide();
    clipFrame->setGeometry(QRect(clipPicture->pos(), QSize(shownClipWidth, shownClipHeight)));
    clipFrame->show();
    clipFrame->raise();
}

void PageArea::makeClipMask()
{
    platform::ui::ProgressStepper progress(progressBar(), clipPicture->bitmap().height(), 0);
    clipMask->setBitmap(clip::makeMask(clipPicture->bitmap(), [&progress](int y) { progress.row(y); }));
    clipMask->resize(clipPicture->size());
}

bool PageArea::pasteFloatingClip()
{
    if (platform::ui::isBusy())
        return false;
    const platform::ui::BusyGuard busy;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // A paste counts as a change even when the clipboard has nothing for it.
    page_->change(Page::Undo::Keep);
    clipSizeCorrection = clipWidthCorrection = clipHeightCorrection = 0;
    clipResized = false;
    paintTools_.setClipFloating(false);
    paintTools_.setTool(0);
    pastePanel->show();
    const PasteOutcome outcome = floatClip();
    if (outcome == PasteOutcome::Abandoned) {
        platform::ui::normalCursor();
        return false;
    }
    emit pastePageWanted(1);
    emit zoomViewPanelHidden();
    platform::ui::normalCursor();
    placeClipFrame();
    return outcome == PasteOutcome::Pasted;
}

PageArea::PasteOutcome PageArea::floatClip()
{
    if (!morphMode) {
        const platform::ClipboardBitmap read = platform::readClipboardBitmap();
        if (read.status == platform::ClipboardBitmap::Status::NoPicture) {
            clipboardEmptyNotice(*reach_.clipboardUnavailableDialog);
            return PasteOutcome::NoPicture;
        }
        pagePicture->repaint();
        update();
        platform::ui::letRun();
        if (read.status != platform::ClipboardBitmap::Status::Ok) {
            if (read.status == platform::ClipboardBitmap::Status::TooLarge)
                reach_.informationDialog->mbox(tr("The clipboard picture is %1 x %2 pixels,")
                                                   .arg(read.offeredSize.width())
                                                   .arg(read.offeredSize.height()),
                                               tr("wider or higher than %1.").arg(platform::kMaxClipboardSide),
                                               tr("It is too large to paste."), QString(), QString(),
                                               InformationDialog::OkOnly);
            else
                reach_.informationDialog->mbox(tr("Clipboard empty or unavailable"), QString(), QString(), QString(),
                                               QString(), InformationDialog::OkOnly);
            platform::ui::normalCursor();
            return PasteOutcome::Abandoned;
        }
        QImage picture = read.bitmap;
        const QList<QRgb> pagePalette = pagePicture->bitmap().colorTable();
        if (mapper::needsMapping(pagePalette, picture.colorTable())) {
            progressBar()->setValue(0);
            progressBar()->show();
            mapper::mapClipToPagePalette(pagePalette, picture, [this](int percent) { progressBar()->setValue(percent); });
            progressBar()->hide();
        }
        setClipBitmap(picture);
    }
    clipSource = clipPicture->bitmap();
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    clipPicture->move(scrolled + kPasteOffset);
    clipMask->move(clipPicture->pos());
    page_->floatClipOverPage();
    makeClipMask();
    // First laid 1:1 at the page's visible corner; the sizing below moves it
    // to its offset and, unless "Drag" is ticked, takes this copy away again,
    // so only then is it laid at all.
    if (pastePanel->keepsTrail())
        clip::compose(pagePicture->bitmap(), scrolled - pagePicture->pos(), clipPicture->bitmap(), clipMask->bitmap(), QSize());
    applyClipSize();
    paintTools_.setClipFloating(true);
    pagePicture->update();
    return PasteOutcome::Pasted;
}

void PageArea::applyClipSize()
{
    clip::Corrections c{clipSizeCorrection, clipWidthCorrection, clipHeightCorrection};
    const QSize shown = clip::shownSize(clipPicture->bitmap().size(), c);
    clipSizeCorrection = c.size;
    clipWidthCorrection = c.width;
    clipHeightCorrection = c.height;
    shownClipWidth = shown.width();
    shownClipHeight = shown.height();
    clipMask->move(clipPicture->pos());
    clipResized = true;
    paintTools_.setClipFloating(true);
    recomposeClip();
}

void PageArea::recomposeClip()
{
    paintTools_.setClipFloating(true);
    QImage& page = pagePicture->bitmap();
    if (!pastePanel->keepsTrail())
        clip::restore(page, page_->undoPicture());
    clip::compose(page, clipPagePos(), clipPicture->bitmap(), clipMask->bitmap(),
                  clipResized ? QSize(shownClipWidth, shownClipHeight) : QSize());
    if (fadedPaste)
        reach_.fadeWorker->pasteFaded();
    if (textBlend)
        blendTextOnPage();
    page_->clipComposed();
    update();
    placeClipFrame();
}

// The text blend takes the page back to the snapshot and stamps the clip
// with the shade, one pixel left of and three above where the clip lies.
void PageArea::blendTextOnPage()
{
    QImage& page = pagePicture->bitmap();
    clip::restore(page, page_->undoPicture());
    backshadow(page, clipPagePos() + QPoint(-1, -3), clipPicture->bitmap(), blendTransparent, blendShade);
    page_->clipComposed();
}

void PageArea::bakeClipSize()
{
    if (!clipResized)
        return;
    setClipBitmap(clip::bakedSize(clipPicture->bitmap(), clipMask->bitmap().size(), QSize(shownClipWidth, shownClipHeight)));
    makeClipMask();
    clipSizeCorrection = clipWidthCorrection = clipHeightCorrection = 0;
    clipResized = false;
}

void PageArea::clipDragDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    const QPoint p = clipPagePos();
    // The frame's own edges do not count as inside.
    if (p.x() < x && x < p.x() + shownClipWidth && p.y() < y && y < p.y() + shownClipHeight) {
        dragX = x;
        dragY = y;
        pagePicture->setCursor(Qt::ClosedHandCursor);
        draggingClip = true;
        paintTools_.setClipFloating(true);
        return;
    }
    draggingClip = false;
    paintTools_.setClipFloating(false);
}

void PageArea::clipDragMove(Qt::KeyboardModifiers, int x, int y)
{
    if (draggingClip) {
        pagePicture->setCursor(Qt::ClosedHandCursor);
        QImage& page = pagePicture->bitmap();
        clip::restore(page, page_->undoPicture());
        moveClip(x - dragX, y - dragY);
        dragX = x;
        dragY = y;
        clip::compose(page, clipPagePos(), clipPicture->bitmap(), clipMask->bitmap(),
                      clipResized ? QSize(shownClipWidth, shownClipHeight) : QSize());
        page_->clipComposed();
    }
    emit mousePositionShown(QStringLiteral("%1:%2").arg(x).arg(y));
}

void PageArea::clipDragUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    update();
    pagePicture->update();
    draggingClip = false;
}

void PageArea::finishPaste()
{
    fadedPaste = false;
    paintTools_.setClipFloating(false);
    pastePanel->hide();
    emit colorPanelWanted();
    if (templatePasted)
        captureInsideTemplate();
}

void PageArea::restoreClipSize()
{
    clipSizeCorrection = clipWidthCorrection = clipHeightCorrection = 0;
    clipResized = false;
    // The frame and the drag's hit test follow the size the clip is shown at.
    shownClipWidth = clipPicture->bitmap().width();
    shownClipHeight = clipPicture->bitmap().height();
    recomposeClip();
}

void PageArea::halveClip()
{
    clipResized = true;
    clipWidthCorrection -= clipPicture->bitmap().width() / 4;
    clipHeightCorrection -= clipPicture->bitmap().height() / 4;
    applyClipSize();
}

void PageArea::doubleClip()
{
    clipResized = true;
    clipWidthCorrection += clipPicture->bitmap().width() / 4;
    clipHeightCorrection += clipPicture->bitmap().height() / 4;
    applyClipSize();
}

void PageArea::moveClipToOrigin()
{
    clipPicture->move(0, 0);
    clipMask->move(0, 0);
}

void PageArea::dropClipPictures()
{
    clipMask->clear();
    clipPicture->clear();
    morphSource = QImage();
}
