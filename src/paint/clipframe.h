// The outline frame over the floating clip: a dash-dot rectangle that steps
// aside (hides) as soon as the mouse moves over it, so presses inside the
// clip reach the page underneath.
#pragma once

#include <QWidget>

class ClipFrame : public QWidget {
    Q_OBJECT
public:
    explicit ClipFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
