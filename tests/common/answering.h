// Answering the modal windows a command opens, as a user would, while the
// command runs.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "modalanswers.h"

// Answers every modal window that waits for the user while run() works, with
// act; the answers stop when run() returns.
inline void answeringModals(const std::function<void(QWidget*)>& act, const std::function<void()>& run)
{
    const testenv::ModalWatch watch([&act](QWidget* modal) {
        act(modal);
        return true;
    });
    run();
}

// The text of the message box that run() shows, which is then closed with
// its default button; empty when none shows.
inline QString messageShownBy(const std::function<void()>& run)
{
    QString shown;
    answeringModals(
        [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->text();
                box->accept();
            }
        },
        run);
    return shown;
}

// While it lives, notes the text of every message box as it shows and
// presses its OK button, from the box's own Show event.
class MessageBoxWatch : public QObject {
public:
    MessageBoxWatch() { qApp->installEventFilter(this); }
    ~MessageBoxWatch() override { qApp->removeEventFilter(this); }

    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() != QEvent::Show || !box)
            return false;
        texts << box->text();
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (auto* ok = box->findChild<QAbstractButton*>(QStringLiteral("OK")))
                    ok->click();
                else
                    box->reject();
            },
            Qt::QueuedConnection);
        return false;
    }
};
