// The media player: opens a sound or movie file, plays it with its own
// transport buttons and a position bar of 200 steps, and steps a movie frame
// by frame to look at it. A movie's picture shows in the movie window.
#pragma once

#include <QWidget>

#include "animation/mediaprogress.h"

class MainFrame;
class MovieWindow;
class PreviewWindow;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace platform {
class MediaPlayer;
}

class MediaPlayerWindow : public QWidget {
    Q_OBJECT
public:
    // A movie's picture shows in the movie window; the Preview window, when
    // open, is repainted as the player steps; closing the player brings the
    // frame back from the task bar.
    MediaPlayerWindow(MainFrame& frame, MovieWindow* const& movie, PreviewWindow* const& preview,
                      QWidget* parent = nullptr);

    static constexpr int kCollapsedHeight = 88;
    static constexpr int kExpandedHeight = 140;

    // The open dialog's filters.
    static const QString kOpenFilter;

    bool repeatOn() const { return repeat_; }
    const MediaProgress& progress() const { return progress_; }

    // --- Commands, also called by other windows and tests ---
    void chooseFileToOpen();
    void play();
    void togglePause();
    void fastForward();
    void stop();
    void stepBack();    // Rewind, pressed
    void rewind();      // Rewind, released
    void stepForward(); // End, pressed
    void goToEnd();     // End, released
    void toggleRepeat();
    void seekToBarPoint(int x);
    void toggleExpanded();
    void expand();
    void collapse();
    void markPosition();
    void seekToTypedPosition();
    void followTypedPosition(); // a press on the position box
    void frameOn();
    void frameBack();
    void stepInto();
    void clockTick();
    void advanceClock();
    void refreshDisplay();
    // The movie window's size changed: its picture is fitted again.
    void requestRefit();
    // The movie window closes: the player lets go of the picture it drew there.
    void releaseVideo();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QFrame* buildButtonPanel();
    QFrame* buildPositionPanel();
    void enableTransport(bool enabled);
    void showPause();
    void showRepeat();
    void showBar();
    void seekFollow(); // threshold and bar from the position
    void setExpanded(bool expanded);
    void showPositionState();
    bool openFile(const QString& path);
    void reportRefused(const QString& path);

    MainFrame& mainFrame_;
    MovieWindow* const& movieWindow_;
    PreviewWindow* const& previewWindow_;
    platform::MediaPlayer* player = nullptr;

    QFrame* buttonPanel = nullptr;
    QToolButton* openButton = nullptr;
    QToolButton* playButton = nullptr;
    QToolButton* pauseButton = nullptr; // down while paused
    QToolButton* fastForwardButton = nullptr;
    QToolButton* stopButton = nullptr;
    QToolButton* rewindButton = nullptr;
    QToolButton* endButton = nullptr;
    QToolButton* repeatButton = nullptr;
    QToolButton* expandButton = nullptr;
    QToolButton* captureButton = nullptr; // hidden
    QProgressBar* positionBar = nullptr;  // 0..200
    QLabel* fileStateLabel = nullptr;     // "Position", or that no file is open
    QLineEdit* fileNameEdit = nullptr;

    QFrame* positionPanel = nullptr;
    QSpinBox* positionSpin = nullptr;
    QToolButton* seekButton = nullptr;
    QPushButton* markButton = nullptr;
    QPushButton* frameOnButton = nullptr;   // ">"
    QPushButton* frameBackButton = nullptr; // "<"
    QPushButton* stepIntoButton = nullptr;  // ">>"
    QToolButton* hidePositionButton = nullptr;

    QTimer* positionClock = nullptr;
    QCheckBox* clockPaused = nullptr;    // hidden
    QCheckBox* refitRequested = nullptr; // hidden: set by the movie window

    MediaProgress progress_;
    bool repeat_ = false;
};
