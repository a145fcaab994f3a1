// The hand-over of the page to the print previewer.
#include "app/pbook1.h"
#include "app/prinfrm.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

void TPbook1::doprint()
{
    // Long work may be running on the previewer's picture.
    if (platform::ui::isBusy())
        return;
    Prinfrm->handOver(ptbox1->bitmap());
}
