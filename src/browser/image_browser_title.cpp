// What the browser does with the titles of the pages it shows, the home page
// buttons and the update check.
#include "browser/image_browser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "animation/animation_manager.h"
#include "app/information_dialog.h"
#include "app/windows.h"
#include "browser/address_bar.h"
#include "browser/batch_panel.h"
#include "browser/titlecommands.h"
#include "browser/webaddresses.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/messagebox.h"
#include "platform/webview.h"

namespace {

QString startPageFile()
{
    return platform::programFolder() + QStringLiteral("bin/psttrt.fle");
}

QString homePageFile()
{
    return platform::programFolder() + QStringLiteral("bin/hmeste.fle");
}

void message(const QString& line)
{
    informationDialog->mbox(line, QString(), QString(), QString(), QString(), InformationDialog::OkOnly);
}

} // namespace

bool ImageBrowser::saveLines(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString reason;
    if (platform::writeLines(path, lines, &reason))
        return true;
    platform::ui::showCannotCreate(this, path, reason);
    return false;
}

void ImageBrowser::webTitleChanged(const QString& title)
{
    if (title.size() < kLongTitle)
        lastTitleLabel->setText(title);
    runTitleCommands(title);
}

void ImageBrowser::runTitleCommands(const QString& title)
{
    // The page that set the title is the one the view shows, not the one it
    // may be loading: a page could otherwise name itself after a page of the
    // maker's site that is on its way.
    const QUrl page = webView->committedLocation();
    const QUrl ownPage = QUrl::fromLocalFile(platform::programFolder() + QStringLiteral("imview.html"));
    const QList<TitleAction> actions = titleActions(title, page, lastAddressLabel->text(), ownPage, webAddresses());
    for (const TitleAction& action : actions) {
        switch (action.kind) {
        case TitleActionKind::ShowWindow:
            show();
            raise();
            break;
        case TitleActionKind::Navigate:
            webPanel->show();
            browseTo(action.address);
            break;
        case TitleActionKind::StoreStartPage: {
            platform::LineListBox* buffer = animationManager->sharedLineBuffer();
            buffer->clear();
            buffer->addLine(action.address);
            saveLines(startPageFile(), buffer->lines());
            buffer->clear();
            break;
        }
        case TitleActionKind::AddToBatchList:
            resizeAllPanel->addEntry(addressBar->address());
            break;
        case TitleActionKind::NoUpdate:
            message(QStringLiteral("No update available"));
            break;
        }
    }
}

void ImageBrowser::checkForUpdate()
{
    webPanel->show();
    updatePending = 1;
    updateLimit_->start(webAddresses().updateLimitMs);
    browseTo(webAddresses().updatePage);
}

// The update page answers through its title; this only notices that it never
// came: its load failed, or it did not finish in time.
void ImageBrowser::webDownloadComplete(bool ok)
{
    if (!updatePending)
        return;
    updatePending = 0;
    updateLimit_->stop();
    if (!ok)
        message(QStringLiteral("Not Online"));
}

void ImageBrowser::updateCheckTimedOut()
{
    if (!updatePending)
        return;
    updatePending = 0;
    webView->stop();
    message(QStringLiteral("Not Online"));
}

void ImageBrowser::goHome()
{
    if (QFileInfo::exists(homePageFile()) && fileLines->loadFromFile(homePageFile()) && fileLines->count() >= 1)
        homePage = fileLines->lines().constFirst();
    fileLines->clear();
    webPanel->show();
    browseTo(homePage);
}

void ImageBrowser::saveLocationAsHome()
{
    const QString address = addressBar->address();
    fileLines->clear();
    fileLines->addLine(address);
    const bool saved = saveLines(homePageFile(), fileLines->lines());
    fileLines->clear();
    if (saved)
        homePage = address;
}
