// The animation control: plays a video clip (an AVI) in its own area and can
// show any one of its frames. The media engine is started only when a clip is
// opened, so a window holding an empty control costs nothing.
#pragma once

#include <QWidget>

#include <memory>

namespace platform {

namespace media {
class ClipEngine;
}

class ClipPlayer : public QWidget {
    Q_OBJECT
public:
    explicit ClipPlayer(QWidget* parent = nullptr);
    ~ClipPlayer() override;

    // False (and nothing loaded) when the file does not exist, is not a
    // regular file (a pipe, a device, a folder: said in a message box) or the
    // media engine cannot be loaded.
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
    bool ensureEngine();

    std::unique_ptr<media::ClipEngine> engine_;
    QString fileName_;
};

} // namespace platform
