/*
 * Builds the Scramble tab and carries out its commands. The constructor lays out the buttons and
 * the explanatory picture, starting with only the top strip visible. The picture file is read at
 * the first show event, and the More and Done buttons just change fixed heights. The save and open
 * commands hand over to modal dialogs, the save dialog first being given the page's picture.
 */
#include "scrambler/scramble_tab.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/image_page.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/named.h"
#include "scrambler/open_scrambled_dialog.h"
#include "scrambler/save_scrambled_dialog.h"
#include "scrambler/scramble.h"
#include "scrambler/scrambler_window.h"

using platform::ui::named;

namespace {

// The explanatory picture's strip and its whole height, and the panel's
// height around each.
constexpr int kStripHeight = 57;
constexpr int kStripPanelHeight = 73;
constexpr int kWholeHeight = 430;
// The layout's margins take 4 above and 4 below the picture: 57 + 8 fits within 73, and 430 + 8
// within 440.
constexpr int kWholePanelHeight = 440;

} // namespace

// The windows come in as references to pointers, and each pointer is read only when a command uses
// it. It may therefore be set after the tab is built, but the pointer variables themselves must
// outlive the tab.
ScrambleTab::ScrambleTab(ImagePage& page, ScramblerWindow* const& imageScrambler,
                         SaveScrambledDialog* const& saveScrambled, OpenScrambledDialog* const& openScrambled,
                         QWidget* parent)
    : QWidget(parent), page_(page), scramblerWindow_(imageScrambler), saveScrambledDialog_(saveScrambled),
      openScrambledDialog_(openScrambled)
{
    auto* tab = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    scramblerButton = speedButton(this, "scramblerButton", QStringLiteral("Image Scramble Area"));
    connect(scramblerButton, &QToolButton::clicked, this, [this] { scramblerWindow_->show(); });
    morePictureButton = speedButton(this, "morePictureButton", QStringLiteral("More"), QStringLiteral("Show page"));
    pictureDoneButton = speedButton(this, "pictureDoneButton", QStringLiteral("Done"));
    buttons->addWidget(scramblerButton);
    buttons->addStretch(1);
    buttons->addWidget(morePictureButton);
    buttons->addWidget(pictureDoneButton);
    tab->addLayout(buttons);

    explanationPanel = panel(this, "explanationPanel");
    auto* inside = new QHBoxLayout(explanationPanel);
    inside->setContentsMargins(4, 4, 4, 4);
    explanationPicture = named(new platform::ImageControl(explanationPanel), QStringLiteral("explanationPicture"));
    inside->addWidget(explanationPicture, 1, Qt::AlignTop);
    tab->addWidget(explanationPanel);
    tab->addStretch(1);
    // Needs both the panel and the picture control to exist, so it comes after they are created.
    showWholePicture(false);

    connect(morePictureButton, &QToolButton::clicked, this, [this] { showWholePicture(true); });
    connect(pictureDoneButton, &QToolButton::clicked, this, [this] { showWholePicture(false); });
}

void ScrambleTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (pictureRead_)
        return;
    // Set before the read, so a missing file is tried once and not at every later show.
    pictureRead_ = true;
    // A missing picture leaves the panel empty.
    const QImage picture = platform::readBmp(platform::programFolder() + QStringLiteral("bin/scramblehelp.bmp"));
    if (!picture.isNull())
        explanationPicture->setBitmap(picture);
}

void ScrambleTab::showWholePicture(bool whole)
{
    explanationPicture->setFixedHeight(whole ? kWholeHeight : kStripHeight);
    explanationPanel->setFixedHeight(whole ? kWholePanelHeight : kStripPanelHeight);
}

// The picture is set first because exec() does not return until the dialog is closed.
void ScrambleTab::saveScrambledPage()
{
    saveScrambledDialog_->setPictureToScramble(scrambler::scramblePicture(page_.picture()));
    saveScrambledDialog_->exec();
}

void ScrambleTab::openScrambledPicture()
{
    openScrambledDialog_->exec();
}
