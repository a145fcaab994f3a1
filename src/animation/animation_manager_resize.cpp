// Resize All: resized copies of every play list entry as a new numbered
// frame series in a folder the user picks.
#include "animation/animation_manager.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>

#include "animation/animboxes.h"
#include "animation/framefile.h"
#include "animation/resizeall.h"
#include "animation/preview_window.h"
#include "app/folder_chooser.h"
#include "app/information_dialog.h"
#include "app/resize_dialog.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/waitcursor.h"
#include "platform/localfiles.h"

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// Vets the play list before any dialog opens: an empty list, or a first entry whose file is gone,
// ends here with a message. The count is tested first because item(0) is null for an empty list.
// Later entries are not tested here; resizeIntoFolder() collects their failures and reports them
// together at the end.
void AnimationManager::resizeAll()
{
    if (playList->count() == 0) {
        reach_.information->mbox(QStringLiteral("Add files to list first"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    if (!platform::localPathExists(playList->item(0)->text())) {
        reach_.information->mbox(QStringLiteral("File not found"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    // A first picture that exists but cannot be loaded does not stop the run; the size dialog just
    // gets no offer at this point.
    if (loadIntoSmallView(playList->item(0)->text())) {
        reach_.resizer->offerSize(smallView->bitmap().size());
    }
    resizeIntoFolder();
}

// Asks for consent, folder, series name, size and overwriting, in that order, and a refusal
// returns before the FrameResizer is made. The play list must hold at least one entry, because
// sources.first() needs one; resizeAll() sees to that.
void AnimationManager::resizeIntoFolder()
{
    if (platform::ui::confirm(this, QStringLiteral("Select a target folder for resized copies of all the files in the list box"),
                              Buttons::OkCancel)
        != Answer::Ok)
        return;
    reach_.folders->offerFrames(1, playList->count());
    reach_.folders->exec();
    // The result of exec() is not looked at; an empty folder is what ends the run.
    const QString folder = reach_.folders->chosenFolder();
    if (folder.isEmpty())
        return;
    const QString series = reach_.folders->seriesName();
    if (series.isEmpty()) {
        platform::ui::messageBox(this, QStringLiteral("You did not enter a filename for the series."),
                                 QStringLiteral("Information"), Buttons::OkCancel, Icon::Information);
        return;
    }
    const QString base = folder + QStringLiteral("/") + series;
    // The paths are fixed here, so the resizer and the loop go by this copy even if the play list
    // changes meanwhile.
    const QStringList sources = entries();
    if (!platform::localPathExists(sources.first()))
        return;
    const LoadedFrame first = loadFrame(sources.first());
    if (first.ok()) {
        reach_.preview->showPicture(first.bitmap);
        reach_.preview->setClientSize(first.bitmap.width(), first.bitmap.height());
    }
    reach_.preview->show();

    reach_.resizer->startFrom(ResizeDialog::StartingSize::Kept);
    if (first.ok())
        reach_.resizer->offerSize(first.bitmap.size());
    if (reach_.resizer->exec() != QDialog::Accepted)
        return;
    if (platform::ui::messageBox(this, QStringLiteral("Warning if same filenames exist at target they will be overwritten"),
                                 QStringLiteral("Information"), Buttons::YesNoCancel, Icon::Information)
        != Answer::Yes)
        return;

    const QSize size = reach_.resizer->chosenSize();
    FrameResizer resizer(sources, resizeTargets(base, int(sources.size())), size);
    QStringList failures;
    {
        // Lives as long as this block, so it is gone before the error box below can open.
        const platform::ui::WaitCursor wait;
        resizeProgress->setValue(0);
        resizeProgress->show();
        ResizeProgress progress(resizer.count());
        for (int i = 0; i < resizer.count(); ++i) {
            // With 20 entries before() returns 5 at i = 6, 11 and 16 and otherwise 0.
            if (const int grow = progress.before(i))
                resizeProgress->setValue(std::min(resizeProgress->value() + grow, resizeProgress->maximum()));
            platform::ui::letRun();
            QImage loaded;
            QString error;
            const bool ok = resizer.resizeEntry(i, &loaded, &error);
            // Tested apart from ok, so an entry that loaded but then failed is still shown.
            if (!loaded.isNull())
                smallView->setBitmap(loaded);
            // A row loses its selection only if it still holds the path just resized; the rows of
            // failed entries are left as they were.
            if (!ok)
                failures << error;
            else if (QListWidgetItem* entry = playList->item(i); entry && entry->text() == sources[i])
                entry->setSelected(false);
        }
        // Whatever finish() returns joins the same report, so it has to be called before failures
        // is tested.
        failures << resizer.finish();
        resizeProgress->hide();
    }
    setDirectory(folder);
    if (!failures.isEmpty())
        platform::ui::messageBox(this, QStringLiteral("These frames were not resized:\n") + failures.join(u'\n'),
                                 QStringLiteral("Error"), Buttons::Ok, Icon::Error);
}
