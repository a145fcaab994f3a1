// Rotate Clip: the clip's source picture turned by the panel's angle and pasted
// as a new floating clip; rotations never accumulate.
#include "paint/page_area.h"

#include "model/page.h"

#include <cmath>

#include "paint/clip/clipcompose.h"
#include "paint/clip/cliprotation.h"
#include "paint/paste_panel.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"

// Turns the clip by the panel's angle and pastes it over the page again. rotateClipToAngle reloads
// the clip from its source before it calls rotateClipPicture, so 30 degrees after 20 gives 30, not
// 50; rotateClipPicture alone turns whatever the clip already holds.
void PageArea::rotateClipPicture()
{
    const QImage& picture = clipPicture->bitmap();
    QImage turned;
    {
        platform::ui::ProgressStepper progress(progressBar(), clip::rotatedSide(picture.size()), 1);
        turned = clip::rotateclip(picture, pastePanel->rotationAngle(), [&progress](int y) { progress.row(y); });
    }
    setClipBitmap(turned);
    update();
}

void PageArea::rotateClipToAngle()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    // The page gets its undo picture back before the source is fetched, so a failed fetch returns
    // before the clip or clipRotated is set.
    clip::restore(pagePicture->bitmap(), page_->undoPicture());
    page_->clipComposed();
    QImage picture;
    if (!clipSourceOrError(picture))
        return;
    setClipBitmap(picture);
    rotateClipPicture();
    pasteClip(clipPicture->bitmap());
    clipRotated = true;
    pagePicture->update();
}
