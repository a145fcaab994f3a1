// The Add ons tab's layout and the user's four utilities.
#include "app/addons_tab.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/information_dialog.h"
#include "app/linkholder.h"
#include "app/preferences_window.h"
#include "browser/image_browser.h"
#include "platform/clipplayer.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/localfiles.h"

using platform::ui::named;

namespace {

// Makes a check box that serves as a flag, its tick read and set by openManualPage. It stands in
// no layout, so without the explicit hide it would appear with the tab, over the picture in the
// top left corner.
QCheckBox* hiddenBox(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(parent), name);
    box->hide();
    return box;
}

} // namespace

// Copying windows_ copies references to the window pointers, not the pointers' present values. The
// constructor follows none of them, so the windows may be made after the tab, but the referenced
// pointers must outlive it and be set before a button uses them.
AddonsTab::AddonsTab(const AddonsReach& windows, QWidget* parent)
    : QWidget(parent), windows_(windows)
{
    // The picture across the top and the support line under it; below them
    // the utilities, the help clips, the clip player and the links, each in a
    // column of its own.
    auto* tab = new QVBoxLayout(this);
    tab->setContentsMargins(4, 4, 4, 4);
    tab->setSpacing(6);
    pictureFrame = panel(this, "pictureFrame");
    pictureFrame->setFixedSize(479, 279);
    addonsPicture = named(new platform::ImageControl(pictureFrame), "addonsPicture");
    // Leaves two pixels of the frame free on each side: 2 + 475 + 2 = 479 across and 2 + 275 + 2 =
    // 279 down.
    addonsPicture->setGeometry(2, 2, 475, 275);
    addonsPicture->setCursor(Qt::PointingHandCursor);
    tab->addWidget(pictureFrame, 1);
    auto* support = new QHBoxLayout;
    manualButton = speedButton(this, "manualButton", QStringLiteral("?"));
    manualButton->setToolTip(QStringLiteral("Open the manual"));
    support->addWidget(manualButton);
    support->addWidget(new QLabel(QStringLiteral("<-Support. Also click below to watch mini help videos."), this), 1);
    tab->addLayout(support);
    auto* below = new QHBoxLayout;
    tab->addLayout(below);

    // The three builders and the list each append to the row, so the order of these calls is the
    // order of the columns from left to right.
    buildUtilities(below);
    helpClipList = named(new QListWidget(this), "helpClipList");
    helpClipList->setToolTip(QStringLiteral("Doubleclick to view film"));
    helpClipList->setMinimumSize(100, 48);
    // The list takes the height its neighbours leave, whatever its length.
    helpClipList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The list is the one column with a stretch factor, so spare width goes to it.
    below->addWidget(helpClipList, 1);
    buildClipPlayer(below);
    // The signal passes the clicked item, but playHelpClip takes no argument and asks the list for
    // its current item.
    connect(helpClipList, &QListWidget::itemDoubleClicked, this, &AddonsTab::playHelpClip);
    buildLinks(below);

    contentsLinkMade = hiddenBox(this, "contentsLinkMade");
    moviesLinkMade = hiddenBox(this, "moviesLinkMade");
    animationLinkMade = hiddenBox(this, "animationLinkMade");
    contentsLink = new LinkHolder(QStringLiteral("contentsLink"), this);
    moviesLink = new LinkHolder(QStringLiteral("moviesLink"), this);
    animationLink = new LinkHolder(QStringLiteral("animationLink"), this);
    connect(manualButton, &QToolButton::clicked, this, &AddonsTab::openContentsPage);
}

// Lays the four buttons out two by two. Utilities count from 1, as the Preferences' file lookups
// do, while the array counts from 0, hence the k - 1.
void AddonsTab::buildUtilities(QHBoxLayout* row)
{
    auto* utilities = new QGridLayout;
    utilities->setSpacing(4);
    for (int k = 1; k <= 4; ++k) {
        const QByteArray name = QByteArray("utility") + QByteArray::number(k) + QByteArray("Button");
        QToolButton* button = speedButton(this, name.constData(), QString(),
                                          QStringLiteral("User Defined Add on button"));
        button->setFixedSize(40, 40);
        button->setIconSize(QSize(32, 32));
        // k is captured by value, as the loop variable is gone by the time of a click.
        connect(button, &QToolButton::clicked, this, [this, k] { openUtility(k); });
        utilityButtons[k - 1] = button;
        // Utility 3 gives row 2 / 2 = 1 and column 2 % 2 = 0, the start of the second row.
        utilities->addWidget(button, (k - 1) / 2, (k - 1) % 2);
    }
    // The empty third row takes the spare height and keeps the buttons together at the top.
    utilities->setRowStretch(2, 1);
    row->addLayout(utilities);
}

void AddonsTab::buildClipPlayer(QHBoxLayout* row)
{
    auto* clip = new QGridLayout;
    clip->setSpacing(2);
    clipPlayer = named(new platform::ClipPlayer(this), "clipPlayer");
    clipPlayer->setFixedSize(96, 72);
    clip->addWidget(clipPlayer, 0, 0, 4, 1, Qt::AlignTop);
    // Each row ties a button's member to its face and its handler, so one loop can make, connect
    // and store all four. Their order is the order down the column.
    const struct {
        QToolButton* AddonsTab::*button;
        const char* name;
        const char* text;
        const char* hint;
        void (AddonsTab::*click)();
    } clipButtons[] = {
        {&AddonsTab::stepThroughButton, "stepThroughButton", ">>", "Step through", &AddonsTab::stepThroughClip},
        {&AddonsTab::pauseClipButton, "pauseClipButton", "||", "Pause", &AddonsTab::pauseClip},
        {&AddonsTab::rewindClipButton, "rewindClipButton", "<<", "Rewind", &AddonsTab::rewindClip},
        {&AddonsTab::stopClipButton, "stopClipButton", "", "", &AddonsTab::stopClip},
    };
    int line = 0;
    for (const auto& b : clipButtons) {
        QToolButton* button = speedButton(this, b.name, QString::fromLatin1(b.text), QString::fromLatin1(b.hint));
        connect(button, &QToolButton::clicked, this, b.click);
        this->*b.button = button;
        clip->addWidget(button, line++, 1);
    }
    // Has to follow the loop, which sets stopClipButton; enableClipButtons likewise needs all four
    // buttons to exist.
    stopClipButton->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    enableClipButtons(false);
    clipFrameCounter = named(new QSpinBox(this), "clipFrameCounter");
    // The hidden counter holds the current frame for stepping. Its range clamps what is set, so a
    // frame number above 1000000 would be held at 1000000.
    clipFrameCounter->setRange(0, 1000000);
    clipFrameCounter->hide();
    clipFrameLabel = named(new QLabel(this), "clipFrameLabel");
    clipFrameLabel->hide();
    clip->addWidget(clipFrameLabel, 4, 0, 1, 2);
    clip->setRowStretch(5, 1);
    row->addLayout(clip);
}

void AddonsTab::buildLinks(QHBoxLayout* row)
{
    auto* links = new QVBoxLayout;
    browseImagesButton = speedButton(this, "browseImagesButton", QStringLiteral("Browse Image Files"));
    connect(browseImagesButton, &QToolButton::clicked, this, [this] { windows_.imageBrowser->show(); });
    preferencesButton = speedButton(this, "preferencesButton", QStringLiteral("Preferences"));
    connect(preferencesButton, &QToolButton::clicked, this, [this] { windows_.preferencesWindow->show(); });
    checkForUpdateButton = speedButton(this, "checkForUpdateButton", QStringLiteral("Check For Update"),
                                       QStringLiteral("See if there is an update available"));
    connect(checkForUpdateButton, &QToolButton::clicked, this, [this] {
        windows_.imageBrowser->showWebPanel();
        windows_.imageBrowser->stopSlideTimer();
        windows_.imageBrowser->checkForUpdate();
    });
    for (QToolButton* link : {browseImagesButton, preferencesButton, checkForUpdateButton}) {
        link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        links->addWidget(link);
    }
    auto* product = named(new QLabel(QStringLiteral("Quillmoor"), this), "productLabel");
    // Works on a copy of the label's font, which takes effect only through setFont.
    QFont big = product->font();
    big.setPointSize(16);
    big.setBold(true);
    product->setFont(big);
    links->addWidget(product, 0, Qt::AlignHCenter);
    links->addStretch(1);
    row->addLayout(links);
}

// Reads the picture files anew at each call, so it has to be called again after one of them
// changes. A file that gives no image clears the button's earlier icon.
void AddonsTab::showUtilityPictures()
{
    for (int k = 1; k <= 4; ++k) {
        const QImage picture = platform::readBmp(PreferencesWindow::tileFile(k));
        utilityButtons[k - 1]->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    }
}

// Tests for the link file first, so that a button not yet assigned leads to a question and a
// failed opening to an error message.
void AddonsTab::openUtility(int utility)
{
    const QString linkFile = PreferencesWindow::linkFile(utility);
    if (!platform::localPathExists(linkFile)) {
        if (windows_.informationDialog->mbox(QStringLiteral("Quillmoor needs to know"),
                                             QStringLiteral("which file or utility to assign to"),
                                             QStringLiteral("this button."), QStringLiteral("Continue?"), QString(),
                                             InformationDialog::YesNo) == 0)
            windows_.preferencesWindow->show();
        // Ends here whatever the answer, 0 having shown the Preferences. Once a file is assigned,
        // the button has to be clicked again to open it.
        return;
    }
    if (!windows_.preferencesWindow->openUtility(utility))
        windows_.informationDialog->mbox(QStringLiteral("Unable to create link"),
                                         QStringLiteral("Clear all links in preferences"),
                                         QStringLiteral("and reconfigure buttons"), QString(), QString(),
                                         InformationDialog::OkOnly);
}
