// The media player's position bar: 200 steps over the file's length. The bar
// moves on one step each time the playing position passes the next threshold,
// and a seek or a click on the bar sets both from a position. Positions and
// lengths are milliseconds.
#pragma once

#include <QtGlobal>

class MediaProgress {
public:
    static constexpr int kSteps = 200;

    // A file opened: one step is length / 200, or 1 when the length is not
    // positive; the first threshold is one step. The bar is left alone.
    void reset(qint64 length);
    // Before playing: a step or threshold below 1 becomes 1.
    void raiseToOne();
    // The clock: one bar step for every threshold the position has passed.
    void advance(qint64 position);
    // After a seek: the threshold is the position, the bar where it lies.
    void seekTo(qint64 position);
    // Playing again from the start: bar 1, threshold one step.
    void restart();
    // The position a click at bar step x (0..200) seeks to.
    qint64 positionAt(double x) const;
    void setBar(int bar);

    int bar() const { return bar_; }
    double step() const { return step_; }
    double threshold() const { return threshold_; }

private:
    double step_ = 1;
    double threshold_ = 1;
    int bar_ = 0;
};

// Seek moves only to a target strictly inside the file.
bool seekAllowed(qint64 target, qint64 length);

// Fast Forward: a tenth of the length on, at most to the end.
qint64 fastForwardTarget(qint64 position, qint64 length);
