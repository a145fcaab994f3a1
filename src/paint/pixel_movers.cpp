/*
 * Moves a box of page pixels step by step and keeps a frame on the overlay to show where the box
 * lies. Pressing an arrow shows the frame, the click then selects the mover tool, mouse moves
 * carry the box along, and moveBoxPixels changes the page. The arrows are laid first by a static
 * method, and the constructor later finds them by object name and takes them over. Box size lives
 * in the two spin boxes, whose changes rebuild the backup image and restart the outline. Ending
 * the mode drops the frame and the backup and clears the tool.
 */
#include "paint/pixel_movers.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QSpinBox>
#include <QToolButton>

#include "app/image_page.h"
#include "app/information_dialog.h"
#include "model/page.h"
#include "model/painttools.h"
#include "paint/pageoverlay.h"
#include "paint/pagetools.h"
#include "paint/toolbuttongrid.h"
#include "paint/tools/pmovers.h"
#include "paint/tools/toolcodes.h"
#include "paint/tools_window.h"
#include "platform/clipplayer.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"
#include "platform/localfiles.h"

using platform::ui::named;
using toolcodes::isMover;

namespace {

// These limits also catch values set from code, since a QSpinBox clamps them: doubling a width of
// 800 gives 1000.
constexpr int kBoxMin = 5;
constexpr int kBoxMax = 1000;
constexpr QSize kCell(30, 24);

// In the order of the mover codes 101 to 108.
const struct {
    // The object name ties layArrows to the constructor, which looks the buttons up by it.
    const char* name;
    const char* arrow;
    const char* hint;
} kArrows[] = {
    {"moveRightButton", "→", "Move Pixels Right"},
    {"moveLeftButton", "←", "Move Pixels Left"},
    {"moveUpButton", "↑", "Move Pixels Up"},
    {"moveDownButton", "↓", "Move Pixels Down"},
    {"moveDownLeftButton", "↙", "Move Pixels Down Left"},
    {"moveDownRightButton", "↘", "Move Pixels Down RIght"},
    {"moveUpLeftButton", "↖", "Move Pixels Up Left"},
    {"moveUpRightButton", "↗", "Move Pixels Up Right"},
};

} // namespace

// The slot is captured by reference and read at each click, so it may still be empty while the
// arrows are laid, but it must be filled before a click and must outlive the buttons.
void PixelMovers::layArrows(QFrame* page, ToolsWindow* const& toolsWindowSlot)
{
    for (int m = 0; m < 8; ++m) {
        QToolButton* button = makeToolButton(page, QString::fromUtf8(kArrows[m].arrow), tr(kArrows[m].hint));
        button->setObjectName(QLatin1String(kArrows[m].name));
        // Two columns, four rows: m = 5 gives column 1 and row 2, so the button sits at x 31, y
        // 49.
        button->setGeometry(1 + (m % 2) * kCell.width(), 1 + (m / 2) * kCell.height(), kCell.width(), kCell.height());
        // The tool code is computed from the position in kArrows, so reordering that table would
        // make arrows select the wrong movers.
        connect(button, &QToolButton::clicked, button,
                [m, &toolsWindowSlot] { toolsWindowSlot->selectTool(toolcodes::MoverFirst + m); });
    }
    named(new QSpinBox(page), "boxWidthSpin")->setGeometry(1, 100, 60, 22);
    named(new QSpinBox(page), "boxHeightSpin")->setGeometry(1, 124, 60, 22);
}

// layArrows must have run on moverPage before, because the buttons and spin boxes found here are
// used at once.
PixelMovers::PixelMovers(ImagePage& page, PageTools& tools, PaintTools& paintTools,
                         InformationDialog* const& informationDialogSlot, QFrame* moverPage, QWidget* window,
                         std::function<void()> restartOutline)
    : QObject(window),
      page_(page),
      tools_(tools),
      paintTools_(paintTools),
      informationDialog_(informationDialogSlot),
      restartOutline_(std::move(restartOutline))
{
    for (int m = 0; m < 8; ++m) {
        arrowButtons[m] = moverPage->findChild<QToolButton*>(QLatin1String(kArrows[m].name));
        // The main window's movers show their frame before the tool is chosen.
        connect(arrowButtons[m], &QToolButton::pressed, this, [this] { showFrame(); });
    }
    boxWidthSpin = moverPage->findChild<QSpinBox*>(QStringLiteral("boxWidthSpin"));
    boxHeightSpin = moverPage->findChild<QSpinBox*>(QStringLiteral("boxHeightSpin"));
    for (QSpinBox* spin : {boxWidthSpin, boxHeightSpin}) {
        // The range is set before the connection, so raising the initial 0 to 5 does not yet reach
        // boxSizeChanged.
        spin->setRange(kBoxMin, kBoxMax);
        connect(spin, &QSpinBox::valueChanged, this, [this] { boxSizeChanged(); });
    }
    boxWidthSpin->setToolTip(tr("Pixel Mover Box Width"));
    boxHeightSpin->setToolTip(tr("Pixel Mover Box Height"));
    // Both values are set with the connection in place, so each runs boxSizeChanged.
    // restartOutline must therefore be callable already during construction.
    boxWidthSpin->setValue(50);
    boxHeightSpin->setValue(40);

    // Derived from the height box: y 124 and height 22 give a bottom of 145, so this row starts at
    // 148.
    const int top = boxHeightSpin->geometry().bottom() + 3;
    doubleBoxButton = named(new QToolButton(moverPage), "doubleBoxButton");
    doubleBoxButton->setText(QStringLiteral("X 2"));
    doubleBoxButton->setToolTip(tr("Double the box"));
    doubleBoxButton->setGeometry(1, top, 30, 22);
    connect(doubleBoxButton, &QToolButton::clicked, this, [this] {
        boxWidthSpin->setValue(boxWidthSpin->value() * 2);
        boxHeightSpin->setValue(boxHeightSpin->value() * 2);
    });
    halveBoxButton = named(new QToolButton(moverPage), "halveBoxButton");
    halveBoxButton->setText(QStringLiteral("/ 2"));
    halveBoxButton->setToolTip(tr("Halve the box"));
    halveBoxButton->setGeometry(31, top, 30, 22);
    connect(halveBoxButton, &QToolButton::clicked, this, [this] {
        // Each side is halved on its own and only above 10, which keeps the result at 5 or more:
        // 11 becomes 5, 10 stays, and a box of 8 by 40 becomes 8 by 20.
        for (QSpinBox* spin : {boxWidthSpin, boxHeightSpin})
            if (spin->value() > 10)
                spin->setValue(spin->value() / 2);
    });
    helpClipButton = named(new QToolButton(moverPage), "helpClipButton");
    helpClipButton->setText(QStringLiteral("View Show"));
    helpClipButton->setGeometry(1, top + 24, 60, 22);
    connect(helpClipButton, &QToolButton::clicked, this, &PixelMovers::playHelpClip);

    helpClipPlaying = named(new QCheckBox(window), "helpClipPlaying");
    helpClipPlaying->hide();
    helpClipPlayer = named(new platform::ClipPlayer(window), "helpClipPlayer");
    helpClipPlayer->setGeometry(200, 150, 320, 240);
    helpClipPlayer->hide();
}

void PixelMovers::endMoverMode()
{
    if (isMover(paintTools_.tool()))
        endMode();
}

// boxOrigin_ lies one pixel before the box on both axes. An origin of (99, 49) with a 50 by 40 box
// covers x 100 to 149 and y 50 to 89.
QRect PixelMovers::box() const
{
    return QRect(boxOrigin_ + QPoint(1, 1), QSize(boxWidthSpin->value(), boxHeightSpin->value()));
}

void PixelMovers::showFrame()
{
    tools_.canvas.setPenMode(platform::PenMode::Copy);
    frameShown_ = true;
    tools_.overlay()->setFrame(box());
}

void PixelMovers::followMouse(int x, int y)
{
    // Takes off the one pixel that box() and moveBoxPixels add back. The origin is tracked even
    // while no frame is shown, so the frame appears in the right place at the next press.
    boxOrigin_ = pmovers::boxOrigin(QPoint(x, y), boxWidthSpin->value(), boxHeightSpin->value()) - QPoint(1, 1);
    if (frameShown_)
        tools_.overlay()->setFrame(box());
}

void PixelMovers::moveBoxPixels()
{
    page_.page().change(Page::Undo::Keep, [this](QImage& page) {
        pmovers::MoveBox(page, boxBackup_, boxOrigin_.x() + 1, boxOrigin_.y() + 1, paintTools_.tool(),
                         boxWidthSpin->value(), boxHeightSpin->value());
    });
}

void PixelMovers::boxSizeChanged()
{
    // The backup must match the box's size, so it is made anew rather than scaled.
    boxBackup_ = QImage(boxWidthSpin->value(), boxHeightSpin->value(), QImage::Format_RGB32);
    restartOutline_();
    if (frameShown_)
        tools_.overlay()->setFrame(box());
}

void PixelMovers::setBoxWidth(int width)
{
    boxWidthSpin->setValue(width);
}

void PixelMovers::setBoxHeightStep(int step)
{
    boxHeightSpin->setSingleStep(step);
}

void PixelMovers::prepareForTool()
{
    if (isMover(paintTools_.tool())) {
        // endMode discards the backup, so choosing a mover makes a new one even though the size
        // has not changed.
        boxSizeChanged();
    } else if (frameShown_) {
        frameShown_ = false;
        tools_.overlay()->clearFrame();
    }
    // Choosing any tool, a mover included, ends a running help clip.
    if (helpClipPlaying->isChecked())
        stopHelpClip();
}

void PixelMovers::endMode()
{
    tools_.canvas.setPenMode(platform::PenMode::Copy);
    // Cleared before the signal goes out, so a followMouse call from then on only moves the origin
    // and does not bring the frame back.
    frameShown_ = false;
    tools_.overlay()->clearFrame();
    platform::ui::letRun();
    emit moverModeEnded();
    boxBackup_ = QImage();
    page_.page().change(Page::Undo::Before);
    // The tool is cleared last: slots directly connected to moverModeEnded still find the mover as
    // the current tool.
    paintTools_.setTool(toolcodes::None);
}

void PixelMovers::playHelpClip()
{
    const QString clip = platform::programFolder() + QStringLiteral("User manual/pixelmovers.avi");
    if (!platform::localPathExists(clip)) {
        informationDialog_->mbox(tr("Needed files are missing"), QStringLiteral("User manual\\pixelmovers.avi"),
                                 tr("Download the mini video pack"), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    // A clip that cannot be opened ends quietly with the player still hidden and the flag unset.
    if (!helpClipPlayer->open(clip))
        return;
    helpClipPlayer->show();
    helpClipPlayer->raise();
    helpClipPlayer->play();
    // The hidden check box serves as the playing flag that prepareForTool reads.
    helpClipPlaying->setChecked(true);
}

void PixelMovers::stopHelpClip()
{
    helpClipPlayer->hide();
    helpClipPlayer->close();
    helpClipPlaying->setChecked(false);
}
