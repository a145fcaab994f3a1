// The slide show's delay, floating over the image browser's left edge when
// asked for: a choice of times and the delay in milliseconds.
#pragma once

#include <QFrame>

class QPushButton;
class QSpinBox;

namespace platform {
class RadioGroup;
}

class SlideDelayPanel : public QFrame {
    Q_OBJECT
public:
    explicit SlideDelayPanel(QWidget* parent);

    int delay() const; // in ms; 0 leaves the timer as it is
    void showAt(int top); // at the window's left edge, over everything else

private:
    void pickDelayTime(); // a time of the choice sets the delay

    platform::RadioGroup* delayTimesGroup = nullptr;
    QSpinBox* slideDelaySpin = nullptr; // the delay in ms
    QPushButton* delayOkButton = nullptr; // "OK"
};
