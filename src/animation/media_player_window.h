// The media player: opens a sound or movie file, plays it with its own
// transport buttons and a position bar of 200 steps, and steps a movie frame
// by frame to look at it. A movie's picture shows in the movie window.
#pragma once

#include <QWidget>

#include "animation/mediaprogress.h"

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
    explicit MediaPlayerWindow(QWidget* parent = nullptr);

    static constexpr int kCollapsedHeight = 88;
    static constexpr int kExpandedHeight = 140;

    platform::MediaPlayer* MediaPlayer1 = nullptr;

    QFrame* Panel2 = nullptr;            // the button panel
    QToolButton* SpeedButton1 = nullptr; // open
    QToolButton* b1 = nullptr;           // "Play"
    QToolButton* b2 = nullptr;           // "Pause", down while paused
    QToolButton* b3 = nullptr;           // "Fast Forward"
    QToolButton* b4 = nullptr;           // "Stop"
    QToolButton* b5 = nullptr;           // "Rewind"
    QToolButton* b6 = nullptr;           // "End"
    QToolButton* butr = nullptr;         // "Repeat"
    QToolButton* SpeedButton4 = nullptr; // "Expand Display"
    QToolButton* cbut = nullptr;         // hidden
    QProgressBar* ProgressBar1 = nullptr; // 0..200
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;          // the open file's name

    QFrame* Panel3 = nullptr;            // the position panel
    QSpinBox* SpinEdit1 = nullptr;
    QToolButton* SpeedButton2 = nullptr; // "Seek"
    QPushButton* BitBtn2 = nullptr;      // "Mark"
    QPushButton* BitBtn1 = nullptr;      // ">"
    QPushButton* BitBtn4 = nullptr;      // "<"
    QPushButton* BitBtn3 = nullptr;      // ">>"
    QToolButton* SpeedButton3 = nullptr; // hides the position panel

    QTimer* Timer1 = nullptr;       // the position clock
    QCheckBox* stopnow2 = nullptr;  // hidden: the clock is paused
    QCheckBox* CheckBox1 = nullptr; // hidden: the movie window asks for a refit

    // The open dialog's filters.
    static const QString kOpenFilter;

    bool repeatOn() const { return repeat_; }
    const MediaProgress& progress() const { return progress_; }

    // --- Commands, also called by other windows and tests ---
    void SpeedButton1Click(); // open
    void b1Click();           // Play
    void b2Click();           // Pause
    void b3Click();           // Fast Forward
    void b4Click();           // Stop
    void b5Press();           // Rewind, pressed
    void b5Click();           // Rewind, released
    void b6Press();           // End, pressed
    void b6Click();           // End, released
    void butrClick();         // Repeat
    void ProgressBar1Click(int x);
    void SpeedButton4Click(); // Expand Display
    void Panel2Click();
    void SpeedButton3Click();
    void BitBtn2Click();      // Mark
    void SpeedButton2Click(); // Seek
    void SpinEdit1Press();
    void BitBtn1Click();      // >
    void BitBtn4Click();      // <
    void BitBtn3Click();      // >>
    void Timer1Timer();
    void outahere();          // the clock work
    void mrefresh();          // the display refresh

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

    MediaProgress progress_;
    bool repeat_ = false;
};
