// What the Workgroup tab's buttons and Click Paste boxes do.
#include "scrambler/workgroup_tab.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>

#include "animation/preview_window.h"
#include "app/image_page.h"
#include "browser/image_browser.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/waitcursor.h"
#include "platform/webview.h"
#include "scrambler/open_scrambled_dialog.h"
#include "scrambler/scramble.h"
#include "scrambler/scrambler_window.h"
#include "scrambler/scramblerpictures.h"

namespace {

// A press on the watched control, or a double click taken as one.
class PressFilter : public QObject {
public:
    // The parent given is the control being watched, so the filter is deleted along with it. It
    // does not install itself; connectCommands does that.
    PressFilter(QObject* parent, std::function<void()> pressed) : QObject(parent), pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt reports the second press of a double click as MouseButtonDblClick and not as another
        // press. Taking both means two quick clicks run the action twice, and neither is lost.
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        // The type test must stay first: the cast to QMouseEvent is valid only for the event types
        // it lets through.
        if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            pressed_();
            // Returning true ends the event here, so the control's own mouse handling does not see
            // a left press. Other buttons and events go on as usual.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> pressed_;
};

} // namespace

void WorkgroupTab::connectCommands()
{
    connect(visitButton, &QToolButton::clicked, this, &WorkgroupTab::visitTypedAddress);
    connect(stopBrowserButton, &QToolButton::clicked, workgroupBrowser, &platform::WebView::stop);
    connect(browserBackButton, &QToolButton::clicked, workgroupBrowser, &platform::WebView::goBack);
    connect(browserNextButton, &QToolButton::clicked, workgroupBrowser, &platform::WebView::goForward);
    connect(exampleSiteButton, &QToolButton::clicked, this, &WorkgroupTab::showExample);
    // The picture controls are given no clicked signal here, so a filter turns a left press into a
    // paste. Each lambda names its own picture, which is how one paste method serves both boxes.
    keyPicture->installEventFilter(new PressFilter(keyPicture, [this] { pasteFromClipboard(keyPicture); }));
    scrambledPicture->installEventFilter(
        new PressFilter(scrambledPicture, [this] { pasteFromClipboard(scrambledPicture); }));
    connect(unscrambleButton, &QToolButton::clicked, this, &WorkgroupTab::unscramble);
    connect(viewLargerButton, &QToolButton::clicked, this, &WorkgroupTab::viewLarger);
    connect(sendToPaintButton, &QToolButton::clicked, this, &WorkgroupTab::sendToPaint);
    connect(clearBothButton, &QToolButton::clicked, this, &WorkgroupTab::clearBoth);
    connect(workgroupHelpButton, &QToolButton::clicked, workgroupHelpPanel, &QWidget::show);
    connect(workgroupHelpDoneButton, &QToolButton::clicked, workgroupHelpPanel, &QWidget::hide);
    // The slot is read at the click, not when the connection is made, so the window need not exist
    // yet at this point.
    connect(moreAboutKeysButton, &QToolButton::clicked, this, [this] { reach_.imageScrambler->show(); });
}

void WorkgroupTab::visit(const QString& address)
{
    addressEdit->setText(address);
    // Going through the field keeps one route to the browser, and the field shows the address that
    // was asked for.
    visitTypedAddress();
}

void WorkgroupTab::visitTypedAddress()
{
    workgroupBrowser->navigate(addressEdit->text());
}

void WorkgroupTab::showExample()
{
    visit(platform::programFolder() + QStringLiteral("bin/workgroup/example.html"));
}

void WorkgroupTab::pasteFromClipboard(platform::ImageControl* image)
{
    const platform::ClipboardBitmap clip = platform::readClipboardBitmap();
    // The status is tested before the bitmap is used. On failure the method returns early, and the
    // box keeps the picture it had.
    if (clip.status != platform::ClipboardBitmap::Status::Ok) {
        platform::ui::messageBox(window(), QStringLiteral("Clipboard not available"), QStringLiteral("Error"));
        return;
    }
    // Key and scrambled picture both pass through scramblePicture, so unscramble later compares
    // two pictures in the same form.
    image->setBitmap(scrambler::scramblePicture(clip.bitmap));
}

void WorkgroupTab::unscramble()
{
    // An empty box or other long work makes the press do nothing, without a message.
    if (keyPicture->bitmap().isNull() || scrambledPicture->bitmap().isNull() || platform::ui::isBusy())
        return;
    // Kept outside the block so that the outcome is still known after the busy guard and the
    // hourglass have ended; a refusal is then shown with the normal cursor.
    bool unscrambled = false;
    {
        const platform::ui::BusyGuard busy;
        const platform::ui::WaitCursor hourglass;
        // The commands that read or change the two pictures. The address row and Help are left out
        // and stay enabled.
        const QList<QWidget*> commands = {keyPicture,       scrambledPicture,  unscrambleButton,
                                          viewLargerButton, sendToPaintButton, clearBothButton};
        for (QWidget* command : commands)
            command->setEnabled(false);
        const QImage result = reach_.openScrambled->unscrambleFor(scrambledPicture->bitmap(), keyPicture->bitmap());
        unscrambled = !result.isNull();
        // The result replaces its source, so pressing the button again would work on the already
        // unscrambled picture. A null result leaves the scrambled picture in the box.
        if (unscrambled)
            scrambledPicture->setBitmap(result);
        for (QWidget* command : commands)
            command->setEnabled(true);
    }
    if (!unscrambled)
        scrambler::refuseTooSmall(*reach_.information, scrambledPicture->bitmap().size(), true);
}

void WorkgroupTab::viewLarger()
{
    const QImage& picture = scrambledPicture->bitmap();
    if (picture.isNull())
        return;
    reach_.preview->showPicture(picture);
    // The window's inside takes the picture's own size in pixels before it is shown: a 640 x 480
    // picture gets a 640 x 480 area.
    reach_.preview->setClientSize(picture.width(), picture.height());
    reach_.preview->show();
}

void WorkgroupTab::sendToPaint()
{
    // The empty box is tested first, so nobody is asked about saving when there is nothing to
    // send.
    if (scrambledPicture->bitmap().isNull() || !page_.askToSaveChanges())
        return;
    // Tested before the browser's buffer is touched, so a refusal leaves the buffer as it was.
    if (ImageBrowser::tooLargeForPage(scrambledPicture->bitmap().size())) {
        ImageBrowser::showTooLargeForPage(*reach_.information);
        return;
    }
    reach_.browser->storePicture(scrambledPicture->bitmap());
    // The buffer now holds a picture of no file: the page must not take the
    // name of the browser's last picture, nor the browser reload it.
    reach_.browser->setWindowTitle(QStringLiteral("temp.bmp"));
    reach_.browser->addressIsPicture = 0;
    reach_.browser->loadIntoPaint();
    platform::ui::letRun();
    // This overwrites the buffer with a white 100 x 100 bitmap, so it must follow loadIntoPaint,
    // which works from that buffer.
    scrambler::giveBufferBack(*reach_.browser, QSize(100, 100));
}

void WorkgroupTab::clearBoth()
{
    // Anything but Yes, whether No, Cancel or a closed box, leaves both pictures in place.
    if (platform::ui::messageBox(window(), QStringLiteral("Clear both of the images in Click Paste?"),
                                 QStringLiteral("Clear both Images"), platform::ui::Buttons::YesNoCancel,
                                 platform::ui::Icon::Question)
        != platform::ui::Answer::Yes)
        return;
    scrambledPicture->clear();
    keyPicture->clear();
}
