/*
 * Builds the Workgroup tab as one column: an address row, then the web view beside a scrolling
 * column with two picture boxes and their commands, then a help panel that starts hidden. Helper
 * functions make the repeated pieces, and the widgets that commands work on are kept in members,
 * while Qt's parent ownership looks after the rest. The constructor ends by calling
 * connectCommands, which ties the finished widgets to the methods that act. The order of the steps
 * matters for that call and for the width of the scrolling column, which is measured after it is
 * filled.
 */
#include "scrambler/workgroup_tab.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/named.h"
#include "platform/webview.h"

using platform::ui::named;

namespace {

// Shared by the group box and the picture inside it, so the hint is the same over the frame, the
// caption and the picture.
const QString kDropHint = QStringLiteral("Drag Scrambled Image from Left and drop here");

// Shown through helpText, which wraps it; the literal holds no line breaks, so the pieces join
// into a single paragraph.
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
    // The object name goes on the box, not on the picture; the caller names the picture itself
    // before passing it in.
    auto* box = named(new QGroupBox(QStringLiteral("Click Paste"), parent), QLatin1String(name));
    box->setToolTip(kDropHint);
    auto* inside = new QVBoxLayout(box);
    inside->setContentsMargins(4, 2, 4, 4);
    inside->setSpacing(2);
    inside->addWidget(new QLabel(caption, box));
    image->setStretch(true);
    // This minimum also counts towards the minimum width of the whole side column, which the
    // constructor measures later.
    image->setMinimumSize(160, 56);
    image->setToolTip(kDropHint);
    // The picture has the only stretch factor in the box, so spare height goes to it and the
    // caption keeps its own height.
    inside->addWidget(image, 1);
    return box;
}

QLabel* helpText(QWidget* parent, const char* name, const QString& text)
{
    auto* label = named(new QLabel(text, parent), QLatin1String(name));
    // Without wrapping, a whole paragraph would be one line and the label would ask for its full
    // width.
    label->setWordWrap(true);
    return label;
}

} // namespace

// WorkgroupReach holds references to pointers, so the copy in reach_ still refers to the caller's
// slots. A window put into its slot after this constructor has run is found when a command reads
// the slot. The slots and the page must therefore outlive the tab.
WorkgroupTab::WorkgroupTab(ImagePage& page, const WorkgroupReach& reach, QWidget* parent)
    : QWidget(parent), page_(page), reach_(reach)
{
    auto* tab = new QVBoxLayout(this);
    tab->setContentsMargins(2, 2, 2, 2);

    // Made without a parent; tab->addLayout below takes ownership of it.
    auto* address = new QHBoxLayout;
    addressEdit = named(new QLineEdit(this), QStringLiteral("addressEdit"));
    addressEdit->setToolTip(QStringLiteral("Right Click on Browser Window for menu"));
    address->addWidget(addressEdit, 1);
    visitButton =
        speedButton(this, "visitButton", QStringLiteral("Visit"),
                    QStringLiteral("Paste url into text area, then click this button to visit  the link."));
    stopBrowserButton = speedButton(this, "stopBrowserButton", QStringLiteral("Stop Browser"),
                                    QStringLiteral("Stop Browser"));
    browserBackButton = speedButton(this, "browserBackButton", QStringLiteral("Back"), QStringLiteral("Back"));
    browserNextButton = speedButton(this, "browserNextButton", QStringLiteral("Next"), QStringLiteral("Next"));
    exampleSiteButton = speedButton(this, "exampleSiteButton", QStringLiteral("Example"));
    // The order in this list is the order from left to right in the row.
    for (QToolButton* button :
         {visitButton, stopBrowserButton, browserBackButton, browserNextButton, exampleSiteButton})
        address->addWidget(button);
    tab->addLayout(address);

    auto* middle = new QHBoxLayout;
    workgroupBrowser = named(new platform::WebView(this), QStringLiteral("workgroupBrowser"));
    workgroupBrowser->setMinimumSize(200, 150);
    // The shipped example shows its pictures; no other local page in the tab
    // may show or read local files.
    workgroupBrowser->setOwnPages([](const QUrl& url) {
        // The comparison is of whole URLs, so the same file with a query or a fragment added does
        // not match. The folder and the relative path are joined with nothing between them, so
        // programFolder() has to end in a separator. showExample builds the same path, and the two
        // must be changed together.
        return url == QUrl::fromLocalFile(platform::programFolder() + QStringLiteral("bin/workgroup/example.html"));
    });
    middle->addWidget(workgroupBrowser, 1);

    // The pictures and their commands scroll when the help panel leaves
    // them too little height.
    auto* sideScroll = named(new QScrollArea(this), QStringLiteral("picturesScroll"));
    // Lets the panel grow with the scroll area, so that the stretch factors of the two picture
    // boxes have spare height to share.
    sideScroll->setWidgetResizable(true);
    sideScroll->setFrameShape(QFrame::NoFrame);
    // With no horizontal bar, content wider than the area could not be reached; the minimum width
    // set below guards against that.
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sidePanel = new QWidget(sideScroll);
    auto* side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    keyPicture = named(new platform::ImageControl(sidePanel), QStringLiteral("keyPicture"));
    scrambledPicture = named(new platform::ImageControl(sidePanel), QStringLiteral("scrambledPicture"));
    // Both boxes get stretch 1 and the buttons below get none, so the pictures share the spare
    // height equally.
    side->addWidget(clickPastePanel(sidePanel, "keyPastePanel", QStringLiteral("Key image"), keyPicture), 1);
    side->addWidget(
        clickPastePanel(sidePanel, "scrambledPastePanel", QStringLiteral("Scrambled image"), scrambledPicture), 1);
    unscrambleButton = speedButton(sidePanel, "unscrambleButton", QStringLiteral("UN-SCRAMBLE"),
                                   QStringLiteral("Decrypts your installed workgroup key."));
    viewLargerButton = speedButton(sidePanel, "viewLargerButton", QStringLiteral("View Larger"));
    sendToPaintButton = speedButton(sidePanel, "sendToPaintButton", QStringLiteral("Send lower image to Paint"),
                                    QStringLiteral("Send lower image to Paint"));
    clearBothButton = speedButton(sidePanel, "clearBothButton", QStringLiteral("Clear both Click Paste Image"),
                                  QStringLiteral("Clear both Click Paste Image"));
    workgroupHelpButton = speedButton(sidePanel, "workgroupHelpButton", QStringLiteral("Help"));
    for (QToolButton* button :
         {unscrambleButton, viewLargerButton, sendToPaintButton, clearBothButton, workgroupHelpButton}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // A tool button keeps to its hint by default; expanding sideways makes the five buttons
        // equally wide.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        side->addWidget(button);
    }
    sideScroll->setWidget(sidePanel);
    // Measured after the boxes and buttons are in the layout, since an empty panel would give too
    // small a hint. The extra 16 pixels are added on top: a hint of 180 gives a minimum of 196.
    sideScroll->setMinimumWidth(sidePanel->minimumSizeHint().width() + 16);
    middle->addWidget(sideScroll);
    // The middle row takes the spare height, so opening the help panel shrinks this row and not
    // the address row.
    tab->addLayout(middle, 1);

    workgroupHelpPanel = panel(this, "workgroupHelpPanel");
    auto* help = new QVBoxLayout(workgroupHelpPanel);
    auto* textScroll = named(new QScrollArea(workgroupHelpPanel), QStringLiteral("helpTextScroll"));
    textScroll->setWidgetResizable(true);
    textScroll->setFrameShape(QFrame::NoFrame);
    textScroll->setMinimumHeight(60);
    // Between 60 and 150 pixels high, the texts scroll instead of pushing the web view and the
    // pictures off the tab.
    textScroll->setMaximumHeight(150);
    auto* texts = new QWidget(textScroll);
    auto* textColumn = new QVBoxLayout(texts);
    textColumn->addWidget(helpText(texts, "aboutWorkgroupsText", kAboutWorkgroups));
    textColumn->addWidget(helpText(texts, "keysFromDiskOrWebText", kKeysFromDiskOrWeb));
    textScroll->setWidget(texts);
    help->addWidget(textScroll);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Using the Workgroup Area"), workgroupHelpPanel);
    // The stretch on the title pushes the two buttons to the right end of the bar.
    bar->addWidget(named(title, QStringLiteral("helpTitle")), 1);
    moreAboutKeysButton =
        speedButton(workgroupHelpPanel, "moreAboutKeysButton", QStringLiteral("More About Keys"));
    workgroupHelpDoneButton =
        speedButton(workgroupHelpPanel, "workgroupHelpDoneButton", QStringLiteral("Done"));
    bar->addWidget(moreAboutKeysButton);
    bar->addWidget(workgroupHelpDoneButton);
    help->addLayout(bar);
    // A hidden widget takes no room in a layout, so the middle row has the full height until Help
    // shows the panel.
    workgroupHelpPanel->hide();
    tab->addWidget(workgroupHelpPanel);

    // Has to come last: it uses the buttons, both pictures, the web view and the help panel, whose
    // pointers are null until the lines above have set them.
    connectCommands();
}
