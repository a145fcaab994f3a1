// The Scramble tab, and the tool bar's scrambled save and open.
#include "app/main_window.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/windows.h"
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
// Each panel must hold its picture height plus the layout's margins of 4 above and below: 57 + 8 =
// 65 fits in 73, and 430 + 8 = 438 fits in 440. Change the heights in pairs.
constexpr int kStripPanelHeight = 73;
constexpr int kWholeHeight = 430;
constexpr int kWholePanelHeight = 440;

} // namespace

// Lays out the row of buttons above the help picture. SpeedButton67 and SpeedButton70 are not made
// here, so they must exist before this runs.
void MainWindow::buildScrambleTab()
{
    auto* tab = new QVBoxLayout(TabSheet6);
    auto* buttons = new QHBoxLayout;
    BitBtn54 = speedButton(TabSheet6, "BitBtn54", QStringLiteral("Image Scramble Area"));
    // The global pointer is read at the click, not now, so the window may be created after this
    // tab.
    connect(BitBtn54, &QToolButton::clicked, this, [] { scramblerWindow->show(); });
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
    // Needs Image7 and Panel33, so it follows their creation; the tab starts with the strip.
    showScramblePicture(false);

    // A missing picture leaves the panel empty.
    const QImage picture = platform::readBmp(platform::programFolder() + QStringLiteral("bin/scramblehelp.bmp"));
    if (!picture.isNull())
        Image7->setBitmap(picture);

    connect(MoreButton, &QToolButton::clicked, this, [this] { showScramblePicture(true); });
    connect(DoneButton, &QToolButton::clicked, this, [this] { showScramblePicture(false); });
    connect(SpeedButton67, &QToolButton::clicked, this, &MainWindow::SpeedButton67Click);
    connect(SpeedButton70, &QToolButton::clicked, this, &MainWindow::SpeedButton70Click);
}

// The picture keeps its bitmap in both states. Only the two fixed heights change, and the layout
// moves the rest of the tab.
void MainWindow::showScramblePicture(bool whole)
{
    Image7->setFixedHeight(whole ? kWholeHeight : kStripHeight);
    Panel33->setFixedHeight(whole ? kWholePanelHeight : kStripPanelHeight);
}

void MainWindow::SpeedButton67Click()
{
    // The source is filled before exec(), which does not return until the dialog closes. The
    // dialog gets the result of scramblePicture, not the page's bitmap itself.
    saveScrambledDialog->sourceImage->setBitmap(scrambler::scramblePicture(ptbox1->bitmap()));
    saveScrambledDialog->exec();
}

void MainWindow::SpeedButton70Click()
{
    openScrambledDialog->exec();
}
