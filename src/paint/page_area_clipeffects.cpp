// The floating clip's effects: imprints, drop shadow, 3D text, mirror and
// emboss. They draw into the page around or under the clip and leave it
// floating; the next recomposition from the snapshot takes them away again.
#include "paint/page_area.h"

#include "model/page.h"


#include "paint/clip/clipcompose.h"
#include "paint/clip/clipeffects.h"
#include "paint/clipframe.h"
#include "paint/colorfilters.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"
#include "platform/ui/rowprogress.h"

namespace {

void resetOutline(PageArea* main)
{
    main->outlineRestart();
    main->morphMode = false;
}

// An imprint of the clip where it lies; the interface runs now and then
// between rows (at most a hundred times), not at every row.
void imprintonit(PageArea* main, bool fine, bool light)
{
    const QImage& shape = main->clipView()->bitmap();
    platform::ui::RowProgress steps(shape.height());
    clip::imprint(main->pageView()->bitmap(), main->clipPagePos(), shape, fine ? 12 : 48, light, [&steps](int y) {
        if (steps.passes(y))
            platform::ui::letRun();
    });
    main->page().clipComposed();
}

} // namespace

void PageArea::imprintClip(bool light)
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    applyClipSize();
    clip::restore(pagePicture->bitmap(), page_->undoPicture());
    resetOutline(this);
    platform::ui::letRun();
    bakeClipSize();
    imprintonit(this, false, light);
}

void PageArea::dropShadowClip()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    const QPoint at = clipPagePos();
    applyClipSize();
    QImage& page = pagePicture->bitmap();
    clip::restore(page, page_->undoPicture());
    bakeClipSize();
    resetOutline(this);
    platform::ui::letRun();
    const QImage shape = clipPicture->bitmap();
    clip::dropShadowPasses(page, at, shape);
    clip::compose(page, at, shape, clipMask->bitmap(), QSize(shownClipWidth, shownClipHeight));
    page_->clipComposed();
}

void PageArea::text3DClip(bool neighbours)
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    applyClipSize();
    QImage& page = pagePicture->bitmap();
    clip::restore(page, page_->undoPicture());
    bakeClipSize();
    resetOutline(this);
    platform::ui::letRun();
    const QPoint at = clipPagePos();
    const QPoint left = clip::text3DPasses(page, at, clipPicture->bitmap(), neighbours);
    moveClip(left.x() - at.x(), left.y() - at.y());
    backshadow(page, left + QPoint(-1, -3), clipPicture->bitmap(), blendTransparent, blendShade);
    page_->clipComposed();
}

// The clip's source picture mirrored; the mirrored picture becomes the
// source, so a second Mirror turns it back.
void PageArea::mirrorClip()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    clip::restore(pagePicture->bitmap(), page_->undoPicture());
    page_->clipComposed();
    QImage picture;
    if (!clipSourceOrError(picture) || picture.height() < 1)
        return;
    QImage turned;
    {
        platform::ui::ProgressStepper progress(progressBar(), picture.height(), 0);
        turned = clip::mirrored(picture, [&progress](int y) { progress.row(y); });
    }
    pasteClip(turned);
    clipSource = turned;
}

void PageArea::embossClip()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    const bool keptFade = fadedPaste, keptBlend = textBlend;
    fadedPaste = textBlend = false;
    const QImage before = page_->undoPicture();
    applyClipSize();
    clip::restore(pagePicture->bitmap(), page_->undoPicture());
    resetOutline(this);
    platform::ui::letRun();
    const int keptSize = clipSizeCorrection, keptWidth = clipWidthCorrection, keptHeight = clipHeightCorrection;
    bakeClipSize();
    imprintonit(this, false, false);
    const QPoint keptOffset = clipPicture->pos();
    const QPoint keptFrame = clipFrame->pos();
    // The clip's source again, over the darkened page as the new snapshot.
    if (clipSource.isNull())
        floatClip();
    else
        pasteClip(clipSource);
    clipSizeCorrection = keptSize;
    clipWidthCorrection = keptWidth;
    clipHeightCorrection = keptHeight;
    applyClipSize();
    bakeClipSize();
    clipPicture->move(keptOffset - QPoint(1, 1));
    clipMask->move(clipPicture->pos());
    clip::restore(pagePicture->bitmap(), page_->undoPicture());
    resetOutline(this);
    if (clipRotated)
        rotateClipPicture();
    platform::ui::letRun();
    imprintonit(this, false, true);
    clipFrame->move(keptFrame);
    page_->setPageUnderClip(before);
    page_->clipComposed();
    fadedPaste = keptFade;
    textBlend = keptBlend;
}
