// The floating clip's effects: imprints, drop shadow, 3D text, mirror and
// emboss. They draw into the page around or under the clip and leave it
// floating; the next recomposition from the snapshot takes them away again.
#include "paint/page_area.h"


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
    main->polymorf = false;
}

// An imprint of the clip where it lies; the interface runs now and then
// between rows (at most a hundred times), not at every row.
void imprintonit(PageArea* main, bool fine, bool light)
{
    const QImage& shape = main->clpmap1->bitmap();
    platform::ui::RowProgress steps(shape.height());
    clip::imprint(main->ptbox1->bitmap(), main->clipPagePos(), shape, fine ? 12 : 48, light, [&steps](int y) {
        if (steps.passes(y))
            platform::ui::letRun();
    });
    main->pagemodified = true;
    main->ptbox1->update();
}

} // namespace

void PageArea::imprintButton(bool light)
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    updateclipsize();
    clip::restore(ptbox1->bitmap(), Image2->bitmap());
    resetOutline(this);
    platform::ui::letRun();
    sizepaste();
    imprintonit(this, false, light);
}

void PageArea::shadowit()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    const QPoint at = clipPagePos();
    updateclipsize();
    QImage& page = ptbox1->bitmap();
    clip::restore(page, Image2->bitmap());
    sizepaste();
    resetOutline(this);
    platform::ui::letRun();
    const QImage shape = clpmap1->bitmap();
    clip::dropShadowPasses(page, at, shape);
    clip::compose(page, at, shape, mask1->bitmap(), QSize(clipwidth, clipheight));
    pagemodified = true;
    ptbox1->update();
}

void PageArea::backshadowit(bool neighbours)
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    updateclipsize();
    QImage& page = ptbox1->bitmap();
    clip::restore(page, Image2->bitmap());
    sizepaste();
    resetOutline(this);
    platform::ui::letRun();
    const QPoint at = clipPagePos();
    const QPoint left = clip::text3DPasses(page, at, clpmap1->bitmap(), neighbours);
    moveClip(left.x() - at.x(), left.y() - at.y());
    backshadow(page, left + QPoint(-1, -3), clpmap1->bitmap(), blendtransparent, blendshade);
    pagemodified = true;
    ptbox1->update();
}

// The clip's source picture mirrored; the mirrored picture becomes the
// source, so a second Mirror turns it back.
void PageArea::mirrorClip()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    clip::restore(ptbox1->bitmap(), Image2->bitmap());
    ptbox1->update();
    QImage picture;
    if (!clipSourceOrError(picture) || picture.height() < 1)
        return;
    QImage turned;
    {
        platform::ui::ProgressStepper progress(progressBar(), picture.height(), 0);
        turned = clip::mirrored(picture, [&progress](int y) { progress.row(y); });
    }
    pasteClip(turned);
    clipsource = turned;
}

void PageArea::embossClip()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    const bool keptFade = fadepaste, keptBlend = textblend;
    fadepaste = textblend = false;
    const QImage before = Image2->bitmap();
    updateclipsize();
    clip::restore(ptbox1->bitmap(), Image2->bitmap());
    resetOutline(this);
    platform::ui::letRun();
    const int keptSize = clipsizeadd, keptWidth = clipwidadd, keptHeight = cliphitadd;
    sizepaste();
    imprintonit(this, false, false);
    const QPoint keptOffset = clpmap1->pos();
    const QPoint keptFrame = Shape1->pos();
    // The clip's source again, over the darkened page as the new snapshot.
    if (clipsource.isNull())
        paste_it();
    else
        pasteClip(clipsource);
    clipsizeadd = keptSize;
    clipwidadd = keptWidth;
    cliphitadd = keptHeight;
    updateclipsize();
    sizepaste();
    clpmap1->move(keptOffset - QPoint(1, 1));
    mask1->move(clpmap1->pos());
    clip::restore(ptbox1->bitmap(), Image2->bitmap());
    resetOutline(this);
    if (cliprotated)
        rotateclip();
    platform::ui::letRun();
    imprintonit(this, false, true);
    Shape1->move(keptFrame);
    Image2->setBitmap(before);
    ptbox1->update();
    fadepaste = keptFade;
    textblend = keptBlend;
}
