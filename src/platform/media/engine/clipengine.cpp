// The media engine's side of the animation control, built into the media
// module (see platform/media/engine.h).
#include "platform/media/engine.h"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoWidget>
#include <cmath>

namespace platform::media {

namespace {

class QtClipEngine final : public ClipEngine {
public:
    explicit QtClipEngine(QWidget* parent) : video_(new QVideoWidget(parent)) {}
    ~QtClipEngine() override
    {
        // The pipeline reading the file is taken apart before the picture
        // and the file go.
        if (video_) {
            close();
            delete video_.data(); // with the player
        }
    }

    QWidget* widget() const override { return video_; }
    // Each clip gets an engine player of its own: one that read a file before
    // may hand the next file data asked for by the last.
    void open(const QString& path, std::unique_ptr<QIODevice> file) override
    {
        close();
        player_ = new QMediaPlayer(video_);
        player_->setVideoOutput(video_);
        file_ = std::move(file);
        player_->setSourceDevice(file_.get(), QUrl::fromLocalFile(path));
    }
    void play() override
    {
        if (player_)
            player_->play();
    }
    void stop() override
    {
        if (player_)
            player_->stop();
    }
    void close() override
    {
        if (player_) {
            player_->stop();
            player_->setSource(QUrl());
            delete player_.data();
        }
        file_.reset();
    }

    int frameCount() const override
    {
        const double fps = framesPerSecond();
        if (fps <= 0)
            return 0;
        return int(std::lround(player_->duration() * fps / 1000.0));
    }

    void showFrame(int frame) override
    {
        const double fps = framesPerSecond();
        if (fps <= 0 || frame < 1)
            return;
        player_->pause();
        player_->setPosition(qint64(std::floor((frame - 1) * 1000.0 / fps)));
    }

private:
    double framesPerSecond() const
    {
        return player_ ? player_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble() : 0;
    }

    QPointer<QVideoWidget> video_;
    QPointer<QMediaPlayer> player_; // a child of the picture, while a clip is open
    std::unique_ptr<QIODevice> file_; // what the player reads
};

} // namespace

} // namespace platform::media

extern "C" Q_DECL_EXPORT platform::media::ClipEngine* quillMakeClipEngine(QWidget* parent)
{
    return new platform::media::QtClipEngine(parent);
}
