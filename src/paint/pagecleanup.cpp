#include "paint/pagecleanup.h"

#include "app/main_frame.h"
#include "app/image_page.h"
#include "app/windows.h"
#include "model/page.h"
#include "paint/cleanoffwhite.h"
#include "paint/page_area.h"
#include "paint/pagefilters.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"

namespace {

// Runs filter on a copy of the page with the progress bar stepping through
// `rows` rows, then puts the copy back as the page.
template <typename Filter>
void onPageCopy(int rows, Filter filter)
{
    QImage scratch = platform::copiedBitmap(imagePage->picture());
    {
        platform::ui::ProgressStepper progress(pageArea->progressBar(), rows);
        filter(scratch, [&progress](int y) { progress.row(y); });
    }
    imagePage->page().change(Page::Undo::Keep, [&scratch](QImage& page) { page = scratch; });
}

} // namespace

void cleanoffwhite(int Level)
{
    // Cleaned while copied: one pass over the page instead of two.
    QImage cleaned;
    {
        platform::ui::ProgressStepper progress(pageArea->progressBar(), imagePage->picture().height());
        cleaned = cleanedCopy(imagePage->picture(), Level, [&progress](int y) { progress.row(y); });
    }
    imagePage->page().change(Page::Undo::Keep, [&cleaned](QImage& page) { page = cleaned; });
}

void softenedges(bool OnPage, int Strength)
{
    const QSize area = pageArea->clipView()->bitmap().size();
    const QPoint at(pageArea->blendAreaLeft, pageArea->blendAreaTop);
    onPageCopy(OnPage ? imagePage->picture().height() : area.height(),
               [&](QImage& page, const RowHook& atRow) {
                   softenedges(page, Strength, OnPage ? nullptr : &at, area, atRow);
               });
    platform::ui::letRun();
}

void darklight(bool Lighten)
{
    onPageCopy(imagePage->picture().height(),
               [Lighten](QImage& page, const RowHook& atRow) { darklight(page, Lighten, atRow); });
}
