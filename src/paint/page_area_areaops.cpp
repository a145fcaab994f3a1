// What the colour-replacer outline and the special captures do with the area
// they cut, and the colour replacement with the clipboard picture.
#include "paint/page_area.h"

#include <QProgressBar>

#include "app/windows.h"
#include "paint/areaops.h"
#include "paint/clip/clipcompose.h"
#include "paint/tools_window.h"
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
// capture, and all of minirepcolor. Only a real cut sets the undo snapshot.
void specialTail(PageArea* main, const QImage* pageBefore)
{
    if (main->polymorf) {
        QImage shape = main->clpmap1->bitmap();
        {
            platform::ui::ProgressStepper progress(main->progressBar(), shape.height());
            morph::morfintoshape(main->morfimage1, shape, [&progress](int y) { progress.row(y); });
        }
        platform::Canvas pen(shape);
        pen.setBrushStyle(platform::BrushStyle::Solid);
        pen.setBrushColor(platform::colors::white);
        pen.setPenMode(platform::PenMode::Copy);
        pen.floodFill(1, 1, pen.pixel(1, 1), platform::FillStyle::Surface);
        main->setClipBitmap(shape);
    }
    platform::writeClipboardBitmap(main->clpmap1->bitmap());
    if (main->polymorf) {
        main->polymorf = false;
        main->doapaste();
        return;
    }
    main->morfimage1 = main->clpmap1->bitmap();
    main->polyblend = false;
    polygonOptions->optionsPanel->show();
    polygonOptions->showStepsForOption();
    main->polymorf = true;
    polygonOptions->exec();
    if (main->polyblend)
        softenedges(false, 32);
    emit main->paintTabWanted();
    main->update();
    if (pageBefore)
        main->Image2->setBitmap(*pageBefore);
}

} // namespace

void PageArea::areaCutTail(const QImage& pageBefore)
{
    const QImage before = pageBefore;
    const int code = toolsWindow->toolcode;
    if (code == ReplacerPolygon) {
        docoreplace();
        clip::compose(ptbox1->bitmap(), cutorigin, clpmap1->bitmap(), QImage(), QSize());
        pagemodified = true;
        ptbox1->update();
        Image2->setBitmap(before);
        return;
    }
    if (isSpecialArea(code))
        specialTail(this, &before);
}

void PageArea::minirepcolor()
{
    specialTail(this, nullptr);
}

void PageArea::docoreplace()
{
    if ((toolsWindow->forecolor & 0xFFFFFF) == platform::colors::white) {
        platform::ui::messageBox(this, tr("Cannot replace with white using this tool."), tr("error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    QImage picture = clpmap1->bitmap();
    replaceColour(picture, toolsWindow->forecolor, toolsWindow->backcolor);
    setClipBitmap(picture);
}

void PageArea::clipreplace(platform::TColor colour)
{
    const platform::ClipboardBitmap read = platform::readClipboardBitmap();
    if (read.status != platform::ClipboardBitmap::Status::Ok) {
        platform::ui::messageBox(this, tr("Clipboard not available"), tr("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return;
    }
    setClipBitmap(read.bitmap);
    QImage page = ptbox1->bitmap().copy();
    {
        platform::ui::ProgressStepper progress(progressBar(), page.height(), 0);
        replaceWithPicture(page, colour, read.bitmap, [&progress](int y) { progress.row(y); });
    }
    ptbox1->setBitmap(page);
    pagemodified = true;
}

// Each clip pixel goes back onto the page pixel it was cut from.
void PageArea::lightenit(bool lighten, int steps)
{
    QImage page = platform::copiedBitmap(ptbox1->bitmap());
    {
        platform::ui::ProgressStepper progress(progressBar(), clpmap1->bitmap().height());
        shadeArea(page, clpmap1->bitmap(), cutorigin, lighten, steps, [&progress](int y) { progress.row(y); });
    }
    ptbox1->setBitmap(page);
    pagemodified = true;
}
