// What the browser does with the titles of the pages it shows, the home page
// buttons and the update check.
#include "browser/web_navigator.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include "animation/animation_manager.h"
#include "app/information_dialog.h"
#include "browser/address_bar.h"
#include "browser/savelines.h"
#include "browser/titlecommands.h"
#include "browser/webaddresses.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/webview.h"
#include "platform/localfiles.h"

namespace {

QString startPageFile()
{
    return platform::programFolder() + QStringLiteral("bin/psttrt.fle");
}

QString homePageFile()
{
    return platform::programFolder() + QStringLiteral("bin/hmeste.fle");
}

} // namespace

void WebNavigator::message(const QString& line)
{
    informationDialog_->mbox(line, QString(), QString(), QString(), QString(), InformationDialog::OkOnly);
}

void WebNavigator::webTitleChanged(const QString& title)
{
    if (title.size() < kLongTitle)
        lastTitleLabel->setText(title);
    runTitleCommands(title);
}

void WebNavigator::runTitleCommands(const QString& title)
{
    // The page that set the title is the one the view shows, not the one it
    // may be loading: a page could otherwise name itself after a page of the
    // maker's site that is on its way.
    const QUrl page = webView->committedLocation();
    const QList<TitleAction> actions = titleActions(title, page, webAddresses());
    for (const TitleAction& action : actions) {
        switch (action.kind) {
        case TitleActionKind::ShowWindow:
            emit windowAsked();
            break;
        case TitleActionKind::Navigate:
            emit webPanelAsked();
            webView->navigate(action.address);
            break;
        case TitleActionKind::StoreStartPage: {
            platform::LineListBox* buffer = animationManager_->sharedLineBuffer();
            buffer->clear();
            buffer->addLine(action.address);
            saveLines(window, startPageFile(), buffer->lines());
            buffer->clear();
            break;
        }
        case TitleActionKind::NoUpdate:
            message(QStringLiteral("No update available"));
            break;
        }
    }
}

// A page from elsewhere that sets such a title while it loads, or while the
// program's page comes back in its place, adds nothing: the title must come
// from the program's own picture page itself, on show and not being left.
void WebNavigator::webPageTitleChanged(const QString& title, const QUrl& page)
{
    const QUrl ownPage = QUrl::fromLocalFile(platform::programFolder() + QStringLiteral("imview.html"));
    if (titleAddsToBatchList(title, page, webView->committedLocation(), ownPage))
        emit batchEntryAsked(addressBar->address());
}

void WebNavigator::checkForUpdate()
{
    emit webPanelAsked();
    updatePending_ = true;
    updateLimit_->start(webAddresses().updateLimitMs);
    webView->navigate(webAddresses().updatePage);
}

// The update page answers through its title; this only notices that it never
// came: its load failed, or it did not finish in time.
void WebNavigator::webDownloadComplete(bool ok)
{
    if (!updatePending_)
        return;
    updatePending_ = false;
    updateLimit_->stop();
    if (!ok)
        message(QStringLiteral("Not Online"));
}

void WebNavigator::updateCheckTimedOut()
{
    if (!updatePending_)
        return;
    updatePending_ = false;
    webView->stop();
    message(QStringLiteral("Not Online"));
}

void WebNavigator::goHome()
{
    if (platform::localPathExists(homePageFile())
        && fileLines->loadFromFile(homePageFile(), platform::LineText::Names) && fileLines->count() >= 1)
        homePage_ = fileLines->lines().constFirst();
    fileLines->clear();
    emit webPanelAsked();
    webView->navigate(homePage_);
}

void WebNavigator::saveLocationAsHome()
{
    const QString address = addressBar->address();
    fileLines->clear();
    fileLines->addLine(address);
    const bool saved = saveLines(window, homePageFile(), fileLines->lines());
    fileLines->clear();
    if (saved)
        homePage_ = address;
}
