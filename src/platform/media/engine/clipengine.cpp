// The media engine's side of the animation control, built into the media
// module (see platform/media/engine.h).
#include "platform/media/engine.h"

#include <QFileInfo>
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
    explicit QtClipEngine(QWidget* parent) : video_(new QVideoWidget(parent)), player_(new QMediaPlayer(video_))
    {
        player_->setVideoOutput(video_);
    }
    ~QtClipEngine() override { delete video_.data(); }

    QWidget* widget() const override { return video_; }
    void open(const QString& path) override { player_->setSource(QUrl::fromLocalFile(path)); }
    void play() override { player_->play(); }
    void stop() override { player_->stop(); }
    void close() override
    {
        player_->stop();
        player_->setSource(QUrl());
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
    double framesPerSecond() const { return player_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble(); }

    QPointer<QVideoWidget> video_;
    QMediaPlayer* player_; // a child of the picture
};

} // namespace

} // namespace platform::media

extern "C" Q_DECL_EXPORT platform::media::ClipEngine* quillMakeClipEngine(QWidget* parent)
{
    return new platform::media::QtClipEngine(parent);
}
