// The manual pages and help documents of the manual folder, opened with the
// desktop's own programs.
#include "app/pbook1.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QUrl>

#include "app/linkform.h"
#include "app/linkholder.h"
#include "app/mydialog1.h"
#include "app/windows.h"
#include "browser/picform1.h"
#include "platform/programfolder.h"
#include "platform/ui/messagebox.h"

namespace {

QString manualFile(const QString& name)
{
    return platform::programFolder() + QStringLiteral("User manual/") + name;
}

} // namespace

// The tick in linkMade remembers whether holder already has a working link. The first success
// links and ticks; later calls reuse the stored target and ignore page except in the failure
// message. Rejecting linkform ends the call with no message.
void TPbook1::openManualPage(LinkHolder* holder, QCheckBox* linkMade, const QString& page)
{
    if (linkform->exec() != QDialog::Accepted)
        return;
    bool opened;
    if (!linkMade->isChecked()) {
        const QString file = manualFile(page);
        holder->linkTo(file);
        // The existence test comes first, so open is not tried on a missing file.
        opened = QFileInfo::exists(file) && holder->open();
        // Ticked only after a real opening, so a failed first attempt is linked afresh next time,
        // with the holder closed in between.
        if (opened)
            linkMade->setChecked(true);
        else
            holder->close();
    } else {
        // The file may have been moved or deleted since the link was made, so it is checked again.
        opened = QFileInfo::exists(holder->target()) && holder->open();
    }
    if (!opened)
        mydialog1->mbox(QStringLiteral("Unable to complete request"), QStringLiteral("Using your file manager, click on"),
                        page + QStringLiteral(" in your manual folder"), QString(), QString(), Tmydialog1::OkOnly);
}

void TPbook1::openContentsPage()
{
    openManualPage(OleContainer1, chkmanual, QStringLiteral("Contents.html"));
}

void TPbook1::openMoviesPage()
{
    openManualPage(OleContainer8, chkmovies, QStringLiteral("Movies.html"));
}

void TPbook1::openAnimationPage()
{
    openManualPage(OleContainer9, chkanimation, QStringLiteral("Animation.html"));
}

void TPbook1::dohelp(const QString& name)
{
    // An empty name stands for the contents page.
    const QString document = name.isEmpty() ? QStringLiteral("Contents.html") : name;
    const QString file = manualFile(document);
    // A missing file and a desktop that refuses to open it both end in the same warning.
    if (QFileInfo::exists(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return;
    platform::ui::messageBox(this,
                             tr("The help document \"%1\" could not be opened from the manual folder.").arg(document),
                             tr("Help"), platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
}

// Unlike the other pages this one is shown in the program's own browser window, which is brought
// up before the address is loaded.
void TPbook1::showMethodsPage()
{
    picform1->Panel11->show();
    picform1->show();
    picform1->gobrowser(QStringLiteral("file://") + manualFile(QStringLiteral("Vistamire.html")));
}
