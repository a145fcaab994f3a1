// The notice shown when the clipboard cannot be used. Callers put their own
// message in messageLabel and show the window without waiting; it offers to
// empty the clipboard.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class ClipboardUnavailableDialog : public QWidget {
    Q_OBJECT
public:
    explicit ClipboardUnavailableDialog(QWidget* parent = nullptr);

    QLabel* messageLabel = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* freeButton = nullptr; // "Try and Free it"

private:
    void freeClipboard();
};
