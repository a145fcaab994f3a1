// The notice shown when the clipboard cannot be used. Callers set their own
// message and show the window without waiting; it offers to empty the
// clipboard.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class ClipboardUnavailableDialog : public QWidget {
    Q_OBJECT
public:
    explicit ClipboardUnavailableDialog(QWidget* parent = nullptr);

    void setMessage(const QString& message);

private:
    void freeClipboard();

    QLabel* messageLabel = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* freeButton = nullptr; // "Try and Free it"
};
