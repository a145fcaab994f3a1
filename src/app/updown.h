// Up and down arrow buttons beside a number box: each click reads the box's
// number, steps it by one within 0..maximum and writes it back, so the box's
// own change handling sees the new text as if typed. The arrows are enabled
// and disabled with the box.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* buddy, int maximum, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int by);

    QLineEdit* buddy_;
    int maximum_;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
};
