// The slide show's row of controls under the image browser's tool bar:
// frame delay, pause, play, the two steps, stop and close; and the slide
// show's pop-up menu with the same commands.
#pragma once

#include <QFrame>

class QAction;
class QMenu;
class QToolButton;

class SlideShowPanel : public QFrame {
    Q_OBJECT
public:
    explicit SlideShowPanel(QWidget* parent);

    // Pause, play, the steps and stop: usable only while there are slides.
    void enableStepping(bool enabled);
    // Stop also ends a thumbnail or contact sheet run.
    void enableStop(bool enabled);
    void enableDelay(bool enabled);
    void popUpMenu(QPoint at); // at: in global coordinates
    void addStartItem(QMenu* menu); // "Slides" at the end of menu

signals:
    void startAsked();
    void delayAsked();
    void pauseAsked();
    void playAsked();
    void nextAsked(); // ">>"
    void previousAsked(); // "<<"
    void stopAsked();
    void closeAsked();

private:
    QToolButton* frameDelayButton = nullptr; // "  Frame Delay"
    QToolButton* pauseSlidesButton = nullptr;
    QToolButton* playSlidesButton = nullptr;
    QToolButton* nextSlideButton = nullptr; // ">>"
    QToolButton* previousSlideButton = nullptr; // "<<"
    QToolButton* stopProcessButton = nullptr; // stop the thumbnail or slide show process
    QToolButton* closeSlidesButton = nullptr; // "X"
    QMenu* slideMenu = nullptr;
    QAction* slidesAction = nullptr;
    QAction* pauseAction = nullptr;
    QAction* playAction = nullptr;
    QAction* previousSlideAction = nullptr;
    QAction* nextSlideAction = nullptr;
    QAction* stopSlidesAction = nullptr;
};
