// Resize All: resized copies of every play list entry as a new numbered
// frame series in a folder the user picks.
#include "animation/animcap1.h"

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
#include "animation/screentest1.h"
#include "app/folderdlg1.h"
#include "app/mydialog1.h"
#include "app/resizeform.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/waitcursor.h"

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// Stops with a message when the list is empty or the first file is gone, and otherwise hands over
// to resize_it(). The order of the two tests matters: item(0) may be followed only once the count
// is known not to be 0. The other files are not looked at until their turn comes in the loop.
void TAnimCap1::BitBtn14Click()
{
    if (ListBox1->count() == 0) {
        mydialog1->mbox(QStringLiteral("Add files to list first"), QString(), QString(), QString(), QString(),
                        Tmydialog1::OkOnly);
        return;
    }
    if (!QFileInfo::exists(ListBox1->item(0)->text())) {
        mydialog1->mbox(QStringLiteral("File not found"), QString(), QString(), QString(), QString(),
                        Tmydialog1::OkOnly);
        return;
    }
    if (loadIntoSmallView(ListBox1->item(0)->text())) {
        // resize_it() sets both boxes again from its own load of the first file; the values given
        // here remain if that load fails.
        ResizeForm->SpinEdit1->setValue(Image3->bitmap().width());
        ResizeForm->SpinEdit2->setValue(Image3->bitmap().height());
    }
    resize_it();
}

// Gathers the answers first and does the work last: up to the overwrite question a refusal simply
// returns, and no entry has been resized by then. It relies on BitBtn14Click() having ruled out an
// empty list, since sources.first() has no meaning for one.
void TAnimCap1::resize_it()
{
    if (platform::ui::confirm(this, QStringLiteral("Select a target folder for resized copies of all the files in the list box"),
                              Buttons::OkCancel)
        != Answer::Ok)
        return;
    // The dialog starts with the numbers of the new series: 24 entries give 1 and 24.
    folderdlg1->SpinEdit1->setValue(1);
    folderdlg1->SpinEdit2->setValue(ListBox1->count());
    folderdlg1->exec();
    // The dialog's label carries the answer, whatever exec() returned; an empty text ends the run.
    const QString folder = folderdlg1->Label1->text();
    if (folder.isEmpty())
        return;
    const QString series = folderdlg1->Edit1->text();
    if (series.isEmpty()) {
        platform::ui::messageBox(this, QStringLiteral("You did not enter a filename for the series."),
                                 QStringLiteral("Information"), Buttons::OkCancel, Icon::Information);
        return;
    }
    const QString base = folder + QStringLiteral("/") + series;
    const QStringList sources = entries();
    if (!QFileInfo::exists(sources.first()))
        return;
    const LoadedFrame first = loadFrame(sources.first());
    if (first.ok()) {
        screentest1->Image1->setBitmap(first.bitmap);
        screentest1->setClientSize(first.bitmap.width(), first.bitmap.height());
    }
    screentest1->show();

    // The form outlives a single run, so ticks left from an earlier use are cleared before it is
    // shown again.
    ResizeForm->checknot->setChecked(false);
    ResizeForm->chkpic->setChecked(false);
    if (first.ok()) {
        ResizeForm->SpinEdit1->setValue(first.bitmap.width());
        ResizeForm->SpinEdit2->setValue(first.bitmap.height());
    }
    if (ResizeForm->exec() != QDialog::Accepted)
        return;
    if (platform::ui::messageBox(this, QStringLiteral("Warning if same filenames exist at target they will be overwritten"),
                                 QStringLiteral("Information"), Buttons::YesNoCancel, Icon::Information)
        != Answer::Yes)
        return;

    // Read only after the form was accepted, so the user's changes to the offered size count.
    const QSize size(ResizeForm->SpinEdit1->value(), ResizeForm->SpinEdit2->value());
    // As many targets are asked for as there are sources, because entry i is paired with target i.
    FrameResizer resizer(sources, resizeTargets(base, int(sources.size())), size);
    QStringList failures;
    {
        const platform::ui::WaitCursor wait;
        Pb1->setValue(0);
        Pb1->show();
        // With 250 entries the step is 2.5, so the bar gains one point at i = 3, 6, 8, 11 and so
        // on.
        ResizeProgress progress(resizer.count());
        for (int i = 0; i < resizer.count(); ++i) {
            if (const int grow = progress.before(i))
                Pb1->setValue(std::min(Pb1->value() + grow, Pb1->maximum()));
            platform::ui::letRun();
            QImage loaded;
            QString error;
            const bool ok = resizer.resizeEntry(i, &loaded, &error);
            // A picture can have been loaded even though the entry failed, so showing it does not
            // depend on ok.
            if (!loaded.isNull())
                Image3->setBitmap(loaded);
            // A failure is noted and the loop goes on with the next entry. After a success the row
            // is deselected, provided it still exists and still holds the same path.
            if (!ok)
                failures << error;
            else if (QListWidgetItem* entry = ListBox1->item(i); entry && entry->text() == sources[i])
                entry->setSelected(false);
        }
        failures << resizer.finish();
        Pb1->hide();
    }
    // Done with or without failures, and before the report opens.
    setDirectory(folder);
    if (!failures.isEmpty())
        platform::ui::messageBox(this, QStringLiteral("These frames were not resized:\n") + failures.join(u'\n'),
                                 QStringLiteral("Error"), Buttons::Ok, Icon::Error);
}
