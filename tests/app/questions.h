// Answers the program's questions one after another as a user would, noting
// what each asked.
#pragma once

#include <QApplication>
#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Each coming modal window in turn gets the next answer (a button's
// objectName); the text of each question box is added to *asked. Answers not
// needed within timeoutMs are dropped.
inline void answerQuestions(QStringList answers, QStringList* asked, int timeoutMs = 5000)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, answers, asked, deadline]() mutable {
        if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            *asked << box->text();
        if (auto* button = modal->findChild<QAbstractButton*>(answers.takeFirst()))
            button->click();
        else
            modal->close();
        if (answers.isEmpty()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}
