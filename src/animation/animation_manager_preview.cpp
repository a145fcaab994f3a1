// The Animation Manager's timed preview: the marked entries shown one after
// another in the Preview window, one per timer tick.
#include "animation/animation_manager.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

#include "animation/animboxes.h"
#include "animation/framefile.h"
#include "animation/playlistops.h"
#include "animation/preview_window.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"
#include "platform/keeponscreen.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"

namespace {

// One start plays at most this many frame steps, so a forgotten preview
// does not run for ever.
constexpr int kMaxTicks = 600;

} // namespace

void AnimationManager::BitBtn10Click()
{
    BitBtn10->setEnabled(false);
    framecount = 0;
    StatusBar1->clearMessage();
    {
        const QSignalBlocker quiet(spanim);
        spanim->setValue(0);
    }
    spanimChange();
    if (chkmin->isChecked())
        showMinimized();
    if (ListBox1->count() == 0)
        return;

    previewWindow->move(1, 1);
    const LoadedFrame first = loadFrame(ListBox1->item(0)->text());
    if (first.ok()) {
        previewWindow->pictureView->setBitmap(first.bitmap);
        int width = first.bitmap.width(), height = first.bitmap.height();
        if (CheckBox1->isChecked() && width / 2 > 0 && height / 2 > 0) {
            width /= 2;
            height /= 2;
        }
        previewWindow->setClientSize(width, height);
    }
    // Beside this window, where it hides none of its controls.
    if (isVisible() && !isMinimized()) {
        const QScreen* screen = this->screen();
        if (const std::optional<QPoint> beside = platform::placeBeside(
                frameGeometry(), platform::expectedFrame(previewWindow).size(), screen->availableGeometry()))
            previewWindow->move(*beside);
    }
    previewWindow->show();
    stopanimation->setChecked(false);
    Timer1->start();
}

void AnimationManager::Timer1Timer()
{
    platform::ui::letRun();
    if (framecount > kMaxTicks) {
        BitBtn10->setEnabled(true);
        Timer1->stop();
        stopanimation->setChecked(true);
        platform::ui::letRun();
        return;
    }
    if (ListBox1->count() == 0) {
        BitBtn10->setEnabled(false);
        Timer1->stop();
        stopanimation->setChecked(true);
        return;
    }
    doshow2();
    platform::ui::letRun();
}

void AnimationManager::doshow2()
{
    ++framecount;
    if (ListBox1->count() == 0) {
        Timer1->stop();
        stopanimation->setChecked(true);
        return;
    }
    const int position = settledPlayPosition(marks(), spanim->value());
    spanim->setValue(position);

    // A note about a skipped frame stays up for the rest of the play (or
    // until the next note): a tick later it would be gone before it is read.
    if (stopanimation->isChecked()) {
        Timer1->stop();
        for (int i = 0; i < 500; ++i)
            platform::ui::letRun();
        return;
    }

    const QListWidgetItem* entry = ListBox1->item(position);
    if (entry->isSelected()) {
        // A list file is outside input: an entry that names no readable
        // picture is passed over with a note, and the preview goes on.
        const LoadedFrame frame =
            QFileInfo::exists(entry->text()) ? loadFrame(entry->text()) : LoadedFrame{{}, {}};
        if (frame.ok())
            previewWindow->pictureView->setBitmap(frame.bitmap);
        else
            StatusBar1->showMessage(QStringLiteral("File Not Found -") + entry->text());
    }
    spanim->setValue(position + 1 < ListBox1->count() ? position + 1 : 0);
    platform::ui::letRun();
}

void AnimationManager::BitBtn11Click()
{
    BitBtn10->setEnabled(true);
    stopanimation->setChecked(true);
    Timer1->stop();
    previewWindow->pictureView->setBitmap(Image3->bitmap());
}

void AnimationManager::Edit7Change()
{
    if (changingDelay_ || Edit7->text().isEmpty())
        return;
    changingDelay_ = true;
    const int value = clampedDelayBox(Edit7->text());
    SpinEdit4->setValue(value);
    const QString text = QString::number(value);
    if (Edit7->text() != text)
        Edit7->setText(text);
    Timer1->setInterval(SpinEdit4->value());
    changingDelay_ = false;
}

void AnimationManager::spanimChange()
{
    if (Timer1->isActive() || ListBox1->count() == 0)
        return;
    const int position = std::clamp(spanim->value(), 0, ListBox1->count() - 1);
    if (position != spanim->value()) {
        const QSignalBlocker quiet(spanim);
        spanim->setValue(position);
    }
    const QString path = ListBox1->item(position)->text();
    if (QFileInfo::exists(path))
        loadIntoSmallView(path);
}
