// Answering a save dialog that is really shown, as a user would: the name it
// proposes is noted, then Save or Cancel is pressed. The answer waits for the
// file dialog without blocking, so questions asked before it can be answered
// meanwhile.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QTimer>

inline void answerNextSaveDialog(QString* proposed, bool save, int timeoutMs = 5000)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, proposed, save, deadline] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (deadline.hasExpired()) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        *proposed = dialog->selectedFiles().value(0);
        if (save)
            static_cast<QDialog*>(dialog)->accept(); // runs the file dialog's own accept
        else
            dialog->reject();
    });
    timer->start();
}
