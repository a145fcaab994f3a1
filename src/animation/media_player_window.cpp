// The media player's window: its controls, the expanded and collapsed
// display, and what showing and closing the window reset.
#include "animation/media_player_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "animation/movie_window.h"
#include "app/buttonicons.h"
#include "app/main_frame.h"
#include "platform/media/mediaplayer.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

using platform::ui::named;

// Labels and patterns alternate between the bars: the first label goes with *.wav;*.avi;*.mpg, the
// second with *.*. A file of another type, such as .mov, can still be picked through the second
// entry, and isMovieFile in the transport code accepts it.
const QString MediaPlayerWindow::kOpenFilter = QStringLiteral("*.WAV,*.AVI,*.MPG|*.wav;*.avi;*.mpg|*.*   All Files|*.*");

namespace {

const QString kNoFile = QStringLiteral("No File or Device Open");
const QString kPosition = QStringLiteral("Position");

// The parent owns the button and deletes it, so the window keeps plain pointers and frees none of
// them. With no hint the tool tip is empty and none appears.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

QPushButton* bitButton(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setToolTip(hint);
    return b;
}

// A check box used as an on/off flag: it is never laid out, and the code reads and sets it through
// isChecked and setChecked.
QCheckBox* hiddenCheck(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(parent), name);
    box->hide();
    return box;
}

// True for a left press. Qt sends a double click in place of the second press, so without that
// type every other click of a quick series on the bar would be lost. The type is tested first
// because the cast to QMouseEvent holds only for mouse events.
bool isPress(const QEvent* event)
{
    return (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
           && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

// The two window arguments are references to the caller's pointers, not copies. A movie or preview
// window made or cleared later is therefore seen here at once, and the caller's pointers must
// outlive this window. Both may be null at this point, since nothing here follows them.
MediaPlayerWindow::MediaPlayerWindow(MainFrame& frame, MovieWindow* const& movie,
                                     PreviewWindow* const& preview, QWidget* parent)
    : QWidget(parent)
    , mainFrame_(frame)
    , movieWindow_(movie)
    , previewWindow_(preview)
{
    setObjectName(QStringLiteral("mediaPlayerWindow"));
    setWindowTitle(QStringLiteral("Mediaplayer 1"));
    player = named(new platform::MediaPlayer(this), "player");
    // The steps after this one need the controls to exist: enableTransport and showRepeat use the
    // button pointers directly. The transport buttons start disabled because no file is open yet,
    // and the repeat button takes its colour from repeat_, which starts false.
    buildControls();
    applyIcons(this);
    enableTransport(false);
    showRepeat();
    resize(440, kCollapsedHeight);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

void MediaPlayerWindow::buildControls()
{
    positionClock = named(new QTimer(this), "positionClock");
    // The clock does its work once a tick; 50 ms moves the bar smoothly
    // without keeping the interface busy.
    positionClock->setInterval(50);
    // Connected but not started: openFile starts the clock once a file is open, and closeEvent
    // stops it.
    connect(positionClock, &QTimer::timeout, this, &MediaPlayerWindow::clockTick);
    clockPaused = hiddenCheck(this, "clockPaused");
    refitRequested = hiddenCheck(this, "refitRequested");

    positionBar = named(new QProgressBar(this), "positionBar");
    positionBar->setRange(0, MediaProgress::kSteps);
    positionBar->setValue(0);
    positionBar->setTextVisible(false);
    // At least one pixel for each step, so that every step can be reached with a click. At exactly
    // 200 pixels, x and the step are the same number; at 400 pixels, x = 100 is step 50.
    positionBar->setMinimumWidth(MediaProgress::kSteps);
    positionBar->installEventFilter(this);

    fileStateLabel = named(new QLabel(kNoFile, this), "fileStateLabel");
    fileNameEdit = named(new QLineEdit(this), "fileNameEdit");
    fileNameEdit->setReadOnly(true);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileStateLabel);
    // The stretch of 1 gives the file name all the width that the label leaves over.
    fileRow->addWidget(fileNameEdit, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(3);
    layout->addWidget(buildButtonPanel());
    layout->addWidget(positionBar);
    layout->addLayout(fileRow);
    layout->addWidget(buildPositionPanel());
    layout->addStretch();
}

QFrame* MediaPlayerWindow::buildButtonPanel()
{
    buttonPanel = named(new QFrame(this), "buttonPanel");
    // The panel itself gets only the presses that land beside its buttons; eventFilter uses them
    // to expand the window.
    buttonPanel->installEventFilter(this);
    openButton = toolButton(buttonPanel, "openButton", QStringLiteral("Open"),
                            QStringLiteral("Open a multimedia file"));
    playButton = toolButton(buttonPanel, "playButton", QStringLiteral("Play"), QStringLiteral("Play"));
    pauseButton = toolButton(buttonPanel, "pauseButton", QStringLiteral("Pause"), QStringLiteral("Pause"));
    pauseButton->setCheckable(true);
    fastForwardButton = toolButton(buttonPanel, "fastForwardButton", QStringLiteral("Fast Forward"),
                                   QStringLiteral("Fast Forward"));
    stopButton = toolButton(buttonPanel, "stopButton", QStringLiteral("Stop"), QStringLiteral("Stop"));
    rewindButton = toolButton(buttonPanel, "rewindButton", QStringLiteral("Rewind"), QStringLiteral("Rewind"));
    endButton = toolButton(buttonPanel, "endButton", QStringLiteral("End"), QStringLiteral("End"));
    repeatButton = toolButton(buttonPanel, "repeatButton", QStringLiteral("Repeat"));
    captureButton = toolButton(buttonPanel, "captureButton", QStringLiteral("Capture"),
                               QStringLiteral("Capture Frames and Dump frames to disk"));
    captureButton->setEnabled(false);
    captureButton->hide();
    expandButton = toolButton(buttonPanel, "expandButton", QStringLiteral("Expand"), QStringLiteral("Expand Display"));

    connect(openButton, &QToolButton::clicked, this, &MediaPlayerWindow::chooseFileToOpen);
    connect(playButton, &QToolButton::clicked, this, &MediaPlayerWindow::play);
    connect(pauseButton, &QToolButton::clicked, this, &MediaPlayerWindow::togglePause);
    connect(fastForwardButton, &QToolButton::clicked, this, &MediaPlayerWindow::fastForward);
    connect(stopButton, &QToolButton::clicked, this, &MediaPlayerWindow::stop);
    // Rewind and End each act twice in one click: the press steps by one, and the release jumps to
    // the start or the end. If the mouse is let go outside the button, Qt sends no clicked signal,
    // so just the single step remains. Keep both connections when changing either button.
    connect(rewindButton, &QToolButton::pressed, this, &MediaPlayerWindow::stepBack);
    connect(rewindButton, &QToolButton::clicked, this, &MediaPlayerWindow::rewind);
    connect(endButton, &QToolButton::pressed, this, &MediaPlayerWindow::stepForward);
    connect(endButton, &QToolButton::clicked, this, &MediaPlayerWindow::goToEnd);
    connect(repeatButton, &QToolButton::clicked, this, &MediaPlayerWindow::toggleRepeat);
    connect(expandButton, &QToolButton::clicked, this, &MediaPlayerWindow::toggleExpanded);

    auto* row = new QHBoxLayout(buttonPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (QToolButton* b : {openButton, playButton, pauseButton, fastForwardButton, stopButton, rewindButton, endButton})
        row->addWidget(b);
    row->addSpacing(6);
    row->addWidget(repeatButton);
    row->addStretch();
    row->addWidget(captureButton);
    row->addWidget(expandButton);
    return buttonPanel;
}

QFrame* MediaPlayerWindow::buildPositionPanel()
{
    positionPanel = named(new QFrame(this), "positionPanel");
    positionPanel->setFrameShape(QFrame::StyledPanel);
    positionSpin = named(new QSpinBox(positionPanel), "positionSpin");
    // A spin box holds 0 to 99 by default and would cut a position of 5000 ms down to 99. The full
    // int range lets showPositionState and markPosition put in any position that fits an int.
    positionSpin->setRange(INT_MIN, INT_MAX);
    positionSpin->setMinimumWidth(90);
    positionSpin->installEventFilter(this);
    // Clicks on the number go to the spin box's inner line edit, not to the spin box, so its
    // children are watched too. eventFilter recognises them by their parent.
    for (QObject* part : positionSpin->children())
        part->installEventFilter(this);
    seekButton = toolButton(positionPanel, "seekButton", QStringLiteral("Seek"),
                              QStringLiteral("You may have to hit this button several times."));
    markButton = bitButton(positionPanel, "markButton", QStringLiteral("Mark"),
                           QStringLiteral("Mark current position"));
    frameBackButton = bitButton(positionPanel, "frameBackButton", QStringLiteral("<"),
                                QStringLiteral("One frame back"));
    frameOnButton = bitButton(positionPanel, "frameOnButton", QStringLiteral(">"), QStringLiteral("One frame on"));
    stepIntoButton = bitButton(positionPanel, "stepIntoButton", QStringLiteral(">>"), QStringLiteral("Step into"));
    for (QPushButton* b : {frameBackButton, frameOnButton, stepIntoButton})
        b->setMaximumWidth(40);
    hidePositionButton = toolButton(positionPanel, "hidePositionButton", QStringLiteral("Hide"));

    connect(seekButton, &QToolButton::clicked, this, &MediaPlayerWindow::seekToTypedPosition);
    connect(markButton, &QPushButton::clicked, this, &MediaPlayerWindow::markPosition);
    connect(frameOnButton, &QPushButton::clicked, this, &MediaPlayerWindow::frameOn);
    connect(frameBackButton, &QPushButton::clicked, this, &MediaPlayerWindow::frameBack);
    connect(stepIntoButton, &QPushButton::clicked, this, &MediaPlayerWindow::stepInto);
    connect(hidePositionButton, &QToolButton::clicked, this, &MediaPlayerWindow::collapse);

    auto* row = new QHBoxLayout(positionPanel);
    row->setContentsMargins(3, 2, 3, 2);
    row->setSpacing(3);
    row->addWidget(positionSpin);
    row->addWidget(seekButton);
    row->addWidget(markButton);
    row->addWidget(frameBackButton);
    row->addWidget(frameOnButton);
    row->addWidget(stepIntoButton);
    row->addStretch();
    row->addWidget(hidePositionButton);
    // The window starts collapsed. A hidden widget takes no room in the layout, which lets the
    // window shrink to kCollapsedHeight.
    positionPanel->hide();
    return positionPanel;
}

// Turns left presses on three plain widgets into commands: a seek on the bar, expanding on the
// button panel, and followTypedPosition on the spin box. The press is then passed on, so the spin
// box still places its cursor. The filter runs before the widget handles the press, so
// followTypedPosition reads the value as it was before that press.
bool MediaPlayerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (isPress(event)) {
        if (watched == positionBar)
            seekToBarPoint(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        else if (watched == buttonPanel)
            expand();
        else if (watched == positionSpin || watched->parent() == positionSpin)
            followTypedPosition();
    }
    return QWidget::eventFilter(watched, event);
}

// Covers just the buttons that need an open file. Open, Repeat and Expand stay usable without one.
void MediaPlayerWindow::enableTransport(bool enabled)
{
    for (QToolButton* b : {playButton, pauseButton, fastForwardButton, stopButton, rewindButton, endButton})
        b->setEnabled(enabled);
}

// Qt has already flipped the checkable button by the time its click reaches togglePause. Setting
// it again from the player's mode keeps the button right when the player did not follow, so call
// this after each command that may change the mode.
void MediaPlayerWindow::showPause()
{
    pauseButton->setChecked(player->mode() == platform::MediaPlayer::Mode::Paused);
}

void MediaPlayerWindow::showRepeat()
{
    // Repeat is shown by a flat button with blue text, as the button is not checkable and keeps no
    // state of its own; repeat_ is the one source.
    repeatButton->setAutoRaise(repeat_);
    QPalette palette = repeatButton->palette();
    palette.setColor(QPalette::ButtonText, repeat_ ? QColor(Qt::blue) : QColor(Qt::black));
    repeatButton->setPalette(palette);
}

void MediaPlayerWindow::showBar()
{
    positionBar->setValue(progress_.bar());
}

void MediaPlayerWindow::toggleRepeat()
{
    repeat_ = !repeat_;
    showRepeat();
}

// Shows or hides the position panel and sets the matching height while keeping the width. The
// panel must change first: while it is visible, the layout's minimum height could hold the window
// above kCollapsedHeight.
void MediaPlayerWindow::setExpanded(bool expanded)
{
    positionPanel->setVisible(expanded);
    // The layout's minimum follows the panel only once it is worked out.
    layout()->activate();
    resize(width(), expanded ? kExpandedHeight : kCollapsedHeight);
}

// Fills the position box and label from the player when the panel opens. The box is a snapshot:
// the clock moves only the bar, so the number stays until Mark or another expand refreshes it.
void MediaPlayerWindow::showPositionState()
{
    QPalette palette = positionSpin->palette();
    if (player->isOpen()) {
        positionSpin->setValue(int(player->position()));
        palette.setColor(QPalette::Base, Qt::white);
        fileStateLabel->setText(kPosition);
    } else {
        positionSpin->setValue(0);
        palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
        fileStateLabel->setText(kNoFile);
    }
    positionSpin->setPalette(palette);
}

// The height itself tells whether the window is expanded. Any height other than kExpandedHeight
// counts as collapsed, so a window dragged to 150 is set to 140 with the panel shown, and the next
// click collapses it.
void MediaPlayerWindow::toggleExpanded()
{
    setExpanded(height() != kExpandedHeight);
    showPositionState();
}

void MediaPlayerWindow::expand()
{
    setExpanded(true);
    showPositionState();
}

void MediaPlayerWindow::collapse()
{
    setExpanded(false);
}

// closeEvent cleared the labels and disabled the buttons, so a file opened while the window was
// hidden has to be shown again here. With no file open, the controls keep their cleared state.
void MediaPlayerWindow::showEvent(QShowEvent* event)
{
    captureButton->setEnabled(false);
    if (player->isOpen()) {
        enableTransport(true);
        fileStateLabel->setText(kPosition);
        fileNameEdit->setText(player->fileName());
    }
    QWidget::showEvent(event);
}

// Puts the window back to its state without a file. The clock stops first so that no tick moves
// the bar or restarts a repeating file during the steps below.
void MediaPlayerWindow::closeEvent(QCloseEvent* event)
{
    positionClock->stop();
    fileNameEdit->clear();
    enableTransport(false);
    setExpanded(false);
    fileStateLabel->setText(kNoFile);
    positionSpin->setValue(0);
    // Sets the bar alone; the step and threshold keep their old values until the next openFile
    // calls reset.
    progress_.setBar(1);
    showBar();
    // Read through the reference, so this is the movie window as it stands now, or null if there
    // is none. It closes before the player does, while the file is still open.
    if (movieWindow_ && movieWindow_->isVisible())
        movieWindow_->close();
    player->close();
    // Comes after the player has closed, so that the Pause button shows the mode the player ends
    // in.
    showPause();
    if (mainFrame_.frameWindow()->isMinimized())
        mainFrame_.frameWindow()->showNormal();
    QWidget::closeEvent(event);
}
