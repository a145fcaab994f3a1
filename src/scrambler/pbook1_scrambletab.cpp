// The Scramble tab, and the tool bar's scrambled save and open.
#include "app/pbook1.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/windows.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/named.h"
#include "scrambler/openscramfrm1.h"
#include "scrambler/savescrambfrm.h"
#include "scrambler/scramble.h"
#include "scrambler/scramble1.h"

using platform::ui::named;

namespace {

// The explanatory picture's strip and its whole height, and the panel's
// height around each.
constexpr int kStripHeight = 57;
constexpr int kStripPanelHeight = 73;
constexpr int kWholeHeight = 430;
// The panel's 4-pixel margins above and below count toward its height: 57 + 8 = 65 fits in 73, and
// 430 + 8 = 438 fits in 440. A change to one height needs its partner checked.
constexpr int kWholePanelHeight = 440;

} // namespace

void TPbook1::buildScrambleTab()
{
    auto* tab = new QVBoxLayout(TabSheet6);
    auto* buttons = new QHBoxLayout;
    BitBtn54 = speedButton(TabSheet6, "BitBtn54", QStringLiteral("Image Scramble Area"));
    // scramble1 is read at the click, not here, so that window may be created after the tab is
    // built.
    connect(BitBtn54, &QToolButton::clicked, this, [] { scramble1->show(); });
    MoreButton = speedButton(TabSheet6, "MoreButton", QStringLiteral("More"), QStringLiteral("Show page"));
    DoneButton = speedButton(TabSheet6, "DoneButton", QStringLiteral("Done"));
    buttons->addWidget(BitBtn54);
    buttons->addStretch(1);
    buttons->addWidget(MoreButton);
    buttons->addWidget(DoneButton);
    tab->addLayout(buttons);

    Panel33 = panel(TabSheet6, "Panel33");
    auto* inside = new QHBoxLayout(Panel33);
    inside->setContentsMargins(4, 4, 4, 4);
    Image7 = named(new platform::ImageControl(Panel33), QStringLiteral("Image7"));
    inside->addWidget(Image7, 1, Qt::AlignTop);
    tab->addWidget(Panel33);
    tab->addStretch(1);
    // Sets both fixed heights before the tab is first seen, so it opens with the strip.
    showScramblePicture(false);

    // A missing picture leaves the panel empty.
    const QImage picture = platform::readBmp(platform::programFolder() + QStringLiteral("bin/scramblehelp.bmp"));
    if (!picture.isNull())
        Image7->setBitmap(picture);

    connect(MoreButton, &QToolButton::clicked, this, [this] { showScramblePicture(true); });
    connect(DoneButton, &QToolButton::clicked, this, [this] { showScramblePicture(false); });
    // These two buttons are not made here, so they must exist before this runs: Qt makes no
    // connection from a null sender.
    connect(SpeedButton67, &QToolButton::clicked, this, &TPbook1::SpeedButton67Click);
    connect(SpeedButton70, &QToolButton::clicked, this, &TPbook1::SpeedButton70Click);
}

void TPbook1::showScramblePicture(bool whole)
{
    Image7->setFixedHeight(whole ? kWholeHeight : kStripHeight);
    Panel33->setFixedHeight(whole ? kWholePanelHeight : kStripPanelHeight);
}

// Despite its name, scramblePicture shifts nothing: it only converts the page to the 32-bit form
// that a scramble starts from. The picture is set before exec(), which does not return until the
// window closes.
void TPbook1::SpeedButton67Click()
{
    savescrambfrm->Image3->setBitmap(scrambler::scramblePicture(ptbox1->bitmap()));
    savescrambfrm->exec();
}

void TPbook1::SpeedButton70Click()
{
    OpenScramfrm1->exec();
}
