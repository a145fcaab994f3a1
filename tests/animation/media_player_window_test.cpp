// The media player with the real media engine, headless and without a sound
// device: files are opened through the file dialog seam and the buttons
// pressed as a user would.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include "testwindows.h"
#include "modalanswers.h"
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <cstdio>

#include "../app/appfixture.h"
#include "animation/movie_window.h"
#include "animation/media_player_window.h"
#include "answering.h"
#include "mediafiles.h"
#include "nonregularfiles.h"
#include "platform/clipplayer.h"
#include "platform/localnames.h"
#include "platform/media/mediaplayer.h"
#include "platform/ui/filedialog.h"
#include "windowcontrol.h"

namespace {

using Mode = platform::MediaPlayer::Mode;

// Playback events can be slow on a loaded machine; the waits end as soon as
// the event is there.
constexpr int kPlayWaitMs = 15000;

// Holds what answerNextBox read from a message box, so a test can check the words after the box
// has gone.
struct ShownBox {
    QString title;
    QString text;
};

// Notes the next message box and presses its OK button.
void answerNextBox(ShownBox* shown)
{
    // The callback keeps the pointer and fills it later, so the ShownBox must outlive the wait. It
    // has to be set up before the action that opens the box. A modal window that is not a message
    // box is left unanswered and reported with false.
    testenv::whenModalWaits([shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        // Title and text are copied before the click, since the click ends the box.
        shown->title = box->windowTitle();
        shown->text = box->text();
        // The button is looked up by its object name "OK", not by the label it shows.
        if (auto* ok = box->findChild<QAbstractButton*>("OK"))
            ok->click();
        return true;
    });
}

// Gives each test its own temporary folder and a shown media player window. Tests act through
// open, seek and clicks on named controls, then compare the player's position with the bar, which
// are read separately so that a disagreement between engine and window shows up.
class SoundfrmTest : public AppTest {
protected:
    // The buttons that have to be enabled and disabled together; transportEnabled and
    // transportDisabled both walk this list.
    static constexpr const char* kTransport[] = {"playButton", "pauseButton", "fastForwardButton",
                                                 "stopButton", "rewindButton", "endButton"};

    // The base class goes first because windows() is used right after it. A failed ASSERT here
    // makes GoogleTest skip the test body, so the tests can use the named controls without
    // checking them for null again.
    void SetUp() override
    {
        AppTest::SetUp();
        // The canonical form has links resolved, because the tests compare whole paths as strings.
        // The slash at the end lets them append a bare file name.
        files = QDir(dir.path()).canonicalPath() + '/';
        windows().mediaPlayerWindow->show();
        // Every control the tests press or read is there.
        for (const char* name : {"captureButton", "endButton", "expandButton", "fastForwardButton", "fileNameEdit",
                                 "fileStateLabel", "frameBackButton", "frameOnButton", "hidePositionButton", "markButton",
                                 "openButton", "pauseButton", "playButton", "player", "positionBar", "positionPanel",
                                 "positionSpin", "repeatButton", "rewindButton", "seekButton", "stepIntoButton", "stopButton"})
            ASSERT_NE(control<QObject>(windows().mediaPlayerWindow, name), nullptr);
        ASSERT_NE(control<QFrame>(windows().movieWindow, "videoPanel"), nullptr);
    }

    // The path is handed to the file dialog before the click, because the click is what asks for a
    // file. If the file is refused, a message box appears during this call, so its answer or watch
    // has to be in place beforehand.
    void open(const QString& path)
    {
        platform::ui::primeFileDialog(path);
        control<QToolButton>(windows().mediaPlayerWindow, "openButton")->click();
    }

    // Writes two seconds of sound, the 2000 ms that the position and bar numbers in the tests are
    // reckoned from.
    QString writeWav()
    {
        const QString path = files + "tone.wav";
        mediafiles::writeWav(path, 2000);
        return path;
    }

    platform::MediaPlayer* player() const { return control<platform::MediaPlayer>(windows().mediaPlayerWindow, "player"); }
    qint64 position() const { return player()->position(); }
    // Bar steps, not milliseconds: for the 2000 ms sound one step is 10 ms, so position 500 reads
    // as 50 and the end as 200.
    int bar() const { return control<QProgressBar>(windows().mediaPlayerWindow, "positionBar")->value(); }

    // True when no transport button is disabled. This is not the opposite of transportDisabled:
    // with some buttons on and some off both return false, so a half-updated row fails either
    // check.
    bool transportEnabled() const
    {
        for (const char* name : kTransport)
            if (QToolButton* b = control<QToolButton>(windows().mediaPlayerWindow, name); b && !b->isEnabled())
                return false;
        return true;
    }

    bool transportDisabled() const
    {
        for (const char* name : kTransport)
            if (QToolButton* b = control<QToolButton>(windows().mediaPlayerWindow, name); b && b->isEnabled())
                return false;
        return true;
    }

    // Types the position into the spin box and presses Seek, as a user would. QSpinBox limits
    // setValue to its own range, and the player may refuse the value, so callers check position()
    // afterwards.
    void seek(int milliseconds)
    {
        control<QSpinBox>(windows().mediaPlayerWindow, "positionSpin")->setValue(milliseconds);
        control<QToolButton>(windows().mediaPlayerWindow, "seekButton")->click();
    }

    // Created with the fixture and deleted with it, so files do not carry over from one test to
    // the next.
    QTemporaryDir dir;
    QString files;
};

} // namespace

TEST_F(SoundfrmTest, TheButtonsShowPicturesAndTheTransportWaitsForAFile)
{
    for (const char* name : {"openButton", "playButton", "pauseButton", "fastForwardButton", "stopButton", "rewindButton",
                             "endButton", "expandButton", "hidePositionButton"})
        if (QToolButton* b = control<QToolButton>(windows().mediaPlayerWindow, name))
            EXPECT_FALSE(b->icon().pixmap(16, 16).isNull()) << name;
    EXPECT_TRUE(transportDisabled());
    EXPECT_EQ(control<QLabel>(windows().mediaPlayerWindow, "fileStateLabel")->text(), "No File or Device Open");
    EXPECT_EQ(windows().mediaPlayerWindow->height(), MediaPlayerWindow::kCollapsedHeight);
    EXPECT_FALSE(control<QFrame>(windows().mediaPlayerWindow, "positionPanel")->isVisible());
}

TEST_F(SoundfrmTest, ASoundPlaysWithTheBarMovingAndWithRepeatStartsAgain)
{
    const QString wav = writeWav();
    open(wav);
    EXPECT_FALSE(windows().movieWindow->isVisible());
    // Capture stays off for a sound; the movie test expects it on.
    EXPECT_FALSE(control<QToolButton>(windows().mediaPlayerWindow, "captureButton")->isEnabled());
    EXPECT_TRUE(transportEnabled());
    EXPECT_EQ(control<QLabel>(windows().mediaPlayerWindow, "fileStateLabel")->text(), "Position");
    EXPECT_EQ(control<QLineEdit>(windows().mediaPlayerWindow, "fileNameEdit")->text(), wav);
    EXPECT_EQ(player()->length(), 2000);
    // 2000 ms spread over 200 bar steps makes 10 ms a step.
    EXPECT_DOUBLE_EQ(windows().mediaPlayerWindow->progress().step(), 10);

    control<QToolButton>(windows().mediaPlayerWindow, "playButton")->click();
    // Waiting for the bar rather than the mode shows that the display follows the sound; 3 steps
    // are about 30 ms.
    ASSERT_TRUE(testenv::waitUntil([&] { return bar() >= 3; }, kPlayWaitMs)) << "bar " << bar();
    EXPECT_EQ(player()->mode(), Mode::Playing);
    EXPECT_FALSE(control<QToolButton>(windows().mediaPlayerWindow, "pauseButton")->isChecked());

    // A click near the right end of the bar; without Repeat the sound stops at its end.
    QTest::mouseClick(control<QProgressBar>(windows().mediaPlayerWindow, "positionBar"), Qt::LeftButton, {},
                      QPoint(control<QProgressBar>(windows().mediaPlayerWindow, "positionBar")->width() * 19 / 20, 5));
    // 19/20 of the width stands for about 1900 ms of 2000. The sound is still playing, so there is
    // just a lower bound, with 50 ms to spare for rounding to pixels and bar steps.
    EXPECT_GE(position(), 1850);
    // Mode and bar are awaited together, as they need not change at the same moment.
    ASSERT_TRUE(testenv::waitUntil([&] { return player()->mode() == Mode::Stopped && bar() == 200; }, kPlayWaitMs));
    EXPECT_EQ(position(), 2000);

    // Repeat is switched on while the sound stands stopped at 2000, so the restart awaited below
    // happens without a press on Play. A position under 1000 and a bar under 100 can then only
    // come from a new start.
    control<QToolButton>(windows().mediaPlayerWindow, "repeatButton")->click();
    EXPECT_TRUE(windows().mediaPlayerWindow->repeatOn());
    EXPECT_TRUE(control<QToolButton>(windows().mediaPlayerWindow, "repeatButton")->autoRaise());
    EXPECT_EQ(control<QToolButton>(windows().mediaPlayerWindow, "repeatButton")->palette().color(QPalette::ButtonText), QColor(Qt::blue));
    // At the end with Repeat on the clock starts the sound again, the bar from 1.
    ASSERT_TRUE(testenv::waitUntil(
        [&] { return player()->mode() == Mode::Playing && position() < 1000 && bar() >= 1 && bar() < 100; },
        kPlayWaitMs))
        << "position " << position() << ", bar " << bar();

    control<QToolButton>(windows().mediaPlayerWindow, "repeatButton")->click();
    EXPECT_FALSE(control<QToolButton>(windows().mediaPlayerWindow, "repeatButton")->autoRaise());
    EXPECT_EQ(control<QToolButton>(windows().mediaPlayerWindow, "repeatButton")->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

TEST_F(SoundfrmTest, FastForwardMarkAndSeekMoveThePositionInsideTheFile)
{
    open(writeWav());
    // Nothing is playing here, so positions can be compared exactly; 500 ms at 10 ms a step puts
    // the bar at 50.
    seek(500);
    ASSERT_EQ(position(), 500);
    EXPECT_EQ(bar(), 50);

    // One click moves 200 ms ahead, from 500 to 700, and does not start the sound.
    control<QToolButton>(windows().mediaPlayerWindow, "fastForwardButton")->click();
    EXPECT_EQ(position(), 700);
    EXPECT_EQ(bar(), 70);
    EXPECT_EQ(player()->mode(), Mode::Stopped); // it goes on as it was

    control<QPushButton>(windows().mediaPlayerWindow, "markButton")->click();
    EXPECT_EQ(control<QSpinBox>(windows().mediaPlayerWindow, "positionSpin")->value(), 700);
    // The ends themselves count as outside: both 0 and the full length 2000 are refused, and
    // position and bar stay where they were.
    for (int outside : {0, 2000}) {
        seek(outside);
        EXPECT_EQ(position(), 700) << "Seek to " << outside;
        EXPECT_EQ(bar(), 70);
    }

    // Stop holds the position; sound steps by a millisecond.
    control<QToolButton>(windows().mediaPlayerWindow, "playButton")->click();
    control<QToolButton>(windows().mediaPlayerWindow, "stopButton")->click();
    // The sound may run on a little between Play and Stop, so the step below is measured from the
    // position read here and not from 700.
    const qint64 held = position();
    EXPECT_GE(held, 700);
    control<QPushButton>(windows().mediaPlayerWindow, "frameOnButton")->click();
    EXPECT_EQ(position(), held + 1);
    control<QToolButton>(windows().mediaPlayerWindow, "rewindButton")->click(); // a press steps back, the click goes to the start
    // The start is position 1, not 0, in line with Seek refusing 0.
    EXPECT_EQ(position(), 1);
}

TEST_F(SoundfrmTest, AMoviePlaysInTheMovieWindowAndStepsOneFrame)
{
    const QString avi = files + "colours.avi";
    // Ten frames at 10 a second make a movie of 1000 ms with 100 ms for each frame, the numbers
    // checked below.
    ASSERT_TRUE(mediafiles::writeAvi(avi, "MJPG", mediafiles::jpegFrames(10, 64, 48), 64, 48, 10));
    open(avi);
    ASSERT_TRUE(windows().movieWindow->isVisible());
    EXPECT_EQ(windows().movieWindow->pos(), QPoint(0, 0));
    EXPECT_TRUE(control<QToolButton>(windows().mediaPlayerWindow, "captureButton")->isEnabled());
    // The picture has to sit inside the movie window's panel, or it would show up somewhere else
    // on the screen.
    EXPECT_TRUE(control<QFrame>(windows().movieWindow, "videoPanel")->isAncestorOf(player()->videoWidget()));
    EXPECT_EQ(player()->length(), 1000);
    EXPECT_EQ(player()->frameDuration(), 40); // until a frame has been shown

    control<QToolButton>(windows().mediaPlayerWindow, "playButton")->click();
    // The frames reach the picture in the panel, which learns their duration.
    ASSERT_TRUE(testenv::waitUntil([&] { return player()->frameDuration() == 100; }, kPlayWaitMs));
    // Paused before seeking, because a running movie would move on between the seek and the
    // comparison.
    control<QToolButton>(windows().mediaPlayerWindow, "pauseButton")->click();
    EXPECT_EQ(player()->mode(), Mode::Paused);
    EXPECT_TRUE(control<QToolButton>(windows().mediaPlayerWindow, "pauseButton")->isChecked());

    seek(300);
    ASSERT_EQ(position(), 300);
    // This relies on the frame duration learnt above: one frame on from 300 is 400, while the
    // initial 40 ms would give 340.
    control<QPushButton>(windows().mediaPlayerWindow, "frameOnButton")->click();
    EXPECT_EQ(position(), 400);
    control<QPushButton>(windows().mediaPlayerWindow, "frameBackButton")->click();
    EXPECT_EQ(position(), 300);
    // Step Into also goes one frame on from 300 in this state.
    control<QPushButton>(windows().mediaPlayerWindow, "stepIntoButton")->click();
    EXPECT_EQ(position(), 400);

    // A second press on Pause resumes playing and releases the button.
    control<QToolButton>(windows().mediaPlayerWindow, "pauseButton")->click();
    EXPECT_EQ(player()->mode(), Mode::Playing);
    EXPECT_FALSE(control<QToolButton>(windows().mediaPlayerWindow, "pauseButton")->isChecked());

    // A click on the maximised movie window restores it; closing it stops the movie.
    windows().movieWindow->showMaximized();
    // Without a point QTest clicks the middle of the widget, so the panel itself receives the
    // click.
    QTest::mouseClick(control<QFrame>(windows().movieWindow, "videoPanel"), Qt::LeftButton);
    EXPECT_FALSE(windows().movieWindow->isMaximized());
    windows().movieWindow->close();
    EXPECT_EQ(player()->mode(), Mode::Stopped);

    // Opened again, the movie shows in the window again.
    open(avi);
    ASSERT_TRUE(windows().movieWindow->isVisible());
    control<QToolButton>(windows().mediaPlayerWindow, "playButton")->click();
    EXPECT_TRUE(testenv::waitUntil([&] { return player()->frameDuration() == 100; }, kPlayWaitMs));

    // Closing the player resets it and closes the movie window.
    control<QToolButton>(windows().mediaPlayerWindow, "expandButton")->click();
    // The window is expanded first so that the collapse on closing, checked below, is a real
    // change.
    EXPECT_EQ(windows().mediaPlayerWindow->height(), MediaPlayerWindow::kExpandedHeight);
    EXPECT_TRUE(control<QFrame>(windows().mediaPlayerWindow, "positionPanel")->isVisible());
    windows().mediaPlayerWindow->close();
    EXPECT_FALSE(windows().movieWindow->isVisible());
    EXPECT_EQ(windows().mediaPlayerWindow->height(), MediaPlayerWindow::kCollapsedHeight);
    EXPECT_FALSE(control<QFrame>(windows().mediaPlayerWindow, "positionPanel")->isVisible());
    EXPECT_EQ(control<QLabel>(windows().mediaPlayerWindow, "fileStateLabel")->text(), "No File or Device Open");
    EXPECT_TRUE(control<QLineEdit>(windows().mediaPlayerWindow, "fileNameEdit")->text().isEmpty());
    // Closing the player lets go of the file, hence NotOpen; closing just the movie window above
    // left the mode at Stopped.
    EXPECT_EQ(player()->mode(), Mode::NotOpen);
    // The empty bar rests at 1, not at 0.
    EXPECT_EQ(bar(), 1);
    windows().mediaPlayerWindow->show();
    // Showing the window again must not bring the closed file back.
    EXPECT_TRUE(transportDisabled());
}

TEST_F(SoundfrmTest, AFileWithoutADecoderIsReportedAndChangesNothing)
{
    const QString unknown = files + "unknown.avi";
    // The frames are JPEG pictures as in the playable movies; the codec code QZX9 in place of MJPG
    // is what leaves the engine without a decoder.
    ASSERT_TRUE(mediafiles::writeAvi(unknown, "QZX9", mediafiles::jpegFrames(3, 16, 16), 16, 16, 10));
    ShownBox shown;
    answerNextBox(&shown);
    open(unknown);
    EXPECT_EQ(shown.title, "Mediaplayer 1");
    // The start and the end of the message are compared separately, which leaves the reason
    // between them free to vary.
    EXPECT_TRUE(shown.text.startsWith("Cannot play " + unknown + ": ")) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.endsWith("\nA GStreamer plug-in for this format is not installed "
                                    "(gstreamer1.0-plugins-good, gstreamer1.0-libav)."))
        << shown.text.toStdString();
    EXPECT_TRUE(transportDisabled());
    EXPECT_TRUE(control<QLineEdit>(windows().mediaPlayerWindow, "fileNameEdit")->text().isEmpty());
    EXPECT_FALSE(windows().movieWindow->isVisible());

    // With a file open, the refused one leaves it open and playable.
    const QString wav = writeWav();
    open(wav);
    // Cleared so that the title left from the first message cannot satisfy the check on the
    // second.
    shown = {};
    answerNextBox(&shown);
    open(unknown);
    EXPECT_EQ(shown.title, "Mediaplayer 1");
    EXPECT_TRUE(transportEnabled());
    EXPECT_EQ(control<QLineEdit>(windows().mediaPlayerWindow, "fileNameEdit")->text(), wav);
    // Field and engine are both checked, since a failed open could change one and not the other.
    EXPECT_EQ(player()->fileName(), wav);
    // Getting past 100 ms proves that the sound still plays, beyond its name merely being kept.
    control<QToolButton>(windows().mediaPlayerWindow, "playButton")->click();
    EXPECT_TRUE(testenv::waitUntil([&] { return position() > 100; }, kPlayWaitMs));
}

// A pipe, a link to an endless device or a folder under a sound or movie name
// never reaches the media engine, which would wait in its open for good: the
// media player and the clip control name what the file is, at once.
TEST_F(SoundfrmTest, PipesDevicesAndFoldersAreRefusedAtOnceWithAMessage)
{
    const struct {
        testenv::SpecialFile kind;
        const char* what;
    } kinds[] = {{testenv::SpecialFile::Pipe, "a pipe"},
                 {testenv::SpecialFile::EndlessDevice, "a device"},
                 {testenv::SpecialFile::Folder, "a folder"}};
    // One clip control serves all the cases, so a refusal must also leave it fit for the next
    // open.
    platform::ClipPlayer clip;
    int n = 0;
    for (const char* ext : {".wav", ".avi", ".mpg"}) {
        for (const auto& k : kinds) {
            // The counter keeps the names apart: the pipe, device and folder are special1 to
            // special3 with .wav, then special4 to special6 with .avi, and so on up to
            // special9.mpg.
            const QString path = files + QStringLiteral("special%1%2").arg(++n).arg(ext);
            ASSERT_TRUE(testenv::makeSpecialFile(k.kind, path)) << path.toStdString();
            const QString said = QStringLiteral("It is %1, not a sound or movie file.").arg(k.what);
            const std::string context = (path + " as " + k.what).toStdString();

            // Made before the open so that it catches the message, and made anew for each case so
            // that it starts empty.
            MessageBoxWatch watch;
            QElapsedTimer clock;
            clock.start();
            open(path);
            EXPECT_LT(clock.elapsed(), 5000) << context;
            // Comparing the whole list demands exactly one message; a missing or a second box
            // fails as well as a wrong text.
            EXPECT_EQ(watch.texts, QStringList{"Cannot play " + path + ": " + said}) << context;
            EXPECT_TRUE(transportDisabled()) << context;
            EXPECT_FALSE(windows().movieWindow->isVisible()) << context;

            // The player's message is dropped here, so that the next comparison sees what the clip
            // control alone reports.
            watch.texts.clear();
            clock.restart();
            EXPECT_FALSE(clip.open(path)) << context;
            EXPECT_LT(clock.elapsed(), 5000) << context;
            EXPECT_EQ(watch.texts, QStringList{"Cannot play " + path + ": " + said}) << context;
            EXPECT_FALSE(clip.isOpen());
        }
    }
    // The player still opens a real file afterwards.
    const QString wav = writeWav();
    // After nine refusals an ordinary sound must still open, which shows that none of them left
    // the player stuck.
    open(wav);
    EXPECT_TRUE(transportEnabled());
}

// A name that is not UTF-8 stands for bytes Qt's own file names cannot carry;
// the player and the clip control still play that very file, as a user opens
// it, and ask nothing.
TEST_F(SoundfrmTest, SoundsAndMoviesWhoseNamesAreNotUtf8PlayAsAnyOther)
{
    // The media is first written under this plain name and then renamed. The rename frees the name
    // again for the next round.
    const QString plain = files + "written";
    const struct {
        const char* ending;
        bool movie;
    } kinds[] = {{".wav", false}, {".avi", true}};
    // Neither stem is valid UTF-8: the byte E9 opens a three-byte sequence but a dot follows it,
    // and FF does not occur in UTF-8 at all.
    for (const QByteArray stem : {QByteArray("caf\xe9"), QByteArray("pic\xff")}) {
        for (const auto& kind : kinds) {
            ASSERT_TRUE(kind.movie ? mediafiles::writeAvi(plain, "MJPG", mediafiles::jpegFrames(10, 64, 48), 64, 48, 10)
                                   : mediafiles::writeWav(plain, 2000));
            // The name is joined as bytes and passed to the C rename, so the odd byte does not go
            // through a QString on its way to the disk.
            const QByteArray raw = QFile::encodeName(files) + stem + kind.ending;
            ASSERT_EQ(::rename(QFile::encodeName(plain).constData(), raw.constData()), 0);
            // The text form that stands for those bytes. The player and the name field must both
            // give back this same string.
            const QString path = platform::decodeLocalName(raw);
            const std::string context = raw.toStdString();

            // Stays alive through the clip control part below, so a message from either of the two
            // is noticed.
            MessageBoxWatch watch;
            open(path);
            EXPECT_TRUE(watch.texts.isEmpty()) << context << ": " << watch.texts.join('|').toStdString();
            ASSERT_EQ(player()->fileName(), path) << context;
            EXPECT_EQ(control<QLineEdit>(windows().mediaPlayerWindow, "fileNameEdit")->text(), path) << context;
            EXPECT_TRUE(transportEnabled()) << context;
            EXPECT_EQ(player()->length(), kind.movie ? 1000 : 2000) << context;
            // Also proves the clean-up of the round before: the second .wav follows a movie, and
            // its window must be gone by then.
            EXPECT_EQ(windows().movieWindow->isVisible(), kind.movie) << context;
            control<QToolButton>(windows().mediaPlayerWindow, "playButton")->click();
            // A movie counts as playing once a frame has told its duration of 100 ms; a sound has
            // no frames, so its position has to advance instead.
            if (kind.movie)
                EXPECT_TRUE(testenv::waitUntil([&] { return player()->frameDuration() == 100; }, kPlayWaitMs))
                    << context;
            else
                EXPECT_TRUE(testenv::waitUntil([&] { return position() > 100; }, kPlayWaitMs)) << context;
            // Paused so that the position still reads exactly 500 after the seek.
            control<QToolButton>(windows().mediaPlayerWindow, "pauseButton")->click();
            seek(500);
            EXPECT_EQ(position(), 500) << context;
            // Closing resets the player and hides the movie window, so the next round starts with
            // no file open; the window is shown again for its buttons to be pressed.
            windows().mediaPlayerWindow->close();
            windows().mediaPlayerWindow->show();

            if (kind.movie) {
                platform::ClipPlayer clip;
                ASSERT_TRUE(clip.open(path)) << context;
                clip.play();
                auto* picture = clip.findChild<QVideoWidget*>();
                ASSERT_NE(picture, nullptr);
                // A valid frame in the video sink means the picture was really decoded, which a
                // successful open alone would not show.
                EXPECT_TRUE(testenv::waitUntil([&] { return picture->videoSink()->videoFrame().isValid(); }, kPlayWaitMs))
                    << context;
                EXPECT_TRUE(watch.texts.isEmpty()) << context << ": " << watch.texts.join('|').toStdString();
                // The clip lets go of the file before it is deleted below.
                clip.close();
            }
            std::remove(raw.constData()); // the temporary folder cannot see it
        }
    }
}
