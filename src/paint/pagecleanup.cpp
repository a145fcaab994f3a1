#include "paint/pagecleanup.h"

#include "app/pbook1.h"
#include "app/windows.h"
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
void onPageCopy(int rows, Filter filter)
{
    QImage scratch = platform::copiedBitmap(Pbook1->ptbox1->bitmap());
    {
        platform::ui::ProgressStepper progress(Pbook1->bg1, rows);
        filter(scratch, [&progress](int y) { progress.row(y); });
    }
    Pbook1->ptbox1->setBitmap(scratch);
    Pbook1->pagemodified = true;
}

} // namespace

void cleanoffwhite(int Level)
{
    // Cleaned while copied: one pass over the page instead of two.
    QImage cleaned;
    {
        platform::ui::ProgressStepper progress(Pbook1->bg1, Pbook1->ptbox1->bitmap().height());
        cleaned = cleanedCopy(Pbook1->ptbox1->bitmap(), Level, [&progress](int y) { progress.row(y); });
    }
    Pbook1->ptbox1->setBitmap(cleaned);
    Pbook1->pagemodified = true;
}

void softenedges(bool OnPage, int Strength)
{
    TPbook1* main = Pbook1;
    const QSize area = main->clpmap1->bitmap().size();
    const QPoint at(main->blendleft, main->blendtop);
    onPageCopy(OnPage ? main->ptbox1->bitmap().height() : area.height(),
               [&](QImage& page, const RowHook& atRow) {
                   softenedges(page, Strength, OnPage ? nullptr : &at, area, atRow);
               });
    platform::ui::letRun();
}

void darklight(bool Lighten)
{
    onPageCopy(Pbook1->ptbox1->bitmap().height(),
               [Lighten](QImage& page, const RowHook& atRow) { darklight(page, Lighten, atRow); });
}
