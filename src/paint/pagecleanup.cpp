/*
 * Runs each filter on a bitmap apart from the page's own and hands the result over through a
 * single Page::change with Undo::Keep. onPageCopy holds the steps shared by softening and
 * lightening and takes the filter as a callable; the off-white cleaning goes without it, since
 * cleanedCopy makes the copy itself. The ProgressStepper sits in an inner block, so it is gone
 * before the page changes.
 */
#include "paint/pagecleanup.h"

#include <QRect>

#include "app/image_page.h"
#include "model/page.h"
#include "paint/cleanoffwhite.h"
#include "paint/pagefilters.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"

namespace {

// Runs filter on a copy of the page with the progress bar stepping through
// `rows` rows, then puts the copy back as the page.
template <typename Filter>
void onPageCopy(ImagePage& page, QProgressBar* progressBar, int rows, Filter filter)
{
    QImage scratch = platform::copiedBitmap(page.picture());
    {
        platform::ui::ProgressStepper progress(progressBar, rows);
        filter(scratch, [&progress](int y) { progress.row(y); });
    }
    // Assigns into the existing QImage object instead of replacing it; the pixels are shared by
    // the assignment, not copied.
    page.page().change(Page::Undo::Keep, [&scratch](QImage& picture) { picture = scratch; });
}

} // namespace

void cleanUpPageOffWhite(ImagePage& page, QProgressBar* progressBar, int level)
{
    // Cleaned while copied: one pass over the page instead of two.
    QImage cleaned;
    {
        platform::ui::ProgressStepper progress(progressBar, page.picture().height());
        cleaned = cleanedCopy(page.picture(), level, [&progress](int y) { progress.row(y); });
    }
    page.page().change(Page::Undo::Keep, [&cleaned](QImage& picture) { picture = cleaned; });
}

void softenPageEdges(ImagePage& page, QProgressBar* progressBar, int strength, const QRect* area)
{
    // With no area, softenEdges gets a null origin and the bar counts every page row; with one,
    // the bar counts just the rows of the area's height.
    const QPoint at = area ? area->topLeft() : QPoint();
    const QSize size = area ? area->size() : QSize();
    onPageCopy(page, progressBar, area ? size.height() : page.picture().height(),
               [&](QImage& picture, const RowHook& atRow) {
                   softenEdges(picture, strength, area ? &at : nullptr, size, atRow);
               });
    platform::ui::letRun();
}

void lightenOrDarkenPage(ImagePage& page, QProgressBar* progressBar, bool lighten)
{
    onPageCopy(page, progressBar, page.picture().height(),
               [lighten](QImage& picture, const RowHook& atRow) { lightenOrDarken(picture, lighten, atRow); });
}
