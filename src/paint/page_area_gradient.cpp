// The gradient tools on the page: area fills at a press, rectangles, frame
// and globe over a dragged rectangle, all with the gradient colour list.
#include "paint/page_area.h"

#include <QProgressBar>

#include "model/page.h"
#include "model/painttools.h"
#include "paint/pagetools.h"
#include "paint/tools/gradient.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

namespace {

// Paints with the gradient colour list, either over an area found from the pressed point or into a
// dragged rectangle. Area fills work on a copy behind a progress bar and replace the page in one
// undoable change; rectangles, frame and globe draw directly on the page and mark it changed
// afterwards.
void areaFill(PageArea* main, const QList<platform::TColor>& colours, bool horizontal, int x, int y)
{
    // A gradient needs two colours, so a shorter list returns before the bar is shown.
    if (colours.size() <= 1)
        return;
    main->progressBar()->setValue(0);
    main->progressBar()->show();
    // The callback lets the interface run during the fill, so the page must stay whole until the
    // copy is finished.
    QImage filled = main->pageView()->bitmap().copy();
    const bool changed = gradient::areaFill(filled, colours, horizontal, x, y, [main](int percent) {
        main->progressBar()->setValue(percent);
        platform::ui::letRun();
    });
    // A fill that changed nothing makes no page change and no undo step.
    if (changed)
        main->page().change(Page::Undo::Before, [&filled](QImage& page) { page = filled; });
    main->update();
    main->progressBar()->hide();
}

void finished(Page& page)
{
    page.change(Page::Undo::Keep);
}

} // namespace

void PageArea::horizontalGradientFill(int x, int y) { areaFill(this, paintTools_.gradientColours(), true, x, y); }

void PageArea::verticalGradientFill(int x, int y) { areaFill(this, paintTools_.gradientColours(), false, x, y); }

void PageArea::horizontalGradientRect(int x1, int y1, int x2, int y2)
{
    gradient::rectFill(pageTools->canvas, paintTools_.gradientColours(), true, x1, y1, x2, y2);
    finished(*page_);
}

void PageArea::verticalGradientRect(int x1, int y1, int x2, int y2)
{
    gradient::rectFill(pageTools->canvas, paintTools_.gradientColours(), false, x1, y1, x2, y2);
    finished(*page_);
}

void PageArea::gradientFrame(int x1, int y1, int x2, int y2)
{
    gradient::frameFill(pageTools->canvas, paintTools_.gradientColours(), paintTools_.backColour(), paintTools_.penWidth(), x1, y1, x2,
                        y2);
    finished(*page_);
}

void PageArea::gradientGlobe(int x1, int y1, int x2, int y2)
{
    gradient::globe(pagePicture->bitmap(), paintTools_.gradientColours(), x1, y1, x2, y2);
    finished(*page_);
}
