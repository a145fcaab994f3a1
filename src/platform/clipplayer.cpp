#include "platform/clipplayer.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include "platform/loadedmodule.h"
#include "platform/media/engine.h"
#include "platform/localnames.h"

namespace platform {

ClipPlayer::ClipPlayer(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

ClipPlayer::~ClipPlayer() = default;

bool ClipPlayer::ensureEngine()
{
    if (engine_)
        return true;
    QString failure;
    const auto make = reinterpret_cast<media::MakeClipEngine>(moduleEntry(
        QStringLiteral("libquill_media.so"), QStringLiteral(QUILL_MEDIA_MODULE), media::kMakeClipEngineSymbol, &failure));
    if (!make)
        return false;
    engine_.reset(make(this));
    layout()->addWidget(engine_->widget());
    return true;
}

bool ClipPlayer::open(const QString& path)
{
    if (!platform::isLocalFile(path) || !ensureEngine())
        return false;
    fileName_ = path;
    engine_->open(path);
    return true;
}

void ClipPlayer::play()
{
    if (engine_ && isOpen())
        engine_->play();
}

void ClipPlayer::stop()
{
    if (engine_)
        engine_->stop();
}

void ClipPlayer::close()
{
    if (engine_)
        engine_->close();
    fileName_.clear();
}

int ClipPlayer::frameCount() const { return engine_ ? engine_->frameCount() : 0; }

void ClipPlayer::showFrame(int frame)
{
    if (engine_)
        engine_->showFrame(frame);
}

} // namespace platform
