// The Zoom tab's corner buttons: the corner typed in its X and Y boxes goes
// into the Capture Box window, which is then shown.
#include "app/pbook1.h"

#include <QSpinBox>

#include "app/windows.h"
#include "paint/cappos1.h"

void TPbook1::Button6Click()
{
    cappos1->spleft->setValue(spinedit1->value());
    cappos1->sptop->setValue(SpinEdit2->value());
    cappos1->show();
}

void TPbook1::Button7Click()
{
    // The typed pixel is the last one inside the box.
    cappos1->spwid->setValue(spinedit1->value() - cappos1->spleft->value() + 1);
    cappos1->sphit->setValue(SpinEdit2->value() - cappos1->sptop->value() + 1);
    cappos1->show();
}
