// The runs of the in-between frame maker: the check before a run, the frame
// loop every kind goes through, the stop button and the frame preview.
#include "animation/in_between_maker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "animation/foldertrio.h"
#include "animation/framefile.h"
#include "animation/framewriter.h"
#include "animation/inbetweenrules.h"
#include "animation/transitionkind.h"
#include "controls/label3d.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/ui/messagebox.h"
#include "platform/localfiles.h"

namespace {

// Kinds that read only the From picture.
bool readsFromOnly(int kind)
{
    // The numbers are the one-based codes createImages makes from the list position, so 2 stands
    // for the second entry of transitionKindBox. Moving entries in that list means changing this
    // set with them.
    return kind == 2 || kind == 3 || kind == 16 || kind == 17 || kind == 18;
}

} // namespace

bool InBetweenMaker::checkBeforeRun()
{
    const int counter = frameCounterBox->value();
    return checkRun(counter, counter + framesBetweenBox->value());
}

// Besides checking, this prepares the run: it sets framesBetween, which frameLoop reads
// afterwards, and replaces the loaded pictures by copies stretched to the target size. A No to the
// overwrite question therefore cancels the run but leaves the pictures already stretched.
bool InBetweenMaker::checkRun(int firstToTest, int lastToTest)
{
    framesBetween = framesBetweenBox->value();
    if (framesBetween < 1)
        return false;
    if (sideEmpty(Side::From)) {
        platform::ui::messageBox(this, QStringLiteral("You need to load an image into <Transform From>"),
                                 QStringLiteral("Not Ready"));
        return false;
    }
    // The result is kept rather than returned at once, so the work and target images are refreshed
    // from the sized From picture even when the Into side is missing.
    const bool sized = sizePictures();
    workImage->setBitmap(fromImage->bitmap());
    targetImage->setBitmap(platform::resizedBitmap(workImage->bitmap(), targetWidthBox->value(),
                                                   targetHeightBox->value(), platform::colors::white));
    // The short circuit keeps the disk from being searched when the warning box is not ticked.
    const bool existing = warnBeforeOverwriteBox->isChecked()
                          && inbetween::anyFrameExists(targetFolder(), seriesNameEdit->text(), firstToTest, lastToTest);
    nextFrameLabel->setCaption(framePath(frameCounterBox->value()));
    // Without an existing frame no question is asked; with one, any answer other than Yes stops
    // the run.
    if (existing
        && platform::ui::confirm(this, QStringLiteral("OK to overwrite ALL %1")
                                           .arg(seriesNameEdit->text() + numberedFileName(frameCounterBox->value())))
               != platform::ui::Answer::Yes)
        return false;
    platform::ui::letRun();
    return sized;
}

// Stretches both sides to the target size, so the kind later gets two pictures of equal measure.
// It reads transitionKind, which startRun must have set before, to decide whether an empty Into
// side is an error.
bool InBetweenMaker::sizePictures()
{
    QImage sized = platform::makeBitmap(targetWidthBox->value(), targetHeightBox->value());
    const QImage from = fromImage->bitmap();
    platform::stretchCopy(sized, sized.rect(), from, from.rect(), platform::RasterOp::Copy,
                          platform::StretchMode::BlackOnWhite);
    // One canvas serves both sides. From is handed over before the Into picture is stretched over
    // the same pixels; the other order would put the Into picture on both sides.
    fromImage->setBitmap(sized);
    if (sideEmpty(Side::Into) && !readsFromOnly(transitionKind)) {
        platform::ui::messageBox(this, QStringLiteral("You need to load an image into <Transform To>"),
                                 QStringLiteral("Not Ready"));
        return false;
    }
    // An empty Into side leaves the Into picture a copy of the sized From one.
    const QImage into = intoImage->bitmap();
    if (!into.isNull())
        platform::stretchCopy(sized, sized.rect(), into, into.rect(), platform::RasterOp::Copy,
                              platform::StretchMode::BlackOnWhite);
    intoImage->setBitmap(sized);
    return true;
}

void InBetweenMaker::createImages()
{
    // A run handles pending events through letRun, so a second click can arrive in the middle of
    // it. The busy test turns that click away instead of nesting one run in another.
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    // With nothing chosen the list index is -1, which becomes 0 and so kind 1; index 4 gives kind
    // 5.
    startRun(std::max(0, transitionKindBox->currentIndex()) + 1);
}

// The stop flag is cleared and the kind stored before frameLoop, which reads both. The target list
// is reread whatever the outcome, because a stopped or failed run may still have written some
// frames.
bool InBetweenMaker::startRun(int kindCode)
{
    stopButton->show();
    stopRequest->setChecked(false);
    transitionKind = kindCode;
    const bool done = frameLoop();
    target_->rereadFiles();
    return done;
}

// Makes and saves frames 1 to n, and returns true when they are written and no stop was asked for.
// Frames go to the writer as they are made, so a failed file may come to light only after later
// frames have been made.
bool InBetweenMaker::frameLoop()
{
    if (!checkBeforeRun())
        return false;
    nextFrameLabel->setCaption(framePath(frameCounterBox->value()));
    // Read after the check, because checkRun is what brings framesBetween up to date.
    const int n = framesBetween;
    // The pictures are taken after the check as well, when both have the target size. The
    // callbacks tie the kind to this window: one reports rows to atRow, the other reads the same
    // stop flag the loop tests.
    auto kind = transition::makeKind(
        transitionKind, transition::Pictures{fromImage->bitmap(), intoImage->bitmap(), n,
                                             [this](int row, int rows) { atRow(row, rows); },
                                             [this] { return stopRequest->isChecked(); }});
    // The frames are written on other cores while the next ones are made.
    FrameWriter writer;
    // saveTargetFrame moves the counter on with each frame it hands over, so the starting number
    // is kept for working out which file failed.
    const int first = frameCounterBox->value();
    for (int k = 1; k <= n && !stopRequest->isChecked(); ++k) {
        kind->frame(k);
        if (!saveTargetFrame(kind->work(), kind->stretchMode(), &writer))
            break;
    }
    platform::CodecResult failure;
    int failed = 0;
    // Reached after a full run, a stop or a refused write alike. The outcome is known only once
    // the writer has finished, so the error is shown after this and not inside the loop.
    const bool written = writer.finish(&failure, &failed);
    frameProgressBar->setValue(0);
    if (!written) {
        // The counter goes back to the frame that failed: with first 10 and failed 2 it returns to
        // 12, and the next run begins there.
        frameCounterBox->setValue(first + failed);
        nextFrameLabel->setCaption(framePath(frameCounterBox->value()));
        cannotWrite(framePath(first + failed));
    }
    return written && !stopRequest->isChecked();
}

// Row 0 begins a new pass and resets the step count. Later rows add a step when rowProgress_ lets
// them through, and the count goes on even while the bar is not redrawn, so the next redraw jumps
// to the right place.
void InBetweenMaker::atRow(int row, int rows)
{
    if (row == 0) {
        rowProgress_.emplace(rows);
        rowSteps_ = 1;
        frameProgressBar->setValue(1);
    }
    if (!rowProgress_ || !rowProgress_->passes(row))
        return;
    // Capped at the bar's maximum, so extra steps leave the bar full.
    rowSteps_ = std::min(rowSteps_ + 1, frameProgressBar->maximum());
    // The bar repaints at once on every new value, and that and a let-run
    // cost more than a whole row band of the fast kinds; so the bar catches
    // up with the rows done at most twenty times a second.
    if (barShown_.isValid() && barShown_.elapsed() < 50)
        return;
    frameProgressBar->setValue(rowSteps_);
    // Lets a click on the stop button be handled in the middle of a frame, not just between
    // frames.
    platform::ui::letRun();
    // Started after the repaint and the handled events, so the 50 ms are free for making rows,
    // however long those two took.
    barShown_.start();
}

// With a writer the file is handed over and frameLoop reports a failure at the end; with a null
// writer it is written here and a failure is shown at once. On failure the counter stays, so the
// same number is tried next time.
bool InBetweenMaker::saveTargetFrame(const QImage& work, platform::StretchMode mode, FrameWriter* writer)
{
    workImage->setBitmap(work);
    const QImage target = inbetween::targetFrame(work, QSize(targetWidthBox->value(), targetHeightBox->value()), mode,
                                                 writer);
    targetImage->setBitmap(target);
    targetImage->repaint();
    const QString path = framePath(frameCounterBox->value());
    if (writer) {
        // A failure shows once the run's earlier frames are in place.
        if (!writer->write(target, path))
            return false;
    } else if (!inbetween::writeFrame(target, path)) {
        cannotWrite(path);
        return false;
    }
    // This counts frames handed over, which with a writer can be ahead of the files on disk;
    // frameLoop sets the counter back if one of them fails.
    frameCounterBox->setValue(frameCounterBox->value() + 1);
    nextFrameLabel->setCaption(framePath(frameCounterBox->value()));
    platform::ui::letRun();
    return true;
}

// The frames before it stay, and the counter names this one.
void InBetweenMaker::cannotWrite(const QString& path)
{
    platform::ui::messageBox(this, QStringLiteral("Unable to write to file %1").arg(QDir::toNativeSeparators(path)),
                             QStringLiteral("Save Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
}

// Raises the flag and leaves the ending to others: frameLoop tests it before each frame, and
// showNextPreviewFrame at its next tick, where it also restores the counter.
void InBetweenMaker::stopRun()
{
    stopRequest->setChecked(true);
    platform::ui::letRun();
    stopButton->hide();
}

// --- Frame preview ---

void InBetweenMaker::startPreview()
{
    if (platform::ui::isBusy())
        return;
    // The guard is a member because the preview goes on in timer ticks after this function has
    // returned. showNextPreviewFrame releases it on both of its ways out; a new exit there must do
    // so too, or no run could start again.
    previewBusy_.emplace();
    // The preview uses the counter box to show its position, so the user's number is put aside
    // until the end.
    savedCounter = frameCounterBox->value();
    previewPosition = 0;
    previewTimer->start();
    // Ticks come through the event loop, so the flag is down before the first one looks at it.
    stopRequest->setChecked(false);
    stopButton->show();
}

// Each tick shows one selected file and remembers where to go on. It ends the preview on a stop,
// after the last row of the list, or when no further selected file is found.
void InBetweenMaker::showNextPreviewFrame()
{
    if (stopRequest->isChecked()) {
        frameCounterBox->setValue(savedCounter);
        previewTimer->stop();
        previewBusy_.reset();
        platform::ui::letRun();
        return;
    }
    int found = -1;
    // Starts at the row after the one last shown, and passes over rows that are not selected or
    // whose file is gone.
    for (int i = previewPosition; i < targetFileList->count() && found < 0; ++i)
        if (targetFileList->item(i)->isSelected() && platform::localPathExists(target_->filePath(i)))
            found = i;
    if (found >= 0) {
        const LoadedFrame frame = loadFrame(target_->filePath(found));
        if (frame.ok())
            targetImage->setBitmap(frame.bitmap);
        targetImage->repaint();
        // The position moves on even when the file could not be read, so a damaged frame is
        // skipped and cannot hold the preview in place. The counter shows the row counted from
        // one: row 4 shows 5.
        previewPosition = found + 1;
        frameCounterBox->setValue(found + 1);
    }
    // With ten rows and rows 3 and 5 selected, the third tick finds nothing and ends here. If row
    // 9 is selected, the tick that shows it also ends the preview.
    if (found < 0 || found == targetFileList->count() - 1) {
        frameCounterBox->setValue(savedCounter);
        previewTimer->stop();
        stopRequest->setChecked(true);
        stopButton->hide();
        previewBusy_.reset();
    }
}
