// The pixel movers: a box of the page, just above and left of the mouse,
// nudged one pixel per click; the box size controls and the help clip.
#include "app/main_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QSpinBox>
#include <QToolButton>

#include "app/information_dialog.h"
#include "app/windows.h"
#include "paint/tools_window.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/tools/pmovers.h"
#include "paint/tools/toolcodes.h"
#include "platform/clipplayer.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/letrun.h"

using toolcodes::isMover;

namespace {

constexpr int kBoxMin = 5;
constexpr int kBoxMax = 1000;

// The cast is unchecked and relies on buildMoverControls having put a ClipPlayer in Animate1, so
// doshow2 and doneanim must not run before it.
platform::ClipPlayer* player() { return static_cast<platform::ClipPlayer*>(mainWindow->Animate1); }

} // namespace

// Needs the panes from buildToolPanes: the buttons named pm1 to pm8 and both spin boxes must exist
// before they are looked up and connected here.
void MainWindow::buildMoverControls()
{
    for (int m = 0; m < 8; ++m) {
        pm[m] = paneltmover->findChild<QToolButton*>(QStringLiteral("pm%1").arg(m + 1));
        // The main window's movers show their frame before the tool is chosen.
        connect(pm[m], &QToolButton::pressed, this, [this] { showMoverFrame(); });
    }
    for (QSpinBox* spin : {SpinEdit3, SpinEdit4}) {
        // Narrows the 1 to 4000 range set in buildToolPanes, which lifts both boxes from 1 to 5.
        // As the handler is connected before the setValue calls below, those calls size
        // moverbackup: first 50 x 5, then 50 x 40.
        spin->setRange(kBoxMin, kBoxMax);
        connect(spin, &QSpinBox::valueChanged, this, [this] { moverBoxChanged(); });
    }
    SpinEdit3->setToolTip(tr("Pixel Mover Box Width"));
    SpinEdit4->setToolTip(tr("Pixel Mover Box Height"));
    SpinEdit3->setValue(50);
    SpinEdit4->setValue(40);

    // QRect's bottom() is y + height - 1, so a box at y 124, 22 high, gives 145 and top becomes
    // 148. The buttons follow the spin box if it moves.
    const int top = SpinEdit4->geometry().bottom() + 3;
    SpeedButton10 = new QToolButton(paneltmover);
    SpeedButton10->setObjectName(QStringLiteral("SpeedButton10"));
    SpeedButton10->setText(QStringLiteral("X 2"));
    SpeedButton10->setGeometry(1, top, 30, 22);
    connect(SpeedButton10, &QToolButton::clicked, this, [this] {
        // The spin box clamps at kBoxMax, so a large box can lose its proportions: 600 x 400
        // becomes 1000 x 800.
        SpinEdit3->setValue(SpinEdit3->value() * 2);
        SpinEdit4->setValue(SpinEdit4->value() * 2);
    });
    SpeedButton14 = new QToolButton(paneltmover);
    SpeedButton14->setObjectName(QStringLiteral("SpeedButton14"));
    SpeedButton14->setText(QStringLiteral("/ 2"));
    SpeedButton14->setGeometry(31, top, 30, 22);
    connect(SpeedButton14, &QToolButton::clicked, this, [this] {
        // Each side is halved on its own and only above 10, which keeps the result at kBoxMin or
        // more: 11 becomes 5, while 50 x 10 becomes 25 x 10.
        for (QSpinBox* spin : {SpinEdit3, SpinEdit4})
            if (spin->value() > 10)
                spin->setValue(spin->value() / 2);
    });
    SpeedButton16 = new QToolButton(paneltmover);
    SpeedButton16->setObjectName(QStringLiteral("SpeedButton16"));
    SpeedButton16->setText(QStringLiteral("View Show"));
    SpeedButton16->setGeometry(1, top + 24, 60, 22);
    connect(SpeedButton16, &QToolButton::clicked, this, [this] { doshow2(1); });

    Chkanimate1 = new QCheckBox(this);
    Chkanimate1->setObjectName(QStringLiteral("Chkanimate1"));
    Chkanimate1->hide();
    Animate1 = new platform::ClipPlayer(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setGeometry(200, 150, 320, 240);
    Animate1->hide();

    // Commands that leave the page's tools end the mover mode before they start.
    auto endMovers = [this] {
        // The null test covers page changes that come before the Tools window exists; the isMover
        // test keeps donepv from resetting some other tool.
        if (toolsWindow && isMover(toolsWindow->toolcode))
            donepv();
    };
    connect(PageControl1, &PageControl::currentChanged, this, endMovers);
    // A button emits pressed before clicked, so the mover mode is over by the time the command's
    // own clicked handler runs.
    for (QToolButton* button : {butpaste, SpeedButton46, SpeedButton48, SpeedButton50, SpeedButton51, SpeedButton53,
                                SpeedButton55, pbpastetobut1})
        connect(button, &QToolButton::pressed, this, endMovers);
}

// Sets moverframe, without which moverMove and moverBoxChanged leave the overlay alone, and draws
// the frame at the origin of the last mouse move.
void MainWindow::showMoverFrame()
{
    pagetools->canvas.setPenMode(platform::PenMode::Copy);
    moverframe = true;
    pagetools->overlay->setFrame(QRect(moverorigin + QPoint(1, 1), QSize(SpinEdit3->value(), SpinEdit4->value())));
}

void MainWindow::moverMove(int x, int y)
{
    const int w = SpinEdit3->value(), h = SpinEdit4->value();
    // moverorigin is kept one pixel up and left of the box, and each user adds the pixel back: a
    // box at (100, 80) is stored as (99, 79).
    moverorigin = pmovers::boxOrigin(QPoint(x, y), w, h) - QPoint(1, 1);
    if (moverframe)
        pagetools->overlay->setFrame(QRect(moverorigin + QPoint(1, 1), QSize(w, h)));
}

void MainWindow::moverUp()
{
    // Works on the box as moverMove last placed it, not on the position of the release.
    pmovers::MoveBox(ptbox1->bitmap(), moverbackup, moverorigin.x() + 1, moverorigin.y() + 1, toolsWindow->toolcode,
                     SpinEdit3->value(), SpinEdit4->value());
    pagemodified = true;
    ptbox1->update();
}

void MainWindow::moverBoxChanged()
{
    moverbackup = QImage(SpinEdit3->value(), SpinEdit4->value(), QImage::Format_RGB32);
    outlineRestart();
    if (moverframe)
        pagetools->overlay->setFrame(
            QRect(moverorigin + QPoint(1, 1), QSize(SpinEdit3->value(), SpinEdit4->value())));
}

// Leaves the mover mode. The flag is cleared before the frame and before letRun, so a mouse move
// handled meanwhile cannot draw the frame again. With toolcode None at the end, a second call
// through endMovers does nothing.
void MainWindow::donepv()
{
    pagetools->canvas.setPenMode(platform::PenMode::Copy);
    moverframe = false;
    pagetools->overlay->clearFrame();
    platform::ui::letRun();
    mask1->clear();
    clpmap1->clear();
    morfimage1 = QImage();
    moverbackup = QImage();
    Image2->setBitmap(ptbox1->bitmap());
    toolsWindow->toolcode = toolcodes::None;
}

// The argument is ignored. If the clip is missing or cannot be opened, the player stays hidden and
// Chkanimate1 is left as it was.
void MainWindow::doshow2(int)
{
    const QString clip = platform::programFolder() + QStringLiteral("User manual/pixelmovers.avi");
    if (!QFileInfo::exists(clip)) {
        informationDialog->mbox(tr("Needed files are missing"), QStringLiteral("User manual\\pixelmovers.avi"),
                        tr("Download the mini video pack"), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    if (!player()->open(clip))
        return;
    player()->show();
    player()->raise();
    player()->play();
    // The hidden check box serves as the flag that the clip is on show; doneanim clears it.
    Chkanimate1->setChecked(true);
}

void MainWindow::doneanim()
{
    player()->hide();
    player()->close();
    Chkanimate1->setChecked(false);
}
