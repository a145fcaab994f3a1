// The gradient tools on the page: area fills at a press, rectangles, frame
// and globe over a dragged rectangle, all with the gradient colour list.
#include "app/main_window.h"

#include <QProgressBar>

#include "app/windows.h"
#include "paint/tools_window.h"
#include "paint/pagetools.h"
#include "paint/tools/gradient.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

namespace {

// Fills from the pressed point and shows progress on the way. With fewer than two colours there is
// no gradient, and it returns before touching Image2, the progress bar or the page.
void areaFill(bool horizontal, int x, int y)
{
    const QList<platform::TColor> colours = toolsWindow->gradientColours();
    if (colours.size() <= 1)
        return;
    MainWindow* main = mainWindow;
    main->progressBar->setValue(0);
    main->progressBar->show();
    // The page is copied before the fill paints into it, so Image2 holds the state from just
    // before the press.
    main->Image2->setBitmap(main->ptbox1->bitmap());
    const bool changed = gradient::areaFill(main->ptbox1->bitmap(), colours, horizontal, x, y, [main](int percent) {
        main->progressBar->setValue(percent);
        platform::ui::letRun();
    });
    // The flag is set but not cleared, so a fill that changed nothing leaves earlier unsaved
    // changes marked.
    if (changed)
        main->pagemodified = true;
    main->ptbox1->update();
    main->update();
    main->progressBar->hide();
}

// Shared ending of the dragged shapes. It marks the page as modified without checking whether a
// pixel changed, unlike areaFill.
void finished()
{
    mainWindow->pagemodified = true;
    mainWindow->ptbox1->update();
}

} // namespace

void MainWindow::Hdogradfill(int x, int y) { areaFill(true, x, y); }

void MainWindow::Vdogradfill(int x, int y) { areaFill(false, x, y); }

// Takes no copy of the page into Image2, nor do the other dragged shapes below; a caller that
// needs one has to take it first.
void MainWindow::Hdogradboxfill(int x1, int y1, int x2, int y2)
{
    gradient::rectFill(pagetools->canvas, toolsWindow->gradientColours(), true, x1, y1, x2, y2);
    finished();
}

void MainWindow::Vdogradboxfill(int x1, int y1, int x2, int y2)
{
    gradient::rectFill(pagetools->canvas, toolsWindow->gradientColours(), false, x1, y1, x2, y2);
    finished();
}

void MainWindow::Hdogradrectfill(int x1, int y1, int x2, int y2)
{
    // The frame also depends on the current background colour and pen width, both read at the
    // moment of the call.
    gradient::frameFill(pagetools->canvas, toolsWindow->gradientColours(), toolsWindow->backcolor, toolsWindow->penwidth, x1, y1, x2,
                        y2);
    finished();
}

void MainWindow::globe(int x1, int y1, int x2, int y2)
{
    // Works on the page's bitmap directly, where the rectangles and the frame go through the
    // canvas.
    gradient::globe(ptbox1->bitmap(), toolsWindow->gradientColours(), x1, y1, x2, y2);
    finished();
}
