// The batch commands: every picture of the batch list resized in turn, or
// moved into another folder, optionally under the names of a numbered series.
#include "browser/picform1.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>

#include "app/folderdlg1.h"
#include "app/mydialog1.h"
#include "app/windows.h"
#include "browser/jpegpicture.h"
#include "browser/picturefilenames.h"
#include "browser/setnames.h"
#include "platform/imagecontrol.h"
#include "platform/movefile.h"
#include "platform/ui/letrun.h"
#include "platform/ui/progressstepper.h"

namespace {

// One step of the bar per entry.
void startProgress(QProgressBar* bar, int entries)
{
    // The range never ends at 0, because a Qt progress bar whose minimum and maximum are both 0
    // shows a busy indicator. An empty list therefore gets the range 0 to 1.
    bar->setRange(0, qMax(1, entries));
}

// Copies the texts in list order. The batch commands walk this copy, so a change to the combo box
// during a run cannot shift the indexes they use.
QStringList batchEntries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

} // namespace

// Opens each entry in the picture view and lets resizem() work on the picture loaded there. An
// entry that is no file or does not open is skipped, while a false from resizem() ends the whole
// batch.
void Tpicform1::BitBtn4Click()
{
    // Tested before the guard below is taken, so a click that arrives while another guarded
    // command runs returns without touching the list or the bar.
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    selectPictureView();
    Image1->show();
    const QStringList entries = batchEntries(Listbox4);
    startProgress(ProgressBar1, int(entries.size()));
    platform::ui::ProgressStepper progress(ProgressBar1, int(entries.size()), 0);
    speedWanted_.reset();
    for (int i = 0; i < entries.size(); ++i) {
        progress.row(i);
        const QString& file = entries[i];
        // The next entry loads at 1:1 (the scale is set back after each one).
        const QString nextExt = i + 1 < entries.size() ? upperExtension(entries[i + 1]) : QString();
        // Only a JPEG is decoded ahead, and it is started before the current entry is opened. With
        // a.jpg, b.gif, c.jpg nothing is started at i = 0, c.jpg is started at i = 1, and at i = 2
        // the extension is empty.
        if (nextExt == QLatin1String(".JPG") || nextExt == QLatin1String(".JPEG"))
            decodeAhead_.start(entries[i + 1],
                               jpegDecodeOptions(PixelFormat->currentIndex(), 0, ColorSpace->currentIndex(),
                                                 Performance->currentIndex()),
                               speedWanted_);
        // The file test comes first, so openthefile() is not called for an entry that has gone
        // from the disk.
        if (!QFileInfo(file).isFile() || !openthefile(file)) {
            Image1->show();
            continue;
        }
        if (upperExtension(file) == QLatin1String(".GIF")) {
            mydialog1->mbox(QStringLiteral("Animated GIF must be stopped prior to resizing"),
                            QStringLiteral("Only the first frame will be preserved in the new"),
                            QStringLiteral("copy."), QStringLiteral("You cannot resize animated gifs in this program"),
                            QStringLiteral("you need to resize the indivual bitmap frames."), Tmydialog1::OkOnly);
            SpeedButton38Click();
        }
        platform::ui::letRun();
        // The entries after this one stay as they are. The loop is left by break and not by
        // return, so that the clean-up below it still runs.
        if (!resizem())
            break;
        // Back to the first scale before the next entry is opened. The decode ahead was given
        // scale 0, so the two have to agree.
        Scale->setCurrentIndex(0);
        platform::ui::letRun();
        Image1->show();
    }
    // Also reached after a break, when a decode may have been started for an entry the loop never
    // came to.
    decodeAhead_.clear();
}

// Asks first, takes the folder and the series name from folderdlg1, works out all targets, and
// only then moves the files one by one. Each return before the loop leaves every file where it
// was.
void Tpicform1::BitBtn3Click()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    if (mydialog1->mbox(QStringLiteral("Select a target folder and if you"),
                        QStringLiteral("choose to name the files, they will be"),
                        QStringLiteral("named and numered according to what"), QStringLiteral("you enter there."),
                        QString(), Tmydialog1::YesNo)
        != 0)
        return;
    // Read before the dialog opens, so the count preset there and the targets built later come
    // from the same list.
    const QStringList entries = batchEntries(Listbox4);
    folderdlg1->Edit1->clear();
    folderdlg1->SpinEdit1->setValue(1);
    folderdlg1->SpinEdit2->setValue(int(entries.size()));
    folderdlg1->exec();
    const QString folder = folderdlg1->Label1->text();
    if (folder.isEmpty())
        return;
    const QString series = folderdlg1->Edit1->text();
    // The name becomes part of each target's file name, where a separator would lead into another
    // folder. It is therefore checked before a target is built.
    if (!safeSetName(series)) {
        mydialog1->mbox(QStringLiteral("The name of the series may not hold \"/\" or \"\\\","),
                        QStringLiteral("nor be \".\" or \"..\"."), QStringLiteral("No file was moved."), QString(),
                        QString(), Tmydialog1::OkOnly);
        return;
    }
    // The loop below pairs entries[i] with targets[i], so the two lists must have the same length
    // and order.
    const QStringList targets =
        batchMoveTargets(entries, folder + QStringLiteral("/"), series, folderdlg1->SpinEdit1->value());
    bool failed = false;
    {
        startProgress(ProgressBar1, int(entries.size()));
        platform::ui::ProgressStepper progress(ProgressBar1, int(entries.size()), 0);
        for (int i = 0; i < entries.size(); ++i) {
            progress.row(i);
            // An entry that is no longer a file is passed over and does not count as a failure.
            if (!QFileInfo(entries[i]).isFile())
                continue;
            // Any result other than Moved is remembered and the loop goes on, so several failures
            // still give a single message at the end.
            if (platform::moveFileNoReplace(entries[i], targets[i]) != platform::MoveResult::Moved)
                failed = true;
        }
    }
    if (failed)
        mydialog1->mbox(QStringLiteral("One or more of the files"), QStringLiteral("could not be moved"), QString(),
                        QString(), QString(), Tmydialog1::OkOnly);
}
