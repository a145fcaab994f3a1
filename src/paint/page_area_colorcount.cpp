// The colour count of a captured rectangle, shown in the Selected Colors
// window.
#include "paint/page_area.h"

#include <QGuiApplication>
#include <QSpinBox>

#include "paint/colormap.h"
#include "paint/selected_colors_window.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"
#include "platform/ui/waitcursor.h"

namespace {

// Plots the clip's colours into a map of fixed size, counts the points in that map and hands both
// to the window. The count is read from the map, so the plot must be complete first.
constexpr QSize kCountMap(1024, 768);

} // namespace

void PageArea::countClipColours()
{
    SelectedColorsWindow* window = reach_.selectedColors;
    // The window's map stays blank while the count runs.
    window->setMap(platform::makeBitmap(kCountMap.width(), kCountMap.height()));
    QImage map = platform::makeBitmap(kCountMap.width(), kCountMap.height());
    int count = 0;
    {
        platform::ui::ProgressStepper progress(progressBar(), kCountMap.height());
        repaint();
        // Fifty turns let the blank map and the page paint before the plot, which reports no
        // progress.
        for (int i = 0; i < 50; ++i)
            platform::ui::letRun();
        plotColorMap(map, clipPicture->bitmap());
        count = countColorPoints(map, [&progress](int y) { progress.row(y); });
    }
    window->setMap(map);
    window->showCount(count);
    // The captured pixels are dropped here for a 2 x 2 bitmap, so this has to follow the plot.
    clipPicture->resize(pagePicture->bitmap().size());
    clipPicture->setBitmap(platform::makeBitmap(2, 2));
    platform::ui::normalCursor();
}
