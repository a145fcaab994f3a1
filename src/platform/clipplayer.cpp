#include "platform/clipplayer.h"

#include <QDir>
#include <QFile>
#include <QVBoxLayout>

#include "platform/cappedfile.h"
#include "platform/loadedmodule.h"
#include "platform/media/engine.h"
#include "platform/ui/messagebox.h"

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

// A pipe or a device would hold the media engine in its open for good; one
// that is there under the clip's name is named to the user, a missing clip
// is left to the caller.
bool ClipPlayer::open(const QString& path)
{
    auto file = std::make_unique<QFile>();
    const CappedFileRead refused = openRegularFile(*file, path, FileKind::Media);
    if (refused.failure == FileReadFailure::NotAFile)
        ui::messageBox(this, tr("Cannot play %1: %2").arg(QDir::toNativeSeparators(path), refused.reason),
                       tr("Error"), ui::Buttons::Ok, ui::Icon::Error);
    if (!refused.ok() || !ensureEngine())
        return false;
    fileName_ = path;
    engine_->open(path, std::move(file));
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
