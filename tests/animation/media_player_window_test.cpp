// The media player with the real media engine, headless and without a sound
// device: files are opened through the file dialog seam and the buttons
// pressed as a user would.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVideoWidget>

#include "../app/appfixture.h"
#include "animation/movie_window.h"
#include "animation/media_player_window.h"
#include "mediafiles.h"
#include "platform/media/mediaplayer.h"
#include "platform/ui/filedialog.h"

namespace {

using Mode = platform::MediaPlayer::Mode;

// Playback events can be slow on a loaded machine; the waits end as soon as
// the event is there.
constexpr int kPlayWaitMs = 15000;

struct ShownBox {
    QString title;
    QString text;
};

// Notes the next message box and presses its OK button.
void answerNextBox(ShownBox* shown)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QDeadlineTimer deadline(kPlayWaitMs);
    QObject::connect(timer, &QTimer::timeout, [timer, shown, deadline] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            shown->title = box->windowTitle();
            shown->text = box->text();
            if (auto* ok = box->findChild<QAbstractButton*>("OK"))
                ok->click();
        }
        if (box || deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

class SoundfrmTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        files = QDir(dir.path()).canonicalPath() + '/';
        mediaPlayerWindow->show();
    }

    void open(const QString& path)
    {
        platform::ui::primeFileDialog(path);
        mediaPlayerWindow->openButton->click();
    }

    QString writeWav()
    {
        const QString path = files + "tone.wav";
        mediafiles::writeWav(path, 2000);
        return path;
    }

    platform::MediaPlayer* player() const { return mediaPlayerWindow->player; }
    qint64 position() const { return player()->position(); }
    int bar() const { return mediaPlayerWindow->positionBar->value(); }

    bool transportEnabled() const
    {
        for (QToolButton* b : {mediaPlayerWindow->playButton, mediaPlayerWindow->pauseButton,
                               mediaPlayerWindow->fastForwardButton, mediaPlayerWindow->stopButton,
                               mediaPlayerWindow->rewindButton, mediaPlayerWindow->endButton})
            if (!b->isEnabled())
                return false;
        return true;
    }

    bool transportDisabled() const
    {
        for (QToolButton* b : {mediaPlayerWindow->playButton, mediaPlayerWindow->pauseButton,
                               mediaPlayerWindow->fastForwardButton, mediaPlayerWindow->stopButton,
                               mediaPlayerWindow->rewindButton, mediaPlayerWindow->endButton})
            if (b->isEnabled())
                return false;
        return true;
    }

    void seek(int milliseconds)
    {
        mediaPlayerWindow->positionSpin->setValue(milliseconds);
        mediaPlayerWindow->seekButton->click();
    }

    QTemporaryDir dir;
    QString files;
};

} // namespace

TEST_F(SoundfrmTest, TheButtonsShowPicturesAndTheTransportWaitsForAFile)
{
    for (QToolButton* b : {mediaPlayerWindow->openButton, mediaPlayerWindow->playButton,
                           mediaPlayerWindow->pauseButton, mediaPlayerWindow->fastForwardButton,
                           mediaPlayerWindow->stopButton, mediaPlayerWindow->rewindButton, mediaPlayerWindow->endButton,
                           mediaPlayerWindow->expandButton, mediaPlayerWindow->hidePositionButton})
        EXPECT_FALSE(b->icon().pixmap(16, 16).isNull()) << b->objectName().toStdString();
    EXPECT_TRUE(transportDisabled());
    EXPECT_EQ(mediaPlayerWindow->fileStateLabel->text(), "No File or Device Open");
    EXPECT_EQ(mediaPlayerWindow->height(), MediaPlayerWindow::kCollapsedHeight);
    EXPECT_FALSE(mediaPlayerWindow->positionPanel->isVisible());
}

TEST_F(SoundfrmTest, ASoundPlaysWithTheBarMovingAndWithRepeatStartsAgain)
{
    const QString wav = writeWav();
    open(wav);
    EXPECT_FALSE(movieWindow->isVisible());
    EXPECT_FALSE(mediaPlayerWindow->captureButton->isEnabled());
    EXPECT_TRUE(transportEnabled());
    EXPECT_EQ(mediaPlayerWindow->fileStateLabel->text(), "Position");
    EXPECT_EQ(mediaPlayerWindow->fileNameEdit->text(), wav);
    EXPECT_EQ(player()->length(), 2000);
    EXPECT_DOUBLE_EQ(mediaPlayerWindow->progress().step(), 10);

    mediaPlayerWindow->playButton->click();
    ASSERT_TRUE(testenv::waitUntil([&] { return bar() >= 3; }, kPlayWaitMs)) << "bar " << bar();
    EXPECT_EQ(player()->mode(), Mode::Playing);
    EXPECT_FALSE(mediaPlayerWindow->pauseButton->isChecked());

    // A click near the right end of the bar; without Repeat the sound stops at its end.
    QTest::mouseClick(mediaPlayerWindow->positionBar, Qt::LeftButton, {},
                      QPoint(mediaPlayerWindow->positionBar->width() * 19 / 20, 5));
    EXPECT_GE(position(), 1850);
    ASSERT_TRUE(testenv::waitUntil([&] { return player()->mode() == Mode::Stopped && bar() == 200; }, kPlayWaitMs));
    EXPECT_EQ(position(), 2000);

    mediaPlayerWindow->repeatButton->click();
    EXPECT_TRUE(mediaPlayerWindow->repeatOn());
    EXPECT_TRUE(mediaPlayerWindow->repeatButton->autoRaise());
    EXPECT_EQ(mediaPlayerWindow->repeatButton->palette().color(QPalette::ButtonText), QColor(Qt::blue));
    // At the end with Repeat on the clock starts the sound again, the bar from 1.
    ASSERT_TRUE(testenv::waitUntil(
        [&] { return player()->mode() == Mode::Playing && position() < 1000 && bar() >= 1 && bar() < 100; },
        kPlayWaitMs))
        << "position " << position() << ", bar " << bar();

    mediaPlayerWindow->repeatButton->click();
    EXPECT_FALSE(mediaPlayerWindow->repeatButton->autoRaise());
    EXPECT_EQ(mediaPlayerWindow->repeatButton->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

TEST_F(SoundfrmTest, FastForwardMarkAndSeekMoveThePositionInsideTheFile)
{
    open(writeWav());
    seek(500);
    ASSERT_EQ(position(), 500);
    EXPECT_EQ(bar(), 50);

    mediaPlayerWindow->fastForwardButton->click();
    EXPECT_EQ(position(), 700);
    EXPECT_EQ(bar(), 70);
    EXPECT_EQ(player()->mode(), Mode::Stopped); // it goes on as it was

    mediaPlayerWindow->markButton->click();
    EXPECT_EQ(mediaPlayerWindow->positionSpin->value(), 700);
    for (int outside : {0, 2000}) {
        seek(outside);
        EXPECT_EQ(position(), 700) << "Seek to " << outside;
        EXPECT_EQ(bar(), 70);
    }

    // Stop holds the position; sound steps by a millisecond.
    mediaPlayerWindow->playButton->click();
    mediaPlayerWindow->stopButton->click();
    const qint64 held = position();
    EXPECT_GE(held, 700);
    mediaPlayerWindow->frameOnButton->click();
    EXPECT_EQ(position(), held + 1);
    mediaPlayerWindow->rewindButton->click(); // a press steps back, the click goes to the start
    EXPECT_EQ(position(), 1);
}

TEST_F(SoundfrmTest, AMoviePlaysInTheMovieWindowAndStepsOneFrame)
{
    const QString avi = files + "colours.avi";
    ASSERT_TRUE(mediafiles::writeAvi(avi, "MJPG", mediafiles::jpegFrames(10, 64, 48), 64, 48, 10));
    open(avi);
    ASSERT_TRUE(movieWindow->isVisible());
    EXPECT_EQ(movieWindow->pos(), QPoint(0, 0));
    EXPECT_TRUE(mediaPlayerWindow->captureButton->isEnabled());
    EXPECT_TRUE(movieWindow->videoPanel->isAncestorOf(player()->videoWidget()));
    EXPECT_EQ(player()->length(), 1000);
    EXPECT_EQ(player()->frameDuration(), 40); // until a frame has been shown

    mediaPlayerWindow->playButton->click();
    // The frames reach the picture in the panel, which learns their duration.
    ASSERT_TRUE(testenv::waitUntil([&] { return player()->frameDuration() == 100; }, kPlayWaitMs));
    mediaPlayerWindow->pauseButton->click();
    EXPECT_EQ(player()->mode(), Mode::Paused);
    EXPECT_TRUE(mediaPlayerWindow->pauseButton->isChecked());

    seek(300);
    ASSERT_EQ(position(), 300);
    mediaPlayerWindow->frameOnButton->click();
    EXPECT_EQ(position(), 400);
    mediaPlayerWindow->frameBackButton->click();
    EXPECT_EQ(position(), 300);
    mediaPlayerWindow->stepIntoButton->click();
    EXPECT_EQ(position(), 400);

    mediaPlayerWindow->pauseButton->click();
    EXPECT_EQ(player()->mode(), Mode::Playing);
    EXPECT_FALSE(mediaPlayerWindow->pauseButton->isChecked());

    // A click on the maximised movie window restores it; closing it stops the movie.
    movieWindow->showMaximized();
    QTest::mouseClick(movieWindow->videoPanel, Qt::LeftButton);
    EXPECT_FALSE(movieWindow->isMaximized());
    movieWindow->close();
    EXPECT_EQ(player()->mode(), Mode::Stopped);

    // Opened again, the movie shows in the window again.
    open(avi);
    ASSERT_TRUE(movieWindow->isVisible());
    mediaPlayerWindow->playButton->click();
    EXPECT_TRUE(testenv::waitUntil([&] { return player()->frameDuration() == 100; }, kPlayWaitMs));

    // Closing the player resets it and closes the movie window.
    mediaPlayerWindow->expandButton->click();
    EXPECT_EQ(mediaPlayerWindow->height(), MediaPlayerWindow::kExpandedHeight);
    EXPECT_TRUE(mediaPlayerWindow->positionPanel->isVisible());
    mediaPlayerWindow->close();
    EXPECT_FALSE(movieWindow->isVisible());
    EXPECT_EQ(mediaPlayerWindow->height(), MediaPlayerWindow::kCollapsedHeight);
    EXPECT_FALSE(mediaPlayerWindow->positionPanel->isVisible());
    EXPECT_EQ(mediaPlayerWindow->fileStateLabel->text(), "No File or Device Open");
    EXPECT_TRUE(mediaPlayerWindow->fileNameEdit->text().isEmpty());
    EXPECT_EQ(player()->mode(), Mode::NotOpen);
    EXPECT_EQ(bar(), 1);
    mediaPlayerWindow->show();
    EXPECT_TRUE(transportDisabled());
}

TEST_F(SoundfrmTest, AFileWithoutADecoderIsReportedAndChangesNothing)
{
    const QString unknown = files + "unknown.avi";
    ASSERT_TRUE(mediafiles::writeAvi(unknown, "QZX9", mediafiles::jpegFrames(3, 16, 16), 16, 16, 10));
    ShownBox shown;
    answerNextBox(&shown);
    open(unknown);
    EXPECT_EQ(shown.title, "Mediaplayer 1");
    EXPECT_TRUE(shown.text.startsWith("Cannot play " + unknown + ": ")) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.endsWith("\nA GStreamer plug-in for this format is not installed "
                                    "(gstreamer1.0-plugins-good, gstreamer1.0-libav)."))
        << shown.text.toStdString();
    EXPECT_TRUE(transportDisabled());
    EXPECT_TRUE(mediaPlayerWindow->fileNameEdit->text().isEmpty());
    EXPECT_FALSE(movieWindow->isVisible());

    // With a file open, the refused one leaves it open and playable.
    const QString wav = writeWav();
    open(wav);
    shown = {};
    answerNextBox(&shown);
    open(unknown);
    EXPECT_EQ(shown.title, "Mediaplayer 1");
    EXPECT_TRUE(transportEnabled());
    EXPECT_EQ(mediaPlayerWindow->fileNameEdit->text(), wav);
    EXPECT_EQ(player()->fileName(), wav);
    mediaPlayerWindow->playButton->click();
    EXPECT_TRUE(testenv::waitUntil([&] { return position() > 100; }, kPlayWaitMs));
}
