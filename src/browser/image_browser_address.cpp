// What the window does for its address row and its web side: "Go to url", an
// address that names a picture, and what the web navigator asks of the window.
#include "browser/image_browser.h"

#include <QFileInfo>
#include <QLabel>

#include "browser/address_bar.h"
#include "browser/addressbox.h"
#include "browser/batch_panel.h"
#include "browser/picture_tool_row.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "browser/web_navigator.h"
#include "platform/localnames.h"

void ImageBrowser::connectAddressBox()
{
    connect(addressBar, &AddressBar::addressEdited, this, &ImageBrowser::addressChanged);
    connect(addressBar, &AddressBar::goAsked, this, &ImageBrowser::goToTypedAddress);
    connect(webNavigator, &WebNavigator::windowAsked, this, [this] {
        show();
        raise();
    });
    connect(webNavigator, &WebNavigator::webPanelAsked, this, &ImageBrowser::showWebPanel);
    connect(webNavigator, &WebNavigator::webViewOnlyAsked, this, &ImageBrowser::selectWebViewOnly);
    connect(webNavigator, &WebNavigator::navigationStarting, this, [this] { slideShow->enableStop(true); });
    connect(webNavigator, &WebNavigator::batchEntryAsked, resizeAllPanel, &BatchPanel::addEntry);
}

void ImageBrowser::checkForUpdate()
{
    webNavigator->checkForUpdate();
}

void ImageBrowser::selectWebViewOnly()
{
    viewModeRow->markMode(ViewMode::Preview); // its handler would write a picture page
    viewSwitch();
}

void ImageBrowser::addressChanged()
{
    addressIsPicture = 0;
    const QString file = addressFile(addressBar->address());
    if (file.isEmpty() || !platform::isLocalFile(file))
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
    if (platform::isLocalFile(file))
        openPictureFile(file);
    if (viewModeRow->mode() == ViewMode::Preview)
        showPreviewMode(); // the picture page of the file just loaded
    else
        viewModeRow->setMode(ViewMode::Preview);
}
