// The batch commands: every picture of the batch list resized in turn, or
// moved into another folder, optionally under the names of a numbered series.
#include "browser/image_browser.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>

#include "app/folder_chooser.h"
#include "app/information_dialog.h"
#include "browser/batch_panel.h"
#include "browser/jpeg_decode_boxes.h"
#include "browser/jpegpicture.h"
#include "browser/picturefilenames.h"
#include "browser/setnames.h"
#include "browser/view_mode_row.h"
#include "platform/imagecontrol.h"
#include "platform/movefile.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"
#include "platform/localnames.h"

namespace {

// One step of the bar per entry.
void startProgress(QProgressBar* bar, int entries)
{
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty list gets 0 to 1.
    bar->setRange(0, qMax(1, entries));
}

} // namespace

// Opens and resizes the entries in turn. An entry that cannot be read is passed over, while
// leaving the Resize dialog without OK ends the whole run.
void ImageBrowser::resizeAll()
{
    if (platform::ui::isBusy())
        return;
    // Held to the end of the method: letRun handles waiting events during the loop, and commands
    // that test isBusy then refuse to start in the middle of the run.
    const platform::ui::BusyGuard busy;
    selectPictureView();
    pictureBox->show();
    // The loop works on this list taken at the start, so its indexes hold even if the panel
    // changes while events are handled.
    const QStringList entries = resizeAllPanel->entries();
    startProgress(progressBar, int(entries.size()));
    platform::ui::ProgressStepper progress(progressBar, int(entries.size()), 0);
    // Forgets the size an earlier run arrived at, which would otherwise decide how this run's
    // first pictures are drawn ahead.
    speedWanted_.reset();
    for (int i = 0; i < entries.size(); ++i) {
        progress.row(i);
        const QString& file = entries[i];
        // The next entry loads at 1:1 (the scale is set back after each one).
        const QString nextExt = i + 1 < entries.size() ? upperExtension(entries[i + 1]) : QString();
        // Only a JPEG is drawn ahead, while the current entry is being worked on. With A.BMP,
        // B.JPG, C.BMP, the pass for A starts B; the passes for B and C start nothing.
        if (nextExt == QLatin1String(".JPG") || nextExt == QLatin1String(".JPEG"))
            decodeAhead_.start(entries[i + 1],
                               jpegDecodeBoxes->options(0),
                               speedWanted_);
        if (!platform::isLocalFile(file) || !openPictureFile(file)) {
            pictureBox->show();
            continue;
        }
        if (upperExtension(file) == QLatin1String(".GIF")) {
            reach_.information->mbox(QStringLiteral("Animated GIF must be stopped prior to resizing"),
                            QStringLiteral("Only the first frame will be preserved in the new"),
                            QStringLiteral("copy."), QStringLiteral("You cannot resize animated gifs in this program"),
                            QStringLiteral("you need to resize the indivual bitmap frames."), InformationDialog::OkOnly);
            // The GIF is not skipped: once stopped, it goes on to the resize below like any other
            // entry.
            stopAll();
        }
        platform::ui::letRun();
        if (!resizePicture())
            break;
        viewModeRow->setDecodeScale(0);
        platform::ui::letRun();
        pictureBox->show();
    }
    // After a break the next entry may have been started and not used; this drops it.
    decodeAhead_.clear();
}

// Asks for everything first and works out all the targets before the first file moves, so each
// refusal on the way leaves the files where they were.
void ImageBrowser::moveFiles()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    // An answer of 0 is the Yes that lets the command go on; any other answer ends it.
    if (reach_.information->mbox(QStringLiteral("Select a target folder and if you"),
                        QStringLiteral("choose to name the files, they will be"),
                        QStringLiteral("named and numered according to what"), QStringLiteral("you enter there."),
                        QString(), InformationDialog::YesNo)
        != 0)
        return;
    const QStringList entries = resizeAllPanel->entries();
    reach_.folderPicker->clearSeriesName();
    reach_.folderPicker->offerFrames(1, int(entries.size()));
    reach_.folderPicker->exec();
    const QString folder = reach_.folderPicker->chosenFolder();
    // The outcome of the folder dialog is judged by the folder alone: an empty one means none was
    // chosen.
    if (folder.isEmpty())
        return;
    const QString series = reach_.folderPicker->seriesName();
    // Tested before any path is built, because a separator or ".." in the name could lead the
    // files out of the chosen folder.
    if (!safeSetName(series)) {
        reach_.information->mbox(QStringLiteral("The name of the series may not hold \"/\" or \"\\\","),
                        QStringLiteral("nor be \".\" or \"..\"."), QStringLiteral("No file was moved."), QString(),
                        QString(), InformationDialog::OkOnly);
        return;
    }
    // Runs parallel to entries: targets[i] belongs to entries[i], so both must come from the same
    // unfiltered list.
    const QStringList targets =
        batchMoveTargets(entries, folder + QStringLiteral("/"), series, reach_.folderPicker->startFrame());
    bool failed = false;
    {
        // The enclosing block ends the progress stepper before the closing message can open.
        startProgress(progressBar, int(entries.size()));
        platform::ui::ProgressStepper progress(progressBar, int(entries.size()), 0);
        for (int i = 0; i < entries.size(); ++i) {
            progress.row(i);
            // A skipped entry keeps its index, so the later files still get their own targets, and
            // it does not count as failed.
            if (!platform::isLocalFile(entries[i]))
                continue;
            // A failure does not stop the run. If the second and fourth of five files fail, the
            // other three are moved and one message covers both.
            if (platform::moveFileNoReplace(entries[i], targets[i]) != platform::MoveResult::Moved)
                failed = true;
        }
    }
    if (failed)
        reach_.information->mbox(QStringLiteral("One or more of the files"), QStringLiteral("could not be moved"),
                                 QString(), QString(), QString(), InformationDialog::OkOnly);
}
