// Answers the modal windows a command opens when each one shows, as a user
// would: the answer (a button's objectName) is pressed from the window's own
// event loop, so the test never races the window's set-up. The text of each
// message box shown is noted; a window that has no such button is closed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QStringList>

class AnswerOnShow : public QObject {
public:
    explicit AnswerOnShow(QStringList answers) : answers_(std::move(answers)) { qApp->installEventFilter(this); }
    ~AnswerOnShow() override { qApp->removeEventFilter(this); }

    const QStringList& asked() const { return asked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isModal() || answers_.isEmpty())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            asked_ << box->text();
        if (auto* button = dialog->findChild<QAbstractButton*>(answers_.takeFirst()))
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }

private:
    QStringList answers_, asked_;
};
