// The hand-over of the page to the print previewer.
#include "app/main_window.h"
#include "app/print_previewer.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

void MainWindow::showPrintPreview()
{
    // Long work may be running on the previewer's picture.
    if (platform::ui::isBusy())
        return;
    windows_.printPreviewer->handOver(pageArea_->pageView()->bitmap());
}
