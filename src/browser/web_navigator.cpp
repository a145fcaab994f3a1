// The favourites page, addresses entered in the address box, and what the
// browser notes as the web view navigates.
#include "browser/web_navigator.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include "browser/address_bar.h"
#include "browser/favourites.h"
#include "browser/savelines.h"
#include "browser/webaddresses.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "platform/webview.h"
#include "platform/localfiles.h"

using platform::ui::named;

namespace {

// Fills in the program folder for the global function of the same name; calls below without an
// argument come here.
QString favouritesFile()
{
    return ::favouritesFile(platform::programFolder());
}

QString favouritesHelpFile()
{
    return platform::programFolder() + QStringLiteral("Favs/howtofav001.htm");
}

} // namespace

// information and manager are references to the caller's pointers, read at the time of use. The
// pointers may thus be set after this object is built, but the variables holding them must outlive
// it.
WebNavigator::WebNavigator(QWidget* window, platform::WebView* webView, AddressBar* addressBar,
                           InformationDialog* const& information, AnimationManager* const& manager)
    : QObject(window), window(window), webView(webView), addressBar(addressBar),
      informationDialog_(information), animationManager_(manager), homePage_(defaultHomeAddress())
{
    setObjectName(QStringLiteral("webNavigator"));
    lastAddressLabel = named(new QLabel(window), QStringLiteral("lastAddressLabel"));
    lastAddressLabel->hide();
    lastTitleLabel = named(new QLabel(window), QStringLiteral("lastTitleLabel"));
    lastTitleLabel->hide();
    fileLines = named(new platform::LineListBox(window), QStringLiteral("fileLines"));
    fileLines->hide();
    // Single shot, so one start of the update check can time out at most once.
    updateLimit_ = new QTimer(this);
    updateLimit_->setSingleShot(true);
    // The help page itself needs no test, as showFavouritesHelp() writes it when it is missing.
    addressBar->enableFavouritesHelp(platform::localPathExists(favouritesFile()));
    // The function captures nothing of this object, so the web view may keep it for longer than
    // this object lives.
    webView->setRemotePicturePages([](const QUrl& url) { return isFavouritesPage(url, platform::programFolder()); });

    connect(addressBar, &AddressBar::addressEntered, this, &WebNavigator::browseAddress);
    connect(addressBar, &AddressBar::homeAsked, this, &WebNavigator::goHome);
    connect(addressBar, &AddressBar::setHomeAsked, this, &WebNavigator::saveLocationAsHome);
    connect(addressBar, &AddressBar::favouritesAsked, this, &WebNavigator::showFavourites);
    connect(addressBar, &AddressBar::addFavouriteAsked, this, &WebNavigator::addToFavourites);
    connect(addressBar, &AddressBar::favouritesHelpAsked, this, &WebNavigator::showFavouritesHelp);

    // The first signal brings a bare title, for the commands judged by the page on show; the
    // second also names the page that set it, which the batch list command needs.
    connect(webView, &platform::WebView::titleChanged, this, &WebNavigator::webTitleChanged);
    connect(webView, &platform::WebView::pageTitleChanged, this, &WebNavigator::webPageTitleChanged);
    connect(webView, &platform::WebView::beforeNavigate, this,
            [this](const QUrl&, bool*) { webNavigationStarting(); });
    // The address is noted first, whether or not the load succeeded; the second call then ends a
    // waiting update check and may put up a message.
    connect(webView, &platform::WebView::navigateComplete, this, [this](const QUrl&, bool ok) {
        webNavigationComplete();
        webDownloadComplete(ok);
    });
    connect(updateLimit_, &QTimer::timeout, this, &WebNavigator::updateCheckTimedOut);
}

void WebNavigator::browseAddress(const QString& address)
{
    // One or two characters are ignored: "ab" does nothing, "a.b" is navigated to.
    if (address.size() < 3)
        return;
    webView->navigate(address);
    emit webViewOnlyAsked();
}

void WebNavigator::showFavourites()
{
    emit webViewOnlyAsked();
    webView->navigate(favouritesFile());
}

// Adds to the favourites page by reading the whole file, appending the new lines and writing
// everything back. fileLines is shared with the home page commands, so it is cleared before use
// and again afterwards.
void WebNavigator::addToFavourites()
{
    const QString address = addressBar->address();
    if (address.size() <= 2)
        return;
    const QString file = favouritesFile();
    fileLines->clear();
    // A missing file is no error: the list stays empty and the save creates the file. A file that
    // exists but cannot be read must end the command here, or the save would replace all earlier
    // favourites with the new one.
    if (platform::localPathExists(file) && !fileLines->loadFromFile(file, platform::LineText::Names)) {
        platform::ui::messageBox(window, tr("Cannot open file \"%1\".").arg(file), tr("Error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    for (const QString& line : favouriteLines(address))
        fileLines->addLine(line);
    saveLines(window, file, fileLines->lines());
    fileLines->clear();
}

void WebNavigator::showFavouritesHelp()
{
    const QString help = favouritesHelpFile();
    // Written on first use and kept afterwards. If that fails, the view stays on its present page.
    if (!platform::localPathExists(help) && !saveLines(window, help, {favouritesHelpLine()}))
        return;
    emit webViewOnlyAsked();
    webView->navigate(help);
}

void WebNavigator::webNavigationStarting()
{
    // A page still loading is given up by the engine itself once the next
    // navigation starts; stopping it here would stop the new one as well.
    emit navigationStarting();
}

// Puts the view's own location in the address box, which addToFavourites() and
// saveLocationAsHome() read. They therefore act on the page last navigated to, unless the box has
// been edited since.
void WebNavigator::webNavigationComplete()
{
    const QString location = webView->location().toString();
    addressBar->setAddress(location);
    lastAddressLabel->setText(location);
}
