// The gradient tools on the page: area fills at a press, rectangles, frame
// and globe over a dragged rectangle, all with the gradient colour list.
#include "paint/page_area.h"

#include <QProgressBar>

#include "app/windows.h"
#include "paint/tools_window.h"
#include "paint/pagetools.h"
#include "paint/tools/gradient.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

namespace {

void areaFill(bool horizontal, int x, int y)
{
    const QList<platform::TColor> colours = toolsWindow->gradientColours();
    if (colours.size() <= 1)
        return;
    PageArea* main = pageArea;
    main->progressBar()->setValue(0);
    main->progressBar()->show();
    main->Image2->setBitmap(main->ptbox1->bitmap());
    const bool changed = gradient::areaFill(main->ptbox1->bitmap(), colours, horizontal, x, y, [main](int percent) {
        main->progressBar()->setValue(percent);
        platform::ui::letRun();
    });
    if (changed)
        main->pagemodified = true;
    main->ptbox1->update();
    main->update();
    main->progressBar()->hide();
}

void finished()
{
    pageArea->pagemodified = true;
    pageArea->ptbox1->update();
}

} // namespace

void PageArea::Hdogradfill(int x, int y) { areaFill(true, x, y); }

void PageArea::Vdogradfill(int x, int y) { areaFill(false, x, y); }

void PageArea::Hdogradboxfill(int x1, int y1, int x2, int y2)
{
    gradient::rectFill(pagetools->canvas, toolsWindow->gradientColours(), true, x1, y1, x2, y2);
    finished();
}

void PageArea::Vdogradboxfill(int x1, int y1, int x2, int y2)
{
    gradient::rectFill(pagetools->canvas, toolsWindow->gradientColours(), false, x1, y1, x2, y2);
    finished();
}

void PageArea::Hdogradrectfill(int x1, int y1, int x2, int y2)
{
    gradient::frameFill(pagetools->canvas, toolsWindow->gradientColours(), toolsWindow->backcolor, toolsWindow->penwidth, x1, y1, x2,
                        y2);
    finished();
}

void PageArea::globe(int x1, int y1, int x2, int y2)
{
    gradient::globe(ptbox1->bitmap(), toolsWindow->gradientColours(), x1, y1, x2, y2);
    finished();
}
