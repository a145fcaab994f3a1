// Answers the modal windows a command opens, as a user would: the answer (a
// button's objectName) is pressed once the window waits for the user in its
// own event loop, so the test never races the window's set-up. The text of
// each message box shown is noted; a window that has no such button is closed.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>

#include "modalanswers.h"

class AnswerOnShow {
public:
    explicit AnswerOnShow(QStringList answers)
        : answers_(std::move(answers)), watch_([this](QWidget* modal) { return answer(modal); })
    {
    }

    const QStringList& asked() const { return asked_; }

private:
    bool answer(QWidget* modal)
    {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || answers_.isEmpty())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            asked_ << box->text();
        if (auto* button = dialog->findChild<QAbstractButton*>(answers_.takeFirst()))
            button->click();
        else
            dialog->reject();
        return true;
    }

    QStringList answers_;
    QStringList asked_;
    testenv::ModalWatch watch_;
};
