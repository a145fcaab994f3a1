// The address box with its drop-down of typed addresses, "Go to url", the
// favourites page, and what the window does as the web view navigates.
#include "browser/image_browser.h"

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include "browser/address_bar.h"
#include "browser/addressbox.h"
#include "browser/favourites.h"
#include "browser/picture_tool_row.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/messagebox.h"
#include "platform/webview.h"

namespace {

QString historyFile()
{
    return platform::programFolder() + QStringLiteral("Favs/dropdown.txt");
}

QString favouritesFile()
{
    return platform::programFolder() + QStringLiteral("Favs/fav001.html");
}

QString favouritesHelpFile()
{
    return platform::programFolder() + QStringLiteral("Favs/howtofav001.htm");
}

} // namespace

void ImageBrowser::connectAddressBox()
{
    connect(addressBar, &AddressBar::addressEntered, this, &ImageBrowser::addressEntered);
    connect(addressBar, &AddressBar::addressEdited, this, &ImageBrowser::addressChanged);
    connect(addressBar, &AddressBar::historyAsked, this, [this] {
        typedAddress = addressBar->address();
        openAddressHistory();
    });
    addressHistory->installEventFilter(this);
    addressHistory->viewport()->installEventFilter(this);
    connect(addressBar, &AddressBar::goAsked, this, &ImageBrowser::goToTypedAddress);
    connect(addressBar, &AddressBar::homeAsked, this, &ImageBrowser::goHome);
    connect(addressBar, &AddressBar::setHomeAsked, this, &ImageBrowser::saveLocationAsHome);
    connect(addressBar, &AddressBar::favouritesAsked, this, &ImageBrowser::showFavourites);
    connect(addressBar, &AddressBar::addFavouriteAsked, this, &ImageBrowser::addToFavourites);
    connect(addressBar, &AddressBar::favouritesHelpAsked, this, &ImageBrowser::showFavouritesHelp);

    connect(webView, &platform::WebView::titleChanged, this, &ImageBrowser::webTitleChanged);
    connect(webView, &platform::WebView::beforeNavigate, this,
            [this](const QUrl& target, bool*) { webNavigationStarting(target); });
    connect(webView, &platform::WebView::navigateComplete, this, [this](const QUrl&, bool ok) {
        webNavigationComplete();
        webDownloadComplete(ok);
    });
    connect(updateLimit_, &QTimer::timeout, this, &ImageBrowser::updateCheckTimedOut);
}

void ImageBrowser::selectWebViewOnly()
{
    viewModeRow->markMode(ViewMode::Preview); // its handler would write a picture page
    viewSwitch();
}

void ImageBrowser::addressEntered()
{
    typedAddress = addressBar->address();
    saveToHistory(typedAddress);
    browseAddress(typedAddress);
}

bool ImageBrowser::saveToHistory(const QString& address)
{
    const QString file = historyFile();
    QStringList history;
    if (QFileInfo::exists(file)) {
        const std::optional<QStringList> read = platform::readLines(file);
        if (!read) {
            // Writing now would lose the addresses the file holds.
            platform::ui::messageBox(this, tr("Cannot open file \"%1\".").arg(file), tr("Error"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
            return false;
        }
        history = *read;
    }
    return saveLines(file, withNewestAddress(history, address));
}

void ImageBrowser::browseAddress(const QString& address)
{
    if (address.size() < 3)
        return;
    browseTo(address);
    selectWebViewOnly();
}

void ImageBrowser::openAddressHistory()
{
    addressHistory->clear();
    const QString file = historyFile();
    if (QFileInfo::exists(file)) {
        const std::optional<QStringList> read = platform::readLines(file);
        if (!read) {
            platform::ui::messageBox(this, tr("Cannot open file \"%1\".").arg(file), tr("Error"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
            return;
        }
        addressHistory->setPlainText(read->join(QLatin1Char('\n')));
    }
    addressHistory->moveCursor(QTextCursor::Start);
    addressHistory->document()->setModified(false);
    const QRect box = addressBar->addressArea();
    addressHistory->setGeometry(box.left(), box.bottom() + 1, qMax(box.width(), 300), 160);
    addressHistory->show();
    addressHistory->raise();
    addressHistory->setFocus();
}

void ImageBrowser::pickHistoryLine()
{
    addressBar->setAddress(addressHistory->textCursor().block().text());
}

void ImageBrowser::closeAddressHistory(bool clear)
{
    if (addressHistory->isHidden())
        return;
    addressHistory->hide(); // before the write: a message box would take the focus again
    if (addressHistory->document()->isModified()) {
        const QString text = addressHistory->toPlainText();
        saveLines(historyFile(), text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
    }
    if (clear)
        addressHistory->clear();
}

bool ImageBrowser::addressBoxEvent(QObject* watched, QEvent* event)
{
    if (!addressHistory)
        return false; // events that come while the window is still being built
    const QEvent::Type type = event->type();
    if (watched == addressHistory->viewport()) {
        if (type == QEvent::MouseButtonRelease)
            pickHistoryLine();
        return false;
    }
    if (watched != addressHistory)
        return false;
    if (type == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pickHistoryLine();
            closeAddressHistory(false);
            addressBar->focusAddress();
            return true;
        case Qt::Key_Escape:
            closeAddressHistory(true);
            addressBar->focusAddress();
            return true;
        default:
            return false;
        }
    }
    if (type == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            pickHistoryLine();
        return false;
    }
    if (type == QEvent::FocusOut)
        closeAddressHistory(false);
    return false;
}

void ImageBrowser::addressChanged()
{
    addressIsPicture = 0;
    const QString file = addressFile(addressBar->address());
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    if (isAddressPicture(file)) {
        addressIsPicture = 1;
        pictureToolRow->enableLoad(true);
        chosenFileLabel->setText(file);
    } else {
        pictureToolRow->enableLoad(false);
    }
}

void ImageBrowser::goToTypedAddress()
{
    const QString address = addressBar->address();
    if (address.size() < 3)
        return;
    if (isWebAddress(address)) {
        browseTo(address);
        selectWebViewOnly(); // the page of the address stays on show
        return;
    }
    const QString file = addressFile(address);
    if (QFileInfo(file).isFile())
        openPictureFile(file);
    if (viewModeRow->mode() == ViewMode::Preview)
        showPreviewMode(); // the picture page of the file just loaded
    else
        viewModeRow->setMode(ViewMode::Preview);
}

void ImageBrowser::showFavourites()
{
    selectWebViewOnly();
    browseTo(favouritesFile());
}

void ImageBrowser::addToFavourites()
{
    const QString address = addressBar->address();
    if (address.size() <= 2)
        return;
    const QString file = favouritesFile();
    fileLines->clear();
    if (QFileInfo::exists(file) && !fileLines->loadFromFile(file)) {
        platform::ui::messageBox(this, tr("Cannot open file \"%1\".").arg(file), tr("Error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    for (const QString& line : favouriteLines(address))
        fileLines->addLine(line);
    saveLines(file, fileLines->lines());
    fileLines->clear();
}

void ImageBrowser::showFavouritesHelp()
{
    const QString help = favouritesHelpFile();
    if (!QFileInfo::exists(help) && !saveLines(help, {favouritesHelpLine()}))
        return;
    selectWebViewOnly();
    browseTo(help);
}

void ImageBrowser::webNavigationStarting(const QUrl& target)
{
    // A page still loading is given up by the engine itself once the next
    // navigation starts; stopping it here would stop the new one as well.
    lastTarget = target;
    slideShow->enableStop(true);
}

void ImageBrowser::webNavigationComplete()
{
    const QString location = webView->location().toString();
    addressBar->setAddress(location);
    lastAddressLabel->setText(location);
}
