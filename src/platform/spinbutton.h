// A pair of small arrow buttons, one above the other, that report clicks only:
// the control holds no value, each click is a command of its owner.
#pragma once

#include <QWidget>

class QToolButton;

namespace platform {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void upClick();
    void downClick();

private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace platform
