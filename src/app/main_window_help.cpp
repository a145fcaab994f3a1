// The manual pages and help documents of the manual folder, opened with the
// desktop's own programs.
#include "app/main_window.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QUrl>

#include "app/link_finder.h"
#include "app/linkholder.h"
#include "app/information_dialog.h"
#include "app/windows.h"
#include "platform/programfolder.h"
#include "platform/ui/messagebox.h"

namespace {

// The name is joined on with no separator of its own, so this relies on programFolder() ending in
// a slash.
QString manualFile(const QString& name)
{
    return platform::programFolder() + QStringLiteral("User manual/") + name;
}

} // namespace

// The tick in linkMade records that the holder already has its link. The first successful call
// links the holder to the page and sets the tick; later calls reopen whatever target the holder
// then has, and page serves only for the failure message. Cancelling linkFinder ends the call with
// no message.
void MainWindow::openManualPage(LinkHolder* holder, QCheckBox* linkMade, const QString& page)
{
    if (linkFinder->exec() != QDialog::Accepted)
        return;
    bool opened;
    if (!linkMade->isChecked()) {
        const QString file = manualFile(page);
        holder->linkTo(file);
        // The existence test comes first, so open() is not tried on a missing file.
        opened = QFileInfo::exists(file) && holder->open();
        if (opened)
            linkMade->setChecked(true);
        else
            holder->close();
    } else {
        opened = QFileInfo::exists(holder->target()) && holder->open();
    }
    // A missing file and a failed open, from either branch, both end in this one message.
    if (!opened)
        informationDialog->mbox(QStringLiteral("Unable to complete request"), QStringLiteral("Using your file manager, click on"),
                        page + QStringLiteral(" in your manual folder"), QString(), QString(), InformationDialog::OkOnly);
}

void MainWindow::openContentsPage()
{
    openManualPage(OleContainer1, chkmanual, QStringLiteral("Contents.html"));
}

void MainWindow::openMoviesPage()
{
    openManualPage(OleContainer8, chkmovies, QStringLiteral("Movies.html"));
}

void MainWindow::openAnimationPage()
{
    openManualPage(OleContainer9, chkanimation, QStringLiteral("Animation.html"));
}

// An empty name falls back to the contents page. The warning covers both a missing file and a
// desktop that would not take the URL.
void MainWindow::dohelp(const QString& name)
{
    const QString document = name.isEmpty() ? QStringLiteral("Contents.html") : name;
    const QString file = manualFile(document);
    if (QFileInfo::exists(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return;
    platform::ui::messageBox(this,
                             tr("The help document \"%1\" could not be opened from the manual folder.").arg(document),
                             tr("Help"), platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
}
