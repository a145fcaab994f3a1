// Answers the program's questions one after another as a user would, noting
// what each asked.
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>

#include "modalanswers.h"

// Each coming modal window in turn gets the next answer (a button's
// objectName; a window without it is closed); the text of each question box
// is added to *asked. Answers not needed by the end of the test are dropped.
inline void answerQuestions(const QStringList& answers, QStringList* asked)
{
    for (const QString& answer : answers)
        testenv::whenModalWaits([answer, asked](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                *asked << box->text();
            if (auto* button = modal->findChild<QAbstractButton*>(answer))
                button->click();
            else
                modal->close();
            return true;
        });
}
