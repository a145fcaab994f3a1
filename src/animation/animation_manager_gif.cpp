// The animated GIF of the whole play list.
#include "animation/animation_manager.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>

#include "animation/animboxes.h"
#include "animation/gifmaker.h"
#include "animation/preview_window.h"
#include "app/updown.h"
#include "platform/codecs/filebytes.h"
#include "platform/codecs/picturereader.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/waitcursor.h"

namespace {

// Puts the bar back to 0 and hides it however the GIF maker ends.
class BarReset {
public:
    // The bar is borrowed, not owned, and has to outlive this object, which touches it again in
    // its destructor.
    explicit BarReset(QProgressBar* bar) : bar_(bar)
    {
        bar_->setValue(0);
        bar_->show();
    }
    ~BarReset()
    {
        bar_->setValue(0);
        bar_->hide();
    }
    // A copy would reset and hide the same bar again when it died, perhaps in the middle of the
    // work.
    BarReset(const BarReset&) = delete;
    BarReset& operator=(const BarReset&) = delete;

private:
    QProgressBar* bar_;
};

} // namespace

void AnimationManager::makeGif()
{
    if (playList->count() == 0)
        return;
    // Zero stands for endless repetition, so the count in the edit field matters only while the
    // box is clear.
    const int repeat = repeatGifCheck->isChecked() ? 0 : gifRepeatCount(gifRepeatEdit->text());
    stopPreview();

    int filter = 2;
    QString name = platform::ui::getSaveFileName(this, QStringLiteral("Save Filename List"), QString(),
                                                 QStringLiteral("*.LST|*.lst|GIF (*.gif)|*.gif|*.*|*.*"), &filter,
                                                 {QStringLiteral(".gif"), true});
    if (name.isEmpty())
        return;
    platform::ui::letRun();
    // The test ignores case: "a.GIF" stays as it is, while "a" becomes "a.gif" and "a.lst" becomes
    // "a.lst.gif".
    if (QFileInfo(name).suffix().toUpper() != QStringLiteral("GIF"))
        name += QStringLiteral(".gif");

    // This is a copy, so events handled by letRun during the work cannot change the list being
    // encoded.
    const QStringList list = entries();
    AnimatedGif gif;
    {
        const platform::ui::WaitCursor wait;
        const BarReset reset(gifProgress);
        TenthsProgress progress(int(list.size()));
        gif = makeAnimatedGif(list, frameDelaySpin->value(), repeat, [&](int i) {
            // The sum is capped because QProgressBar ignores a value above its maximum, which
            // would leave the bar short of its end.
            if (const int grow = progress.before(i))
                gifProgress->setValue(std::min(gifProgress->value() + grow, gifProgress->maximum()));
            platform::ui::letRun();
        });
        if (!gif.lastFrame.isNull())
            smallView->setBitmap(gif.lastFrame);
        platform::CodecResult written;
        // Writing is tried only when there are bytes, so the reason comes from the GIF maker if it
        // produced none and from the writer otherwise.
        if (gif.bytes.isEmpty() || !platform::writeFileSafely(name, gif.bytes, &written)) {
            const QString why = gif.bytes.isEmpty() ? gif.error : written.message;
            platform::ui::showCannotCreate(this, name, why);
            return;
        }
    }
    // The file is read back, so the preview plays what reached the disk.
    const platform::PictureFile written = platform::readPicture(name);
    if (written.ok() && written.isGif)
        reach_.preview->showGif(written.gif);
    reach_.preview->setClientSize(smallView->bitmap().width(), smallView->bitmap().height());
    reach_.preview->setWindowTitle(name);
    reach_.preview->show();
}

void AnimationManager::updateRepeatControls()
{
    const bool endless = repeatGifCheck->isChecked();
    gifRepeatEdit->setEnabled(!endless);
    gifRepeatArrows->setEnabled(!endless);
}
