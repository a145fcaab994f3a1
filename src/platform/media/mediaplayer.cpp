/*
 * Puts a media engine from a separately loaded module behind a plain player object and forwards
 * the playback calls to it. open and videoWidget load the engine on first use; until then the
 * other calls do nothing or answer with defaults such as 0 and NotOpen. Failures are kept in two
 * texts, one for the module and one for the last file, and errorText picks between them and the
 * engine's own.
 */
#include "platform/media/mediaplayer.h"

#include <QFile>
#include <QWidget>

#include "platform/cappedfile.h"
#include "platform/loadedmodule.h"

namespace platform {

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

bool MediaPlayer::ensureEngine()
{
    // engine_ stays null after a failed load, so the next call tries again.
    if (engine_)
        return true;
    const auto make = reinterpret_cast<media::MakePlayerEngine>(
        moduleEntry(QStringLiteral("libquill_media.so"), QStringLiteral(QUILL_MEDIA_MODULE),
                    media::kMakePlayerEngineSymbol, &failure_));
    if (!make) {
        failure_ = tr("The media player cannot start: %1").arg(failure_);
        return false;
    }
    engine_.reset(make());
    return true;
}

std::unique_ptr<QIODevice> MediaPlayer::openFile(const QString& path, QString* refusal)
{
    auto file = std::make_unique<QFile>();
    *refusal = openRegularFile(*file, path, FileKind::Media).reason;
    // An empty reason means the file was accepted, so a null file and a non-empty refusal go
    // together.
    if (!refusal->isEmpty())
        file.reset();
    return file;
}

// A pipe or a device would hold the media engine in its open for good, and
// the program with it; such a file never reaches the engine, and the file
// that is open stays open.
bool MediaPlayer::open(const QString& path, int timeoutMs)
{
    std::unique_ptr<QIODevice> file = openFile(path, &refusal_);
    // An accepted file has emptied refusal_, so when the engine fails to load, errorText falls
    // through to failure_.
    if (!file || !ensureEngine())
        return false;
    // Name and position are read before the engine's open, which lets go of the old file even when
    // it refuses the new one.
    const QString previous = engine_->fileName();
    const qint64 previousPosition = engine_->position();
    if (engine_->open(path, std::move(file), timeoutMs))
        return true;
    // Copied now because reopening the previous file clears the engine's own error text.
    const QString error = engine_->errorText();
    QString ignored;
    if (!previous.isEmpty())
        if (std::unique_ptr<QIODevice> again = openFile(previous, &ignored);
            again && engine_->open(previous, std::move(again), timeoutMs))
            engine_->setPosition(previousPosition);
    // errorText looks at refusal_ first, so it reports the new file's error even when the engine
    // holds the old file again without one.
    refusal_ = error;
    return false;
}

void MediaPlayer::close()
{
    if (engine_)
        engine_->close();
}

QString MediaPlayer::fileName() const { return engine_ ? engine_->fileName() : QString(); }

void MediaPlayer::play()
{
    if (engine_)
        engine_->play();
}

void MediaPlayer::pause()
{
    if (engine_)
        engine_->pause();
}

void MediaPlayer::stop()
{
    if (engine_)
        engine_->stop();
}

void MediaPlayer::rewind()
{
    setPosition(0);
}

void MediaPlayer::step(int frames)
{
    if (engine_)
        engine_->step(frames);
}

qint64 MediaPlayer::position() const { return engine_ ? engine_->position() : 0; }

void MediaPlayer::setPosition(qint64 milliseconds)
{
    if (engine_)
        engine_->setPosition(milliseconds);
}

qint64 MediaPlayer::length() const { return engine_ ? engine_->length() : 0; }
MediaPlayer::Mode MediaPlayer::mode() const { return engine_ ? engine_->mode() : Mode::NotOpen; }
bool MediaPlayer::hasVideo() const { return engine_ && engine_->hasVideo(); }

qint64 MediaPlayer::frameDuration() const
{
    return engine_ ? engine_->frameDuration() : media::kUnknownFrameMs;
}

QWidget* MediaPlayer::videoWidget() { return ensureEngine() ? engine_->videoWidget() : nullptr; }

void MediaPlayer::detachVideo()
{
    if (engine_)
        engine_->detachVideo();
}

QString MediaPlayer::errorText() const
{
    if (!refusal_.isEmpty())
        return refusal_;
    return engine_ ? engine_->errorText() : failure_;
}

bool MediaPlayer::errorIsMissingPlugIn() const
{
    return errorText().contains(QStringLiteral("missing a plug-in"), Qt::CaseInsensitive);
}

} // namespace platform
