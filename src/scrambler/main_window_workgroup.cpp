// The Workgroup tab: a group that shares one key picture reads scrambled
// pictures published on an ordinary web page. A member views the page here,
// copies a scrambled picture, pastes it and the key, and unscrambles it.
#include "app/main_window.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "animation/preview_window.h"
#include "app/framebuilding.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "platform/ui/waitcursor.h"
#include "platform/webview.h"
#include "scrambler/open_scrambled_dialog.h"
#include "scrambler/scramble.h"
#include "scrambler/scrambler_window.h"
#include "scrambler/scramblerpictures.h"

using platform::ui::named;

namespace {

// A press on the watched control, or a double click taken as one.
class PressFilter : public QObject {
public:
    // The parent owns the filter. Giving it the watched control as parent makes the two go away
    // together.
    PressFilter(QObject* parent, std::function<void()> pressed) : QObject(parent), pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends the second press of a quick pair as a double click instead of a press. Counting
        // both means that two fast clicks run the action twice, not once.
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            pressed_();
            // True ends the event here, so the control's own mouse handling does not see a left
            // press. Other buttons and other events go on as usual.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> pressed_;
};

const QString kDropHint = QStringLiteral("Drag Scrambled Image from Left and drop here");

const QString kAboutWorkgroups = QStringLiteral(
    "A workgroup shares one key picture: any colourful photograph of at least 300 x 300 pixels that every member "
    "keeps. Members scramble their pictures with it and e-mail them to the group leader, who publishes them on an "
    "ordinary web site, full size or reduced to thumbnails or bullets by an image tag's width. Anyone can visit the "
    "site, but only a holder of the key picture sees the pictures: copy a scrambled picture from the page above, "
    "click the lower Click Paste box, paste the key into the upper one the same way, and press UN-SCRAMBLE. "
    "The scramble only shifts each row of pixels sideways by an amount read from the key: it keeps pictures from "
    "casual eyes, not from someone determined to restore them without the key. Do not trust it with secrets.");

const QString kKeysFromDiskOrWeb = QStringLiteral(
    "IMPORTANT: IF YOU SCRAMBLED AN IMAGE WITH AN IMAGE KEY LOADED FROM DISK, THEN DE-SCRAMBLE WITH A KEY LOADED "
    "FROM DISK. IF YOU SCRAMBLED WITH A KEY COPIED FROM A WEB PAGE, THEN DE-SCRABLE WITH A KEY COPIED FROM A WEB "
    "PAGE. ALTHOUGH AN IMAGE FROM DISK, AND AN IMAGE COPIED FROM A BROWSER WINDOW, LOOK THE SAME, THERE MAY BE "
    "SUBTLE DIFFERENCES, WHICH WILL EMMERGE IN THE DE-SCRAMBLED IMAGE.");

// A "Click Paste" box: its caption, and the picture shown stretched.
QGroupBox* clickPastePanel(QWidget* parent, const char* name, const QString& caption,
                           platform::ImageControl* image)
{
    // The image may come with another parent: adding it to the box's layout makes it a child of
    // the box. The caller keeps the pointer and uses it later to read and set the picture.
    auto* box = named(new QGroupBox(QStringLiteral("Click Paste"), parent), QLatin1String(name));
    box->setToolTip(kDropHint);
    auto* inside = new QVBoxLayout(box);
    inside->setContentsMargins(4, 2, 4, 4);
    inside->setSpacing(2);
    inside->addWidget(new QLabel(caption, box));
    // Stretching lets a picture of any size fit the box, so the layout decides the size and not
    // the pasted bitmap.
    image->setStretch(true);
    image->setMinimumSize(160, 56);
    image->setToolTip(kDropHint);
    inside->addWidget(image, 1);
    return box;
}

QLabel* helpText(QWidget* parent, const char* name, const QString& text)
{
    auto* label = named(new QLabel(text, parent), QLatin1String(name));
    // Without wrapping, the long text would be one line per paragraph and force the help panel as
    // wide as that line.
    label->setWordWrap(true);
    return label;
}

} // namespace

// Builds the tab from top to bottom: address row, browser beside the pictures and their commands,
// then the hidden help panel. The connections come last because they need the controls made above
// them.
void MainWindow::buildWorkgroupTab()
{
    auto* tab = new QVBoxLayout(TabSheet8);
    tab->setContentsMargins(2, 2, 2, 2);

    auto* address = new QHBoxLayout;
    Edit12 = named(new QLineEdit(TabSheet8), QStringLiteral("Edit12"));
    Edit12->setToolTip(QStringLiteral("Right Click on Browser Window for menu"));
    address->addWidget(Edit12, 1);
    SpeedButton75 = speedButton(TabSheet8, "SpeedButton75", QStringLiteral("Visit"),
                                QStringLiteral("Paste url into text area, then click this button to visit  the link."));
    SpeedButton76 = speedButton(TabSheet8, "SpeedButton76", QStringLiteral("Stop Browser"),
                                QStringLiteral("Stop Browser"));
    SpeedButton96 = speedButton(TabSheet8, "SpeedButton96", QStringLiteral("Back"), QStringLiteral("Back"));
    SpeedButton97 = speedButton(TabSheet8, "SpeedButton97", QStringLiteral("Next"), QStringLiteral("Next"));
    BitBtn69 = speedButton(TabSheet8, "BitBtn69", QStringLiteral("Example"));
    for (QToolButton* button : {SpeedButton75, SpeedButton76, SpeedButton96, SpeedButton97, BitBtn69})
        address->addWidget(button);
    tab->addLayout(address);

    auto* middle = new QHBoxLayout;
    WebBrowser2 = named(new platform::WebView(TabSheet8), QStringLiteral("WebBrowser2"));
    WebBrowser2->setMinimumSize(200, 150);
    // The shipped example shows its pictures; no other local page in the tab
    // may show or read local files.
    WebBrowser2->setOwnPages([](const QUrl& url) {
        // The whole address must match, so another file in the same folder is not an own page.
        // BitBtn69Click builds its path from the same parts, and the two must stay the same or the
        // example loses its pictures.
        return url == QUrl::fromLocalFile(platform::programFolder() + QStringLiteral("bin/workgroup/example.html"));
    });
    middle->addWidget(WebBrowser2, 1);

    // The pictures and their commands scroll when the help panel leaves
    // them too little height.
    auto* sideScroll = named(new QScrollArea(TabSheet8), QStringLiteral("ScrollBox3"));
    // Lets the inner panel grow with the scroll area. Without it the panel would keep its own size
    // and leave the added space unused.
    sideScroll->setWidgetResizable(true);
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sidePanel = new QWidget(sideScroll);
    auto* side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    Image13 = named(new platform::ImageControl(sidePanel), QStringLiteral("Image13"));
    Image10 = named(new platform::ImageControl(sidePanel), QStringLiteral("Image10"));
    // Both boxes have stretch 1 and share the spare height equally, while the buttons below have a
    // fixed height.
    side->addWidget(clickPastePanel(sidePanel, "Panel30", QStringLiteral("Key image"), Image13), 1);
    side->addWidget(clickPastePanel(sidePanel, "Panel31", QStringLiteral("Scrambled image"), Image10), 1);
    BitBtn65 = speedButton(sidePanel, "BitBtn65", QStringLiteral("UN-SCRAMBLE"),
                           QStringLiteral("Decrypts your installed workgroup key."));
    BitBtn61 = speedButton(sidePanel, "BitBtn61", QStringLiteral("View Larger"));
    SpeedButton72 = speedButton(sidePanel, "SpeedButton72", QStringLiteral("Send lower image to Paint"),
                                QStringLiteral("Send lower image to Paint"));
    SpeedButton74 = speedButton(sidePanel, "SpeedButton74", QStringLiteral("Clear both Click Paste Image"),
                                QStringLiteral("Clear both Click Paste Image"));
    BitBtn63 = speedButton(sidePanel, "BitBtn63", QStringLiteral("Help"));
    for (QToolButton* button : {BitBtn65, BitBtn61, SpeedButton72, SpeedButton74, BitBtn63}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        side->addWidget(button);
    }
    sideScroll->setWidget(sidePanel);
    // The horizontal scroll bar is off, so content wider than the area could not be reached. The
    // width is therefore taken from the panel once its controls are in: a hint of 180 gives a
    // minimum of 196.
    sideScroll->setMinimumWidth(sidePanel->minimumSizeHint().width() + 16);
    middle->addWidget(sideScroll);
    tab->addLayout(middle, 1);

    Panel32 = panel(TabSheet8, "Panel32");
    auto* help = new QVBoxLayout(Panel32);
    auto* textScroll = named(new QScrollArea(Panel32), QStringLiteral("ScrollBox4"));
    textScroll->setWidgetResizable(true);
    textScroll->setFrameShape(QFrame::NoFrame);
    textScroll->setMinimumHeight(60);
    // The two limits keep the texts from taking the browser's room: the area is between 60 and 150
    // high, and longer text scrolls.
    textScroll->setMaximumHeight(150);
    auto* texts = new QWidget(textScroll);
    auto* textColumn = new QVBoxLayout(texts);
    textColumn->addWidget(helpText(texts, "Memo3", kAboutWorkgroups));
    textColumn->addWidget(helpText(texts, "Memo4", kKeysFromDiskOrWeb));
    textScroll->setWidget(texts);
    help->addWidget(textScroll);
    auto* bar = new QHBoxLayout;
    bar->addWidget(named(new QLabel(QStringLiteral("Using the Workgroup Area"), Panel32), QStringLiteral("Label70")),
                   1);
    MoreAboutKeys = speedButton(Panel32, "MoreAboutKeys", QStringLiteral("More About Keys"));
    HelpDone = speedButton(Panel32, "HelpDone", QStringLiteral("Done"));
    bar->addWidget(MoreAboutKeys);
    bar->addWidget(HelpDone);
    help->addLayout(bar);
    // Hidden from the start; BitBtn63 shows the panel and HelpDone hides it. A hidden widget takes
    // no room in the layout, so the browser gets the height back.
    Panel32->hide();
    tab->addWidget(Panel32);

    // Nothing a page does (its status text, its title) reaches a command:
    // only the buttons here act.
    connect(SpeedButton75, &QToolButton::clicked, this, &MainWindow::SpeedButton75Click);
    // Stop, back and forward go straight to the browser widget. They are harmless before the first
    // visit, when there is no engine yet, because those methods test for it.
    connect(SpeedButton76, &QToolButton::clicked, WebBrowser2, &platform::WebView::stop);
    connect(SpeedButton96, &QToolButton::clicked, WebBrowser2, &platform::WebView::goBack);
    connect(SpeedButton97, &QToolButton::clicked, WebBrowser2, &platform::WebView::goForward);
    connect(BitBtn69, &QToolButton::clicked, this, &MainWindow::BitBtn69Click);
    // Each filter is a child of the control it watches, and its action names that same control, so
    // a press pastes into the box that was pressed.
    Image13->installEventFilter(new PressFilter(Image13, [this] { pasteClickImage(Image13); }));
    Image10->installEventFilter(new PressFilter(Image10, [this] { pasteClickImage(Image10); }));
    connect(BitBtn65, &QToolButton::clicked, this, &MainWindow::BitBtn65Click);
    connect(BitBtn61, &QToolButton::clicked, this, &MainWindow::BitBtn61Click);
    connect(SpeedButton72, &QToolButton::clicked, this, &MainWindow::SpeedButton72Click);
    connect(SpeedButton74, &QToolButton::clicked, this, &MainWindow::SpeedButton74Click);
    connect(BitBtn63, &QToolButton::clicked, Panel32, &QWidget::show);
    connect(HelpDone, &QToolButton::clicked, Panel32, &QWidget::hide);
    connect(MoreAboutKeys, &QToolButton::clicked, this, [] { scramblerWindow->show(); });
}

// The text is passed on as typed; navigate() decides whether it is a local path or a web address.
void MainWindow::SpeedButton75Click()
{
    WebBrowser2->navigate(Edit12->text());
}

void MainWindow::BitBtn69Click()
{
    // The path goes through the address field, so the user sees what is opened and Visit can open
    // it again.
    Edit12->setText(platform::programFolder() + QStringLiteral("bin/workgroup/example.html"));
    SpeedButton75Click();
}

// Serves both boxes. The clipboard picture goes through scramblePicture before it is set, for the
// key as well as for the scrambled picture.
void MainWindow::pasteClickImage(platform::ImageControl* image)
{
    const platform::ClipboardBitmap clip = platform::readClipboardBitmap();
    // Any status but Ok leaves the box with the picture it had.
    if (clip.status != platform::ClipboardBitmap::Status::Ok) {
        platform::ui::messageBox(this, QStringLiteral("Clipboard not available"), QStringLiteral("Error"));
        return;
    }
    image->setBitmap(scrambler::scramblePicture(clip.bitmap));
}

// Lends the two pictures to the open dialog, which does the work without being shown, and puts the
// result back into the lower box.
void MainWindow::BitBtn65Click()
{
    // The busy test keeps a second press from starting the work again while the first is still
    // running, since letRun is called during it.
    if (Image13->bitmap().isNull() || Image10->bitmap().isNull() || platform::ui::isBusy())
        return;
    bool unscrambled = false;
    {
        // Both objects last until the end of this block, so the wait cursor and the busy state are
        // over before the size check below can show anything.
        const platform::ui::BusyGuard busy;
        const platform::ui::WaitCursor hourglass;
        // The listed controls read or change the same two pictures, so they are switched off until
        // the result is in place.
        const QList<QWidget*> commands = {Image13, Image10, BitBtn65, BitBtn61, SpeedButton72, SpeedButton74};
        for (QWidget* command : commands)
            command->setEnabled(false);
        // unscramble() takes its input from the dialog's own controls, so both must be filled
        // before the call.
        openScrambledDialog->keyImage->setBitmap(Image13->bitmap());
        openScrambledDialog->scrambledImage->setBitmap(Image10->bitmap());
        unscrambled = openScrambledDialog->unscramble();
        // The result replaces the scrambled picture. After a failure Image10 keeps the scrambled
        // one, so the user can change the key and try again.
        if (unscrambled)
            Image10->setBitmap(openScrambledDialog->unscrambledImage->bitmap());
        platform::ui::letRun();
        // Comes after the result was copied to Image10, because it empties the dialog's result
        // too. It runs after a failure as well, so the dialog is not left with this tab's
        // pictures.
        openScrambledDialog->clearPictures();
        for (QWidget* command : commands)
            command->setEnabled(true);
    }
    // unscramble() reports failure without a message, so the picture's size is checked again here.
    // The second argument is the same one that unscrambleIntoPage passes for an unscramble.
    if (!unscrambled)
        scrambler::refuseTooSmall(Image10->bitmap().size(), true);
}

void MainWindow::BitBtn61Click()
{
    // A reference to the bitmap held by Image10, used within this call only.
    const QImage& picture = Image10->bitmap();
    if (picture.isNull())
        return;
    previewWindow->pictureView->setBitmap(picture);
    // The window's inside is made as large as the picture: 640 by 480 pixels gives a client area
    // of 640 by 480.
    previewWindow->setClientSize(picture.width(), picture.height());
    previewWindow->show();
}

void MainWindow::SpeedButton72Click()
{
    // The order matters: with no picture the user is not bothered with the question about saving,
    // and a refusal there stops the command before anything changes.
    if (Image10->bitmap().isNull() || !checktosave())
        return;
    // Tested before the browser's picture box is touched, so a picture that is too large leaves
    // the browser as it was.
    if (ImageBrowser::tooLargeForPage(Image10->bitmap().size())) {
        ImageBrowser::showTooLargeForPage();
        return;
    }
    imageBrowser->pictureBox->setBitmap(Image10->bitmap());
    // The buffer now holds a picture of no file: the page must not take the
    // name of the browser's last picture, nor the browser reload it.
    imageBrowser->setWindowTitle(QStringLiteral("temp.bmp"));
    imageBrowser->addressIsPicture = 0;
    // Must follow the three settings above, which give the browser the picture and the name to
    // hand over.
    imageBrowser->loadIntoPaint();
    platform::ui::letRun();
    // Comes last, when the page has taken the picture.
    scrambler::giveBufferBack(QSize(100, 100));
}

void MainWindow::SpeedButton74Click()
{
    // No, Cancel and closing the question without Yes keep both pictures.
    if (platform::ui::messageBox(this, QStringLiteral("Clear both of the images in Click Paste?"),
                                 QStringLiteral("Clear both Images"), platform::ui::Buttons::YesNoCancel,
                                 platform::ui::Icon::Question)
        != platform::ui::Answer::Yes)
        return;
    Image10->clear();
    Image13->clear();
}
