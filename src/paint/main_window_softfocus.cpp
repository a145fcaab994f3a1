// The soft focus filters on the main window's page, with its progress bar.
#include "app/main_window.h"

#include <QProgressBar>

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
void softenPage(MainWindow* main, Filter filter)
{
    QImage scratch = main->ptbox1->bitmap().copy();
    main->bg1->setValue(1);
    main->bg1->show();
    filter(scratch);
    main->bg1->setValue(0);
    main->bg1->hide();
    main->ptbox1->setBitmap(scratch);
    main->pagemodified = true;
    main->ptbox1->update();
}

} // namespace

void MainWindow::doblend()
{
    softenPage(this, [this](QImage& page) {
        platform::ui::RowProgress up(page.height()), down(page.height());
        ::doblend(page, barHook(bg1, up, 1), barHook(bg1, down, -1));
    });
}

void MainWindow::doblend2()
{
    softenPage(this, [this](QImage& page) {
        platform::ui::RowProgress up(page.height());
        ::doblend2(page, barHook(bg1, up, 1));
    });
}
