// What the media player and the animation control ask of the media engine.
// The engine lives in a module of its own, loaded when the first sound, movie
// or clip is opened (see platform/loadedmodule.h); nothing here may name a
// media engine type, as the program itself is not linked against them.
#pragma once

#include <QIODevice>
#include <QString>
#include <QtGlobal>

#include <memory>

class QWidget;

namespace platform::media {

enum class Mode { NotOpen, Stopped, Playing, Paused };

// A movie's frame length until a frame has been shown.
inline constexpr qint64 kUnknownFrameMs = 40;

// Files reach the engine open, never by name: the engine turns a name back
// into bytes through Unicode and would look for another file when the name is
// not UTF-8. The path only names the file (and its format by its ending).

// A sound or movie file opened, played, paused, stopped and stepped; see
// platform::MediaPlayer, which it carries out.
class PlayerEngine {
public:
    virtual ~PlayerEngine() = default;
    // Waits until file, opened from path, is loaded or refused, at most
    // timeoutMs; the file open before is let go either way.
    virtual bool open(const QString& path, std::unique_ptr<QIODevice> file, int timeoutMs) = 0;
    virtual void close() = 0;
    virtual QString fileName() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void step(int frames) = 0;
    virtual qint64 position() const = 0;
    virtual void setPosition(qint64 milliseconds) = 0;
    virtual qint64 length() const = 0;
    virtual Mode mode() const = 0;
    virtual bool hasVideo() const = 0;
    virtual qint64 frameDuration() const = 0;
    virtual QWidget* videoWidget() = 0;
    virtual void detachVideo() = 0;
    virtual QString errorText() const = 0;
};

// A video clip shown in a widget of its own; see platform::ClipPlayer.
class ClipEngine {
public:
    virtual ~ClipEngine() = default;
    virtual QWidget* widget() const = 0; // a child of the parent given
    virtual void open(const QString& path, std::unique_ptr<QIODevice> file) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual int frameCount() const = 0;
    virtual void showFrame(int frame) = 0;
};

// The module's entry points, found by these names.
using MakePlayerEngine = PlayerEngine* (*)();
using MakeClipEngine = ClipEngine* (*)(QWidget* parent);
inline constexpr const char kMakePlayerEngineSymbol[] = "quillMakePlayerEngine";
inline constexpr const char kMakeClipEngineSymbol[] = "quillMakeClipEngine";

} // namespace platform::media
