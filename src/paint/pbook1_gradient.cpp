// The gradient tools on the page: area fills at a press, rectangles, frame
// and globe over a dragged rectangle, all with the gradient colour list.
#include "app/pbook1.h"

#include <QProgressBar>

#include "app/windows.h"
#include "paint/form3.h"
#include "paint/pagetools.h"
#include "paint/tools/gradient.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

namespace {

// Shared by both directions of the press fill. The fill reports its percentage through the
// callback, which moves the progress bar.
void areaFill(bool horizontal, int x, int y)
{
    const QList<platform::TColor> colours = Form3->gradientColours();
    // A gradient needs at least two colours. With none or one the press ends here, before the
    // progress bar shows or Image2 is overwritten.
    if (colours.size() <= 1)
        return;
    TPbook1* main = Pbook1;
    main->bg1->setValue(0);
    main->bg1->show();
    // Image2 has to take the page before the next statement fills it; afterwards the unfilled
    // picture would no longer be in ptbox1.
    main->Image2->setBitmap(main->ptbox1->bitmap());
    const bool changed = gradient::areaFill(main->ptbox1->bitmap(), colours, horizontal, x, y, [main](int percent) {
        main->bg1->setValue(percent);
        platform::ui::letRun();
    });
    // Only a fill that reports a change marks the page as modified, unlike finished(), which marks
    // it unconditionally.
    if (changed)
        main->pagemodified = true;
    main->ptbox1->update();
    main->update();
    main->bg1->hide();
}

void finished()
{
    Pbook1->pagemodified = true;
    Pbook1->ptbox1->update();
}

} // namespace

void TPbook1::Hdogradfill(int x, int y) { areaFill(true, x, y); }

void TPbook1::Vdogradfill(int x, int y) { areaFill(false, x, y); }

void TPbook1::Hdogradboxfill(int x1, int y1, int x2, int y2)
{
    gradient::rectFill(pagetools->canvas, Form3->gradientColours(), true, x1, y1, x2, y2);
    finished();
}

void TPbook1::Vdogradboxfill(int x1, int y1, int x2, int y2)
{
    gradient::rectFill(pagetools->canvas, Form3->gradientColours(), false, x1, y1, x2, y2);
    finished();
}

void TPbook1::Hdogradrectfill(int x1, int y1, int x2, int y2)
{
    // Unlike the two box fills, the frame also depends on the Tools window's back colour and pen
    // width.
    gradient::frameFill(pagetools->canvas, Form3->gradientColours(), Form3->backcolor, Form3->penwidth, x1, y1, x2,
                        y2);
    finished();
}

void TPbook1::globe(int x1, int y1, int x2, int y2)
{
    gradient::globe(ptbox1->bitmap(), Form3->gradientColours(), x1, y1, x2, y2);
    finished();
}
