// The soft focus filters on the page, with the status bar's progress bar.
#include "paint/page_area.h"

#include <QProgressBar>

#include "model/page.h"
#include "paint/softfocus.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/rowprogress.h"

namespace {

// One step of the bar (up or down) per hundredth of the rows, the interface
// let run at each step.
RowHook barHook(QProgressBar* bar, platform::ui::RowProgress& steps, int direction)
{
    return [bar, &steps, direction](int y) {
        if (!steps.passes(y))
            return;
        bar->setValue(qBound(bar->minimum(), bar->value() + direction, bar->maximum()));
        platform::ui::letRun();
    };
}

template <typename Filter>
void softenPage(PageArea* main, Filter filter)
{
    QImage scratch = main->pageView()->bitmap().copy();
    main->progressBar()->setValue(1);
    main->progressBar()->show();
    filter(scratch);
    main->progressBar()->setValue(0);
    main->progressBar()->hide();
    main->page().change(Page::Undo::Keep, [&scratch](QImage& page) { page = scratch; });
}

} // namespace

void PageArea::heavySoftFocus()
{
    softenPage(this, [this](QImage& page) {
        platform::ui::RowProgress up(page.height()), down(page.height());
        ::heavySoftFocus(page, barHook(progressBar(), up, 1), barHook(progressBar(), down, -1));
    });
}

void PageArea::lightSoftFocus()
{
    softenPage(this, [this](QImage& page) {
        platform::ui::RowProgress up(page.height());
        ::lightSoftFocus(page, barHook(progressBar(), up, 1));
    });
}
