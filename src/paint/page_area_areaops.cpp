// What the colour-replacer outline and the special captures do with the area
// they cut, and the colour replacement with the clipboard picture.
#include "paint/page_area.h"

#include <QProgressBar>

#include "model/page.h"
#include "paint/areaops.h"
#include "paint/clip/clipcompose.h"
#include "model/painttools.h"
#include "paint/morph.h"
#include "paint/polygon_options_window.h"
#include "paint/pagecleanup.h"
#include "paint/tools/toolcodes.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/canvas.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/progressstepper.h"

using namespace toolcodes;

namespace {

bool isSpecialArea(int code)
{
    return code == SpecialCircle || code == SpecialArea || code == SpecialRectangle;
}

// The morph, the clipboard and the paste or the options: the end of a special
// capture, and all of finishSpecialCapture. Only a real cut sets the undo
// snapshot: Undo takes back all the options did to the page after it.
void specialTail(PageArea* main, PolygonOptionsWindow& options, bool cut)
{
    if (cut)
        main->page().change(Page::Undo::Before);
    // In morph mode the clip holds the target shape, and morphSource the area an earlier run of
    // this function stored. The morph works on a separate image, which becomes the clip only when
    // the fill is done.
    if (main->morphMode) {
        QImage shape = main->clipView()->bitmap();
        {
            platform::ui::ProgressStepper progress(main->progressBar(), shape.height());
            morph::morphIntoShape(main->morphSource, shape, [&progress](int y) { progress.row(y); });
        }
        platform::Canvas pen(shape);
        pen.setBrushStyle(platform::BrushStyle::Solid);
        pen.setBrushColor(platform::colors::white);
        pen.setPenMode(platform::PenMode::Copy);
        // Whitens the connected area that has the colour found at (1, 1), so the corner's own
        // colour decides what counts as background.
        pen.floodFill(1, 1, pen.pixel(1, 1), platform::FillStyle::Surface);
        main->setClipBitmap(shape);
    }
    platform::writeClipboardBitmap(main->clipView()->bitmap());
    if (main->morphMode) {
        // Cleared before the paste, so the paste runs outside morph mode and the next special
        // capture stores a new area and offers the options again.
        main->morphMode = false;
        main->pasteFloatingClip();
        return;
    }
    main->morphSource = main->clipView()->bitmap();
    // Reset before the options open, so that the test after exec sees only a choice made during
    // this run.
    main->softenCutEdges = false;
    options.showOptions();
    options.showStepsForOption();
    // Set before the dialog runs, so that code called from it already finds the mode on and may
    // clear it. If it is still set afterwards, the next special capture supplies the shape for the
    // area stored above.
    main->morphMode = true;
    options.exec();
    if (main->softenCutEdges) {
        // The cut area in page coordinates: a clip of 100 by 50 cut at (40, 30) covers columns 40
        // to 139 and rows 30 to 79.
        const QRect cut(QPoint(main->blendAreaLeft, main->blendAreaTop), main->clipView()->bitmap().size());
        softenPageEdges(*main, main->progressBar(), 32, &cut);
    }
    main->bringPaintTabForward();
    main->update();
}

} // namespace

// The current tool decides: the replacer outline recolours the clip and lays it back on the page,
// the three special areas go on to specialTail, and other tools leave page and clip alone.
void PageArea::areaCutTail()
{
    const int code = paintTools_.tool();
    if (code == ReplacerPolygon) {
        replaceClipColour();
        // Follows replaceClipColour because it composes the clip as that left it, at the point it
        // was cut from. If white was refused, the clip goes back unchanged.
        page_->change(Page::Undo::Before, [this](QImage& page) {
            clip::compose(page, cutOrigin, clipPicture->bitmap(), QImage(), QSize());
        });
        return;
    }
    if (isSpecialArea(code))
        specialTail(this, *reach_.polygonOptions, true);
}

void PageArea::finishSpecialCapture()
{
    specialTail(this, *reach_.polygonOptions, false);
}

void PageArea::replaceClipColour()
{
    // Only the low three bytes, the colour itself, are compared; a flag in the top byte would
    // otherwise hide a white.
    if ((paintTools_.foreColour() & 0xFFFFFF) == platform::colors::white) {
        platform::ui::messageBox(this, tr("Cannot replace with white using this tool."), tr("error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    QImage picture = clipPicture->bitmap();
    replaceColour(picture, paintTools_.foreColour(), paintTools_.backColour());
    setClipBitmap(picture);
}

void PageArea::replaceColourWithClipboard(platform::TColor colour)
{
    const platform::ClipboardBitmap read = platform::readClipboardBitmap();
    // Checked before anything is touched, so a failed read leaves both clip and page as they were.
    if (read.status != platform::ClipboardBitmap::Status::Ok) {
        platform::ui::messageBox(this, tr("Clipboard not available"), tr("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return;
    }
    setClipBitmap(read.bitmap);
    // The replacement works on a deep copy. The page on show stays whole while the rows are
    // processed and takes the finished picture in a single change.
    QImage page = pagePicture->bitmap().copy();
    {
        platform::ui::ProgressStepper progress(progressBar(), page.height(), 0);
        replaceWithPicture(page, colour, read.bitmap, [&progress](int y) { progress.row(y); });
    }
    // The lambda holds the local image by reference, so it may only run while this call lasts.
    page_->change(Page::Undo::Keep, [&page](QImage& picture) { picture = page; });
}

// Each clip pixel goes back onto the page pixel it was cut from.
void PageArea::shadeCutArea(bool lighten, int steps)
{
    QImage page = platform::copiedBitmap(pagePicture->bitmap());
    {
        platform::ui::ProgressStepper progress(progressBar(), clipPicture->bitmap().height());
        // cutOrigin ties the two pictures together: with (20, 10), clip pixel (3, 4) belongs to
        // page pixel (23, 14). Progress is counted in clip rows, unlike the clipboard replacement,
        // which goes through the whole page.
        shadeArea(page, clipPicture->bitmap(), cutOrigin, lighten, steps, [&progress](int y) { progress.row(y); });
    }
    page_->change(Page::Undo::Keep, [&page](QImage& picture) { picture = page; });
}
