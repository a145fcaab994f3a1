#include "paint/pagecleanup.h"

#include "app/pbook1.h"
#include "app/windows.h"
#include "paint/cleanoffwhite.h"
#include "platform/imagecontrol.h"
#include "platform/ui/progressstepper.h"

void cleanoffwhite(int Level)
{
    QImage scratch = Pbook1->ptbox1->bitmap().copy();
    {
        platform::ui::ProgressStepper progress(Pbook1->bg1, scratch.height());
        cleanoffwhite(scratch, Level, [&progress](int y) { progress.row(y); });
    }
    Pbook1->ptbox1->setBitmap(scratch);
    Pbook1->pagemodified = true;
}
