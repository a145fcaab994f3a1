// Rotate Clip: the clip's source picture turned by the panel's angle and pasted
// as a new floating clip; rotations never accumulate.
#include "app/main_window.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <QSignalBlocker>
#include <QSpinBox>

#include "paint/clip/clipcompose.h"
#include "paint/clip/cliprotation.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"

// Turns the floating clip by the panel's angle in two layers. Edit6Change keeps the typed angle in
// step with pasterotedit1, SpeedButton18Click fetches an unturned source picture into clpmap1, and
// rotateclip turns what clpmap1 holds at that moment. The order matters: the page is put back from
// Image2 and the source fetched again before turning, so a second press starts from neither the
// pasted nor the turned picture.
void MainWindow::rotateclip()
{
    const QImage& picture = clpmap1->bitmap();
    QImage turned;
    {
        platform::ui::ProgressStepper progress(progressBar, clip::rotatedSide(picture.size()), 1);
        turned = clip::rotateclip(picture, pasterotedit1->value(), [&progress](int y) { progress.row(y); });
    }
    setClipBitmap(turned);
    update();
}

void MainWindow::SpeedButton18Click()
{
    if (platform::ui::isBusy())
        return;
    // Held until the method returns, also on the early return below, so a press arriving during
    // the turn ends at the check above.
    const platform::ui::BusyGuard busy;
    clip::restore(ptbox1->bitmap(), Image2->bitmap());
    ptbox1->update();
    QImage picture;
    if (!clipSourceOrError(picture))
        return;
    setClipBitmap(picture);
    rotateclip();
    pasteClip(clpmap1->bitmap());
    cliprotated = true;
    ptbox1->update();
}

void MainWindow::Edit6Change()
{
    const QString text = Edit6->text();
    if (text.isEmpty())
        return;
    int value = 0;
    QString normalised;
    readTypedNumber(text, value, normalised);
    value = std::clamp(value, 0, 360);
    pasterotedit1->setValue(value);
    const QString shown = QString::number(value);
    if (Edit6->text() != shown) {
        // Keeps setText from emitting textChanged and running this again when 400 is rewritten as
        // 360.
        const QSignalBlocker quiet(Edit6);
        Edit6->setText(shown);
    }
}
