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
#include "platform/imagecontrol.h"
#include "platform/keeponscreen.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/localfiles.h"

namespace {

// One start plays at most this many frame steps, so a forgotten preview
// does not run for ever.
constexpr int kMaxTicks = 600;

} // namespace

void AnimationManager::startPreview()
{
    previewButton->setEnabled(false);
    previewTicks = 0;
    statusBar->clearMessage();
    {
        const QSignalBlocker quiet(playPositionSpin);
        playPositionSpin->setValue(0);
    }
    playPositionChanged();
    if (minimizeOnPreviewCheck->isChecked())
        showMinimized();
    if (playList->count() == 0)
        return;

    reach_.preview->move(1, 1);
    const LoadedFrame first = loadFrame(playList->item(0)->text());
    if (first.ok()) {
        reach_.preview->showPicture(first.bitmap);
        int width = first.bitmap.width(), height = first.bitmap.height();
        if (halfScaleCheck->isChecked() && width / 2 > 0 && height / 2 > 0) {
            width /= 2;
            height /= 2;
        }
        reach_.preview->setClientSize(width, height);
    }
    // Beside this window, where it hides none of its controls.
    if (isVisible() && !isMinimized()) {
        const QScreen* screen = this->screen();
        if (const std::optional<QPoint> beside = platform::placeBeside(
                frameGeometry(), platform::expectedFrame(reach_.preview).size(), screen->availableGeometry()))
            reach_.preview->move(*beside);
    }
    reach_.preview->show();
    previewStopped->setChecked(false);
    previewTimer->start();
}

void AnimationManager::previewTick()
{
    platform::ui::letRun();
    if (previewTicks > kMaxTicks) {
        previewButton->setEnabled(true);
        previewTimer->stop();
        previewStopped->setChecked(true);
        platform::ui::letRun();
        return;
    }
    if (playList->count() == 0) {
        previewButton->setEnabled(false);
        previewTimer->stop();
        previewStopped->setChecked(true);
        return;
    }
    showNextFrame();
    platform::ui::letRun();
}

void AnimationManager::showNextFrame()
{
    ++previewTicks;
    if (playList->count() == 0) {
        previewTimer->stop();
        previewStopped->setChecked(true);
        return;
    }
    const int position = settledPlayPosition(marks(), playPositionSpin->value());
    playPositionSpin->setValue(position);

    // A note about a skipped frame stays up for the rest of the play (or
    // until the next note): a tick later it would be gone before it is read.
    if (previewStopped->isChecked()) {
        previewTimer->stop();
        for (int i = 0; i < 500; ++i)
            platform::ui::letRun();
        return;
    }

    const QListWidgetItem* entry = playList->item(position);
    if (entry->isSelected()) {
        // A list file is outside input: an entry that names no readable
        // picture is passed over with a note, and the preview goes on.
        const LoadedFrame frame =
            platform::localPathExists(entry->text()) ? loadFrame(entry->text()) : LoadedFrame{{}, {}};
        if (frame.ok())
            reach_.preview->showPicture(frame.bitmap);
        else
            statusBar->showMessage(QStringLiteral("File Not Found -") + entry->text());
    }
    playPositionSpin->setValue(position + 1 < playList->count() ? position + 1 : 0);
    platform::ui::letRun();
}

void AnimationManager::stopPreview()
{
    previewButton->setEnabled(true);
    previewStopped->setChecked(true);
    previewTimer->stop();
    reach_.preview->showPicture(smallView->bitmap());
}

void AnimationManager::previewDelayChanged()
{
    if (changingDelay_ || previewDelayEdit->text().isEmpty())
        return;
    changingDelay_ = true;
    const int value = clampedDelayBox(previewDelayEdit->text());
    frameDelaySpin->setValue(value);
    const QString text = QString::number(value);
    if (previewDelayEdit->text() != text)
        previewDelayEdit->setText(text);
    previewTimer->setInterval(frameDelaySpin->value());
    changingDelay_ = false;
}

void AnimationManager::playPositionChanged()
{
    if (previewTimer->isActive() || playList->count() == 0)
        return;
    const int position = std::clamp(playPositionSpin->value(), 0, playList->count() - 1);
    if (position != playPositionSpin->value()) {
        const QSignalBlocker quiet(playPositionSpin);
        playPositionSpin->setValue(position);
    }
    const QString path = playList->item(position)->text();
    if (platform::localPathExists(path))
        loadIntoSmallView(path);
}
