// The media engine's side of the media player (GStreamer under Qt
// Multimedia), built into the media module (see platform/media/engine.h).
#include "platform/media/engine.h"

#include <QObject>
#include <QPointer>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <algorithm>
#include <cmath>

namespace platform::media {

namespace {

class QtPlayerEngine final : public QObject, public PlayerEngine {
public:
    ~QtPlayerEngine() override;
    bool open(const QString& path, std::unique_ptr<QIODevice> file, int timeoutMs) override;
    void close() override;
    QString fileName() const override { return fileName_; }
    void play() override;
    void pause() override;
    void stop() override;
    void step(int frames) override;
    qint64 position() const override;
    void setPosition(qint64 milliseconds) override;
    qint64 length() const override;
    Mode mode() const override;
    bool hasVideo() const override;
    qint64 frameDuration() const override;
    QWidget* videoWidget() override;
    void detachVideo() override;
    QString errorText() const override { return errorText_; }

private:
    bool isOpen() const { return !fileName_.isEmpty(); }
    void freshPlayer();
    bool loaded() const;
    bool settled() const;

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QPointer<QVideoWidget> video_;
    std::unique_ptr<QIODevice> file_; // what the engine reads while a file is open
    QString fileName_;
    QString errorText_;
    qint64 frameMicroseconds_ = 0;
    // The engine holds a stopped movie's picture by pausing; this tells a
    // pause the user asked for from such a stop.
    bool pausedByUser_ = false;
};

QtPlayerEngine::~QtPlayerEngine()
{
    // The engine reads the file until it is gone, and takes apart a pipeline
    // that reads from a file only while it still has its picture.
    close();
    delete player_;
    // A picture never placed in a window has no owner but us.
    if (video_ && !video_->parent())
        delete video_.data();
}

// Each file gets an engine player of its own: one that read a file before
// may hand the next file data asked for by the last (the new file then fails
// as being "of a different type", or never loads).
void QtPlayerEngine::freshPlayer()
{
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
        delete player_;
    }
    player_ = new QMediaPlayer(this);
    if (!audio_)
        audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        if (errorText_.isEmpty())
            errorText_ = text;
    });
}

QWidget* QtPlayerEngine::videoWidget()
{
    if (!video_) {
        video_ = new QVideoWidget;
        connect(video_->videoSink(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (frame.isValid() && frame.endTime() > frame.startTime())
                frameMicroseconds_ = frame.endTime() - frame.startTime();
        });
    }
    return video_;
}

void QtPlayerEngine::detachVideo()
{
    if (player_)
        player_->setVideoOutput(nullptr);
}

bool QtPlayerEngine::loaded() const
{
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
}

bool QtPlayerEngine::settled() const
{
    return loaded() || player_->mediaStatus() == QMediaPlayer::InvalidMedia || !errorText_.isEmpty();
}

bool QtPlayerEngine::open(const QString& path, std::unique_ptr<QIODevice> file, int timeoutMs)
{
    fileName_.clear();
    errorText_.clear();
    frameMicroseconds_ = 0;
    pausedByUser_ = false;
    freshPlayer();
    file_ = std::move(file);
    player_->setVideoOutput(video_.data());
    player_->setSourceDevice(file_.get(), QUrl::fromLocalFile(path));

    if (!settled()) {
        QEventLoop wait;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
        auto quitWhenSettled = [this, &wait] {
            if (settled())
                wait.quit();
        };
        connect(player_, &QMediaPlayer::mediaStatusChanged, &wait, quitWhenSettled);
        connect(player_, &QMediaPlayer::errorOccurred, &wait, quitWhenSettled);
        deadline.start(timeoutMs);
        // Input waits: a click now would act on a file that is half open.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (!loaded() || !errorText_.isEmpty()) {
        if (errorText_.isEmpty())
            errorText_ = QObject::tr("The file did not load within %1 seconds.").arg(timeoutMs / 1000.0);
        player_->setSource(QUrl());
        file_.reset();
        return false;
    }
    fileName_ = path;
    // A paused engine shows a movie's picture and takes positions at once.
    player_->pause();
    return true;
}

void QtPlayerEngine::close()
{
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    file_.reset();
    fileName_.clear();
    errorText_.clear();
    frameMicroseconds_ = 0;
    pausedByUser_ = false;
}

void QtPlayerEngine::play()
{
    if (!isOpen())
        return;
    pausedByUser_ = false;
    player_->play();
}

void QtPlayerEngine::pause()
{
    if (!isOpen())
        return;
    pausedByUser_ = true;
    player_->pause();
}

void QtPlayerEngine::stop()
{
    if (!isOpen())
        return;
    pausedByUser_ = false;
    // The engine's own stop would go back to the start.
    player_->pause();
}

void QtPlayerEngine::step(int frames)
{
    const qint64 unit = hasVideo() ? frameDuration() : 1;
    setPosition(position() + frames * unit);
}

qint64 QtPlayerEngine::position() const
{
    return isOpen() ? player_->position() : 0;
}

void QtPlayerEngine::setPosition(qint64 milliseconds)
{
    if (!isOpen())
        return;
    // After the end the engine has stopped, and there it neither shows a
    // picture nor keeps a position for the next play: pause it first, as
    // the stop it stands for.
    if (player_->playbackState() == QMediaPlayer::StoppedState) {
        pausedByUser_ = false;
        player_->pause();
    }
    player_->setPosition(std::clamp<qint64>(milliseconds, 0, std::max<qint64>(length(), 0)));
}

qint64 QtPlayerEngine::length() const
{
    return isOpen() ? player_->duration() : 0;
}

Mode QtPlayerEngine::mode() const
{
    if (!isOpen())
        return Mode::NotOpen;
    switch (player_->playbackState()) {
    case QMediaPlayer::PlayingState:
        return Mode::Playing;
    case QMediaPlayer::PausedState:
        return pausedByUser_ ? Mode::Paused : Mode::Stopped;
    case QMediaPlayer::StoppedState:
        break;
    }
    return Mode::Stopped;
}

bool QtPlayerEngine::hasVideo() const
{
    return isOpen() && player_->hasVideo();
}

qint64 QtPlayerEngine::frameDuration() const
{
    if (frameMicroseconds_ <= 0)
        return kUnknownFrameMs;
    return std::max<qint64>(1, std::llround(frameMicroseconds_ / 1000.0));
}

} // namespace

} // namespace platform::media

extern "C" Q_DECL_EXPORT platform::media::PlayerEngine* quillMakePlayerEngine()
{
    return new platform::media::QtPlayerEngine;
}
