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
#include "platform/media/mediaplayer.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"

namespace {

// Files whose picture the movie window shows.
bool isMovieFile(const QString& path)
{
    // Only the part after the last dot counts, and case does not matter: "a.b.avi" gives ".AVI". A
    // name without a suffix gives "." and matches nothing, so it is opened as sound.
    const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix().toUpper();
    return suffix == QLatin1String(".MPG") || suffix == QLatin1String(".MPEG") || suffix == QLatin1String(".MOV")
           || suffix == QLatin1String(".AVI");
}

} // namespace

// The position box goes to 0 even when the dialog is cancelled; an empty path then leaves the
// current file as it is.
void MediaPlayerWindow::chooseFileToOpen()
{
    positionSpin->setValue(0);
    const QString path = platform::ui::getOpenFileName(this, QStringLiteral("Open"), QString(), kOpenFilter);
    if (!path.isEmpty())
        openFile(path);
}

// Opens the file and sets up the display without calling play. On failure it returns false after
// telling the user, and the bar, the name and the buttons keep what they showed before.
bool MediaPlayerWindow::openFile(const QString& path)
{
    const bool movie = isMovieFile(path);
    if (QWidget* video = movie ? player->videoWidget() : nullptr)
        movieWindow_->placeVideo(video);
    // The clock must not act on a file that is half open.
    const bool clockWasOn = positionClock->isActive();
    positionClock->stop();
    if (!player->open(path)) {
        // The clock resumes only if it ran before and the player still has a file open; otherwise
        // there would be no position to follow.
        if (clockWasOn && player->isOpen())
            positionClock->start();
        showPause();
        reportRefused(path);
        return false;
    }
    progress_.setBar(0);
    showBar();
    positionClock->start();
    if (movie) {
        movieWindow_->show();
        player->setPosition(1);
        captureButton->setEnabled(true);
    }
    enableTransport(true);
    showPause();
    fileStateLabel->setText(QStringLiteral("Position"));
    fileNameEdit->setText(path);
    // The length is known only after the open. A file of 60000 ms gives steps of 300 ms; reset
    // leaves the bar at the 0 set above.
    progress_.reset(player->length());
    return true;
}

void MediaPlayerWindow::reportRefused(const QString& path)
{
    // Both values go in with one call, so a "%2" inside the path is not taken for a placeholder.
    QString text = QStringLiteral("Cannot play %1: %2").arg(path, player->errorText());
    if (player->errorIsMissingPlugIn())
        text += QStringLiteral("\nA GStreamer plug-in for this format is not installed "
                               "(gstreamer1.0-plugins-good, gstreamer1.0-libav).");
    platform::ui::messageBox(this, text, QStringLiteral("Mediaplayer 1"), platform::ui::Buttons::Ok,
                             platform::ui::Icon::Error);
}

// Reads the position back from the player instead of trusting the one asked for, so the bar shows
// where the player really is. Call it after the seek.
void MediaPlayerWindow::seekFollow()
{
    progress_.seekTo(player->position());
    showBar();
}

void MediaPlayerWindow::play()
{
    // A file shorter than 200 ms has a step below 1, for example 0.5 for 100 ms; it is raised
    // before playing. At the end of the file, play starts over from position 1.
    progress_.raiseToOne();
    if (player->position() >= player->length()) {
        player->setPosition(1);
        seekFollow();
    }
    player->play();
    showPause();
}

void MediaPlayerWindow::togglePause()
{
    if (player->mode() != platform::MediaPlayer::Mode::Paused)
        player->pause();
    else
        player->play();
    showPause();
}

void MediaPlayerWindow::fastForward()
{
    // In a file of 60000 ms, 10000 goes to 16000, while 57000 stops at 60000.
    player->setPosition(fastForwardTarget(player->position(), player->length()));
    seekFollow();
}

void MediaPlayerWindow::stop()
{
    player->stop();
    showPause();
}

void MediaPlayerWindow::stepBack()
{
    if (player->position() > 0)
        player->step(-1);
    seekFollow();
}

void MediaPlayerWindow::rewind()
{
    player->setPosition(1);
    seekFollow();
    refreshDisplay();
}

void MediaPlayerWindow::stepForward()
{
    if (player->position() < player->length())
        player->step(1);
    seekFollow();
}

void MediaPlayerWindow::goToEnd()
{
    player->setPosition(player->length());
    seekFollow();
    refreshDisplay();
}

void MediaPlayerWindow::seekToBarPoint(int x)
{
    // At least 1, so the division holds for a bar without width. With a width of 440 and steps of
    // 300 ms, x = 110 is bar step 50 and seeks to 15000.
    const int width = std::max(positionBar->width(), 1);
    const double step = std::clamp(x, 0, width) * double(MediaProgress::kSteps) / width;
    player->setPosition(progress_.positionAt(step));
    seekFollow();
}

void MediaPlayerWindow::markPosition()
{
    if (player->isOpen())
        positionSpin->setValue(int(player->position()));
}

void MediaPlayerWindow::seekToTypedPosition()
{
    if (!player->isOpen())
        return;
    // A target of 0 or of the full length is refused. The bar and preview are refreshed either
    // way.
    if (seekAllowed(positionSpin->value(), player->length())) {
        player->setPosition(positionSpin->value());
        advanceClock();
    }
    seekFollow();
    refreshDisplay();
}

void MediaPlayerWindow::followTypedPosition()
{
    const qint64 position = player->position();
    // Follows only from a position strictly inside the file; at either end a press on the box does
    // not seek.
    if (position > 0 && position < player->length()) {
        player->setPosition(positionSpin->value());
        seekFollow();
    }
}

void MediaPlayerWindow::frameOn()
{
    if (player->position() < player->length())
        player->step(1);
    for (int i = 0; i < 5; ++i)
        refreshDisplay();
}

void MediaPlayerWindow::frameBack()
{
    // Stops at position 1, where rewind also goes, while stepBack can go down to 0. The bar is not
    // set here, unlike in stepBack.
    if (player->position() > 1)
        player->step(-1);
    for (int i = 0; i < 5; ++i)
        refreshDisplay();
}

void MediaPlayerWindow::stepInto()
{
    player->step(1);
    for (int i = 0; i < 5; ++i)
        refreshDisplay();
}

void MediaPlayerWindow::refreshDisplay()
{
    if (previewWindow_ && previewWindow_->isVisible()) {
        previewWindow_->setWindowTitle(player->fileName());
        // repaint draws at once, where update would wait for the event loop.
        previewWindow_->repaint();
    }
    platform::ui::letRun();
}

void MediaPlayerWindow::clockTick()
{
    if (!clockPaused->isChecked())
        advanceClock();
}

void MediaPlayerWindow::requestRefit()
{
    refitRequested->setChecked(true);
}

void MediaPlayerWindow::releaseVideo()
{
    player->detachVideo();
}

void MediaPlayerWindow::advanceClock()
{
    // Direct callers such as seekToTypedPosition reach this test and stop the timer. clockTick
    // checks the flag first, so a paused tick leaves the timer running.
    if (clockPaused->isChecked()) {
        positionClock->stop();
        return;
    }
    if (!positionClock->isActive())
        return;
    // The movie window's layout has refitted the picture already.
    refitRequested->setChecked(false);
    const qint64 position = player->position();
    progress_.advance(position);
    // Uses the position read before the rewind. restart comes after advance and overrides the bar
    // and threshold it left at the end of the file.
    if (repeat_ && position >= player->length()) {
        player->rewind();
        player->play();
        progress_.restart();
        showPause();
    }
    showBar();
}
