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
#include "app/main_window.h"
#include "app/windows.h"
#include "platform/media/mediaplayer.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

using platform::ui::named;

const QString MediaPlayerWindow::kOpenFilter = QStringLiteral("*.WAV,*.AVI,*.MPG|*.wav;*.avi;*.mpg|*.*   All Files|*.*");

namespace {

const QString kNoFile = QStringLiteral("No File or Device Open");
const QString kPosition = QStringLiteral("Position");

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

QCheckBox* hiddenCheck(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(parent), name);
    box->hide();
    return box;
}

bool isPress(const QEvent* event)
{
    return (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
           && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

MediaPlayerWindow::MediaPlayerWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mediaPlayerWindow"));
    setWindowTitle(QStringLiteral("Mediaplayer 1"));
    MediaPlayer1 = named(new platform::MediaPlayer(this), "MediaPlayer1");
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
    Timer1 = named(new QTimer(this), "Timer1");
    // The clock does its work once a tick; 50 ms moves the bar smoothly
    // without keeping the interface busy.
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &MediaPlayerWindow::Timer1Timer);
    stopnow2 = hiddenCheck(this, "stopnow2");
    CheckBox1 = hiddenCheck(this, "CheckBox1");

    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, MediaProgress::kSteps);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(MediaProgress::kSteps);
    ProgressBar1->installEventFilter(this);

    Label1 = named(new QLabel(kNoFile, this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->setReadOnly(true);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Label1);
    fileRow->addWidget(Edit1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(3);
    layout->addWidget(buildButtonPanel());
    layout->addWidget(ProgressBar1);
    layout->addLayout(fileRow);
    layout->addWidget(buildPositionPanel());
    layout->addStretch();
}

QFrame* MediaPlayerWindow::buildButtonPanel()
{
    Panel2 = named(new QFrame(this), "Panel2");
    Panel2->installEventFilter(this);
    SpeedButton1 = toolButton(Panel2, "SpeedButton1", QStringLiteral("Open"), QStringLiteral("Open a multimedia file"));
    b1 = toolButton(Panel2, "b1", QStringLiteral("Play"), QStringLiteral("Play"));
    b2 = toolButton(Panel2, "b2", QStringLiteral("Pause"), QStringLiteral("Pause"));
    b2->setCheckable(true);
    b3 = toolButton(Panel2, "b3", QStringLiteral("Fast Forward"), QStringLiteral("Fast Forward"));
    b4 = toolButton(Panel2, "b4", QStringLiteral("Stop"), QStringLiteral("Stop"));
    b5 = toolButton(Panel2, "b5", QStringLiteral("Rewind"), QStringLiteral("Rewind"));
    b6 = toolButton(Panel2, "b6", QStringLiteral("End"), QStringLiteral("End"));
    butr = toolButton(Panel2, "butr", QStringLiteral("Repeat"));
    cbut = toolButton(Panel2, "cbut", QStringLiteral("Capture"), QStringLiteral("Capture Frames and Dump frames to disk"));
    cbut->setEnabled(false);
    cbut->hide();
    SpeedButton4 = toolButton(Panel2, "SpeedButton4", QStringLiteral("Expand"), QStringLiteral("Expand Display"));

    connect(SpeedButton1, &QToolButton::clicked, this, &MediaPlayerWindow::SpeedButton1Click);
    connect(b1, &QToolButton::clicked, this, &MediaPlayerWindow::b1Click);
    connect(b2, &QToolButton::clicked, this, &MediaPlayerWindow::b2Click);
    connect(b3, &QToolButton::clicked, this, &MediaPlayerWindow::b3Click);
    connect(b4, &QToolButton::clicked, this, &MediaPlayerWindow::b4Click);
    connect(b5, &QToolButton::pressed, this, &MediaPlayerWindow::b5Press);
    connect(b5, &QToolButton::clicked, this, &MediaPlayerWindow::b5Click);
    connect(b6, &QToolButton::pressed, this, &MediaPlayerWindow::b6Press);
    connect(b6, &QToolButton::clicked, this, &MediaPlayerWindow::b6Click);
    connect(butr, &QToolButton::clicked, this, &MediaPlayerWindow::butrClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &MediaPlayerWindow::SpeedButton4Click);

    auto* row = new QHBoxLayout(Panel2);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (QToolButton* b : {SpeedButton1, b1, b2, b3, b4, b5, b6})
        row->addWidget(b);
    row->addSpacing(6);
    row->addWidget(butr);
    row->addStretch();
    row->addWidget(cbut);
    row->addWidget(SpeedButton4);
    return Panel2;
}

QFrame* MediaPlayerWindow::buildPositionPanel()
{
    Panel3 = named(new QFrame(this), "Panel3");
    Panel3->setFrameShape(QFrame::StyledPanel);
    SpinEdit1 = named(new QSpinBox(Panel3), "SpinEdit1");
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    SpinEdit1->setMinimumWidth(90);
    SpinEdit1->installEventFilter(this);
    for (QObject* part : SpinEdit1->children())
        part->installEventFilter(this);
    SpeedButton2 = toolButton(Panel3, "SpeedButton2", QStringLiteral("Seek"),
                              QStringLiteral("You may have to hit this button several times."));
    BitBtn2 = bitButton(Panel3, "BitBtn2", QStringLiteral("Mark"), QStringLiteral("Mark current position"));
    BitBtn4 = bitButton(Panel3, "BitBtn4", QStringLiteral("<"), QStringLiteral("One frame back"));
    BitBtn1 = bitButton(Panel3, "BitBtn1", QStringLiteral(">"), QStringLiteral("One frame on"));
    BitBtn3 = bitButton(Panel3, "BitBtn3", QStringLiteral(">>"), QStringLiteral("Step into"));
    for (QPushButton* b : {BitBtn4, BitBtn1, BitBtn3})
        b->setMaximumWidth(40);
    SpeedButton3 = toolButton(Panel3, "SpeedButton3", QStringLiteral("Hide"));

    connect(SpeedButton2, &QToolButton::clicked, this, &MediaPlayerWindow::SpeedButton2Click);
    connect(BitBtn2, &QPushButton::clicked, this, &MediaPlayerWindow::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &MediaPlayerWindow::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &MediaPlayerWindow::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &MediaPlayerWindow::BitBtn3Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &MediaPlayerWindow::SpeedButton3Click);

    auto* row = new QHBoxLayout(Panel3);
    row->setContentsMargins(3, 2, 3, 2);
    row->setSpacing(3);
    row->addWidget(SpinEdit1);
    row->addWidget(SpeedButton2);
    row->addWidget(BitBtn2);
    row->addWidget(BitBtn4);
    row->addWidget(BitBtn1);
    row->addWidget(BitBtn3);
    row->addStretch();
    row->addWidget(SpeedButton3);
    Panel3->hide();
    return Panel3;
}

bool MediaPlayerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (isPress(event)) {
        if (watched == ProgressBar1)
            ProgressBar1Click(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        else if (watched == Panel2)
            Panel2Click();
        else if (watched == SpinEdit1 || watched->parent() == SpinEdit1)
            SpinEdit1Press();
    }
    return QWidget::eventFilter(watched, event);
}

void MediaPlayerWindow::enableTransport(bool enabled)
{
    for (QToolButton* b : {b1, b2, b3, b4, b5, b6})
        b->setEnabled(enabled);
}

void MediaPlayerWindow::showPause()
{
    b2->setChecked(MediaPlayer1->mode() == platform::MediaPlayer::Mode::Paused);
}

void MediaPlayerWindow::showRepeat()
{
    butr->setAutoRaise(repeat_);
    QPalette palette = butr->palette();
    palette.setColor(QPalette::ButtonText, repeat_ ? QColor(Qt::blue) : QColor(Qt::black));
    butr->setPalette(palette);
}

void MediaPlayerWindow::showBar()
{
    ProgressBar1->setValue(progress_.bar());
}

void MediaPlayerWindow::butrClick()
{
    repeat_ = !repeat_;
    showRepeat();
}

void MediaPlayerWindow::setExpanded(bool expanded)
{
    Panel3->setVisible(expanded);
    // The layout's minimum follows the panel only once it is worked out.
    layout()->activate();
    resize(width(), expanded ? kExpandedHeight : kCollapsedHeight);
}

void MediaPlayerWindow::showPositionState()
{
    QPalette palette = SpinEdit1->palette();
    if (MediaPlayer1->isOpen()) {
        SpinEdit1->setValue(int(MediaPlayer1->position()));
        palette.setColor(QPalette::Base, Qt::white);
        Label1->setText(kPosition);
    } else {
        SpinEdit1->setValue(0);
        palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
        Label1->setText(kNoFile);
    }
    SpinEdit1->setPalette(palette);
}

void MediaPlayerWindow::SpeedButton4Click()
{
    setExpanded(height() != kExpandedHeight);
    showPositionState();
}

void MediaPlayerWindow::Panel2Click()
{
    setExpanded(true);
    showPositionState();
}

void MediaPlayerWindow::SpeedButton3Click()
{
    setExpanded(false);
}

void MediaPlayerWindow::showEvent(QShowEvent* event)
{
    cbut->setEnabled(false);
    if (MediaPlayer1->isOpen()) {
        enableTransport(true);
        Label1->setText(kPosition);
        Edit1->setText(MediaPlayer1->fileName());
    }
    QWidget::showEvent(event);
}

void MediaPlayerWindow::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    Edit1->clear();
    enableTransport(false);
    setExpanded(false);
    Label1->setText(kNoFile);
    SpinEdit1->setValue(0);
    progress_.setBar(1);
    showBar();
    if (movieWindow && movieWindow->isVisible())
        movieWindow->close();
    MediaPlayer1->close();
    showPause();
    if (mainWindow && mainWindow->isMinimized())
        mainWindow->showNormal();
    QWidget::closeEvent(event);
}
