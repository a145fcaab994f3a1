// The animation control: plays a video clip (an AVI) in its own area and can
// show any one of its frames. The media engine is started only when a clip is
// opened, so a window holding an empty control costs nothing.
#pragma once

#include <QWidget>

class QMediaPlayer;
class QVideoWidget;

namespace platform {

class ClipPlayer : public QWidget {
    Q_OBJECT
public:
    explicit ClipPlayer(QWidget* parent = nullptr);

    // False (and nothing loaded) when the file does not exist.
    bool open(const QString& path);
    bool isOpen() const { return !fileName_.isEmpty(); }
    QString fileName() const { return fileName_; }

    void play();
    void stop();
    // Stops and lets go of the file.
    void close();

    // 0 until the clip's length and frame rate are known.
    int frameCount() const;
    // Frame 1 is the first.
    void showFrame(int frame);

private:
    void ensurePlayer();
    double framesPerSecond() const;

    QMediaPlayer* player_ = nullptr;
    QVideoWidget* video_ = nullptr;
    QString fileName_;
};

} // namespace platform
