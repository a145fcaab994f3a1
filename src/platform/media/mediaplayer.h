// The media device behind the media player: a sound or movie file opened,
// played, paused, stopped and stepped, its position and length in
// milliseconds. It behaves like the devices the player was written for: Stop
// halts where it is (only Rewind goes back to the start), and a movie keeps
// its picture in view whenever it is not playing. The media engine (GStreamer
// under Qt Multimedia) is started only when a file is first opened; without
// a sound device a file still plays through to its end.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "platform/media/engine.h"

namespace platform {

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    using Mode = media::Mode;

    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Waits, letting the interface draw but taking no input, until the file
    // is loaded or refused, at most timeoutMs. True when it is open, stopped
    // at its start. Otherwise errorText() says why, and the file that was
    // open before (if any) is open again, stopped where it stood.
    bool open(const QString& path, int timeoutMs = 10000);
    // Stops and lets go of the file.
    void close();
    bool isOpen() const { return !fileName().isEmpty(); }
    QString fileName() const;

    void play();
    void pause();
    void stop();
    void rewind();
    // Moves by `frames` frames of a movie, or as many milliseconds of sound,
    // backwards when negative, staying within 0..length.
    void step(int frames);

    qint64 position() const;
    // Clamped to 0..length.
    void setPosition(qint64 milliseconds);
    qint64 length() const;
    Mode mode() const;
    bool hasVideo() const;
    // One frame of the movie, in milliseconds, read from the frames shown;
    // 40 until a frame has been shown.
    qint64 frameDuration() const;

    // The movie's picture; the caller places it in its window. Every file
    // opened shows in it, until detachVideo. Null when the media engine
    // cannot be loaded.
    QWidget* videoWidget();
    // The picture shows nothing more of this file.
    void detachVideo();

    // The engine's text for the first error since the file was opened, or
    // why the file was not opened at all (a pipe, a device, a folder); empty
    // when there was none.
    QString errorText() const;
    // Whether that error is the engine's report of a missing decoder.
    bool errorIsMissingPlugIn() const;

private:
    // Loads the media engine on first use; false, with the reason noted for
    // errorText, when it cannot be loaded.
    bool ensureEngine();
    // The file at path opened for the engine, or null with the refusal said.
    static std::unique_ptr<QIODevice> openFile(const QString& path, QString* refusal);

    std::unique_ptr<media::PlayerEngine> engine_;
    QString failure_;
    QString refusal_; // why the last file asked for was not opened
};

} // namespace platform
