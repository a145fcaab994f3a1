// A window's status bar whose messages stay until the next message or until
// the user acts in the window (presses a key or a mouse button there). The
// window's standing line, which it writes at every paint, fills the bar only
// while no message is held, so a repaint cannot wipe a message unread.
#pragma once

#include <QObject>

class QStatusBar;
class QString;
class QWidget;

namespace platform::ui {

class HeldStatus : public QObject {
public:
    HeldStatus(QStatusBar* bar, QWidget* window);

    void showMessage(const QString& text);
    void showStanding(const QString& text);
    bool holding() const { return holding_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStatusBar* bar_;
    QWidget* window_;
    bool holding_ = false;
};

} // namespace platform::ui
