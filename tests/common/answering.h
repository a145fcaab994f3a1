// Answering the modal windows a command opens, as a user would, while the
// command runs.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Answers every modal window that opens while run() works, with act; the
// answers stop when run() returns.
inline void answeringModals(const std::function<void(QWidget*)>& act, const std::function<void()>& run)
{
    auto acting = std::make_shared<bool>(false);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&, acting] {
        QWidget* modal = QApplication::activeModalWidget();
        if (*acting || !modal || !modal->isVisible())
            return;
        *acting = true;
        act(modal);
        *acting = false;
    });
    timer.start(20);
    run();
}
