// Answering the modal windows a command opens, as a user would, while the
// command runs.
#pragma once

#include <QAbstractButton>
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

// While it lives, notes the text of every message box that waits for the
// user and presses its OK button.
class MessageBoxWatch {
public:
    QStringList texts;

private:
    testenv::ModalWatch watch_{[this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        texts << box->text();
        if (auto* ok = box->findChild<QAbstractButton*>(QStringLiteral("OK")))
            ok->click();
        else
            box->reject();
        return true;
    }};
};
