// The media player's commands: opening a file, the transport buttons, the
// position panel, and the clock that moves the position bar.
#include "animation/media_player_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "animation/movie_window.h"
#include "animation/preview_window.h"
#include "app/windows.h"
#include "platform/media/mediaplayer.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"

namespace {

// Files whose picture the movie window shows.
bool isMovieFile(const QString& path)
{
    const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix().toUpper();
    return suffix == QLatin1String(".MPG") || suffix == QLatin1String(".MPEG") || suffix == QLatin1String(".MOV")
           || suffix == QLatin1String(".AVI");
}

} // namespace

void MediaPlayerWindow::SpeedButton1Click()
{
    SpinEdit1->setValue(0);
    const QString path = platform::ui::getOpenFileName(this, QStringLiteral("Open"), QString(), kOpenFilter);
    if (!path.isEmpty())
        openFile(path);
}

bool MediaPlayerWindow::openFile(const QString& path)
{
    const bool movie = isMovieFile(path);
    if (QWidget* video = movie ? MediaPlayer1->videoWidget() : nullptr)
        movieWindow->placeVideo(video);
    // The clock must not act on a file that is half open.
    const bool clockWasOn = Timer1->isActive();
    Timer1->stop();
    if (!MediaPlayer1->open(path)) {
        if (clockWasOn && MediaPlayer1->isOpen())
            Timer1->start();
        showPause();
        reportRefused(path);
        return false;
    }
    progress_.setBar(0);
    showBar();
    Timer1->start();
    if (movie) {
        movieWindow->show();
        MediaPlayer1->setPosition(1);
        cbut->setEnabled(true);
    }
    enableTransport(true);
    showPause();
    Label1->setText(QStringLiteral("Position"));
    Edit1->setText(path);
    progress_.reset(MediaPlayer1->length());
    return true;
}

void MediaPlayerWindow::reportRefused(const QString& path)
{
    QString text = QStringLiteral("Cannot play %1: %2").arg(path, MediaPlayer1->errorText());
    if (MediaPlayer1->errorIsMissingPlugIn())
        text += QStringLiteral("\nA GStreamer plug-in for this format is not installed "
                               "(gstreamer1.0-plugins-good, gstreamer1.0-libav).");
    platform::ui::messageBox(this, text, QStringLiteral("Mediaplayer 1"), platform::ui::Buttons::Ok,
                             platform::ui::Icon::Error);
}

void MediaPlayerWindow::seekFollow()
{
    progress_.seekTo(MediaPlayer1->position());
    showBar();
}

void MediaPlayerWindow::b1Click()
{
    progress_.raiseToOne();
    if (MediaPlayer1->position() >= MediaPlayer1->length()) {
        MediaPlayer1->setPosition(1);
        seekFollow();
    }
    MediaPlayer1->play();
    showPause();
}

void MediaPlayerWindow::b2Click()
{
    if (MediaPlayer1->mode() != platform::MediaPlayer::Mode::Paused)
        MediaPlayer1->pause();
    else
        MediaPlayer1->play();
    showPause();
}

void MediaPlayerWindow::b3Click()
{
    MediaPlayer1->setPosition(fastForwardTarget(MediaPlayer1->position(), MediaPlayer1->length()));
    seekFollow();
}

void MediaPlayerWindow::b4Click()
{
    MediaPlayer1->stop();
    showPause();
}

void MediaPlayerWindow::b5Press()
{
    if (MediaPlayer1->position() > 0)
        MediaPlayer1->step(-1);
    seekFollow();
}

void MediaPlayerWindow::b5Click()
{
    MediaPlayer1->setPosition(1);
    seekFollow();
    mrefresh();
}

void MediaPlayerWindow::b6Press()
{
    if (MediaPlayer1->position() < MediaPlayer1->length())
        MediaPlayer1->step(1);
    seekFollow();
}

void MediaPlayerWindow::b6Click()
{
    MediaPlayer1->setPosition(MediaPlayer1->length());
    seekFollow();
    mrefresh();
}

void MediaPlayerWindow::ProgressBar1Click(int x)
{
    const int width = std::max(ProgressBar1->width(), 1);
    const double step = std::clamp(x, 0, width) * double(MediaProgress::kSteps) / width;
    MediaPlayer1->setPosition(progress_.positionAt(step));
    seekFollow();
}

void MediaPlayerWindow::BitBtn2Click()
{
    if (MediaPlayer1->isOpen())
        SpinEdit1->setValue(int(MediaPlayer1->position()));
}

void MediaPlayerWindow::SpeedButton2Click()
{
    if (!MediaPlayer1->isOpen())
        return;
    if (seekAllowed(SpinEdit1->value(), MediaPlayer1->length())) {
        MediaPlayer1->setPosition(SpinEdit1->value());
        outahere();
    }
    seekFollow();
    mrefresh();
}

void MediaPlayerWindow::SpinEdit1Press()
{
    const qint64 position = MediaPlayer1->position();
    if (position > 0 && position < MediaPlayer1->length()) {
        MediaPlayer1->setPosition(SpinEdit1->value());
        seekFollow();
    }
}

void MediaPlayerWindow::BitBtn1Click()
{
    if (MediaPlayer1->position() < MediaPlayer1->length())
        MediaPlayer1->step(1);
    for (int i = 0; i < 5; ++i)
        mrefresh();
}

void MediaPlayerWindow::BitBtn4Click()
{
    if (MediaPlayer1->position() > 1)
        MediaPlayer1->step(-1);
    for (int i = 0; i < 5; ++i)
        mrefresh();
}

void MediaPlayerWindow::BitBtn3Click()
{
    MediaPlayer1->step(1);
    for (int i = 0; i < 5; ++i)
        mrefresh();
}

void MediaPlayerWindow::mrefresh()
{
    if (previewWindow && previewWindow->isVisible()) {
        previewWindow->setWindowTitle(MediaPlayer1->fileName());
        previewWindow->repaint();
    }
    platform::ui::letRun();
}

void MediaPlayerWindow::Timer1Timer()
{
    if (!stopnow2->isChecked())
        outahere();
}

void MediaPlayerWindow::outahere()
{
    if (stopnow2->isChecked()) {
        Timer1->stop();
        return;
    }
    if (!Timer1->isActive())
        return;
    // The movie window's layout has refitted the picture already.
    CheckBox1->setChecked(false);
    const qint64 position = MediaPlayer1->position();
    progress_.advance(position);
    if (repeat_ && position >= MediaPlayer1->length()) {
        MediaPlayer1->rewind();
        MediaPlayer1->play();
        progress_.restart();
        showPause();
    }
    showBar();
}
