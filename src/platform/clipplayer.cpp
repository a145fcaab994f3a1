#include "platform/clipplayer.h"

#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <cmath>

namespace platform {

ClipPlayer::ClipPlayer(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void ClipPlayer::ensurePlayer()
{
    if (player_)
        return;
    video_ = new QVideoWidget(this);
    layout()->addWidget(video_);
    player_ = new QMediaPlayer(this);
    player_->setVideoOutput(video_);
}

bool ClipPlayer::open(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    ensurePlayer();
    fileName_ = path;
    player_->setSource(QUrl::fromLocalFile(path));
    return true;
}

void ClipPlayer::play()
{
    if (player_ && isOpen())
        player_->play();
}

void ClipPlayer::stop()
{
    if (player_)
        player_->stop();
}

void ClipPlayer::close()
{
    stop();
    if (player_)
        player_->setSource(QUrl());
    fileName_.clear();
}

double ClipPlayer::framesPerSecond() const
{
    if (!player_)
        return 0;
    return player_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
}

int ClipPlayer::frameCount() const
{
    const double fps = framesPerSecond();
    if (!player_ || fps <= 0)
        return 0;
    return int(std::lround(player_->duration() * fps / 1000.0));
}

void ClipPlayer::showFrame(int frame)
{
    const double fps = framesPerSecond();
    if (!player_ || fps <= 0 || frame < 1)
        return;
    player_->pause();
    player_->setPosition(qint64(std::floor((frame - 1) * 1000.0 / fps)));
}

} // namespace platform
