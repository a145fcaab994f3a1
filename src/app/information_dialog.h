// The program's own message box "INFORMATION": up to five short lines beside
// a picture, and one of three button sets.
#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

namespace platform {
class ImageControl;
}

class InformationDialog : public QDialog {
    Q_OBJECT
public:
    // Button sets.
    enum { OkOnly = 1, YesNo = 2, YesNoCancel = 3 };

    explicit InformationDialog(QWidget* parent = nullptr);

    // 0 for OK or Yes, 2 for No, 3 for Cancel or the close box; -1 when the
    // box was already open: it then shows the new lines and returns at once.
    int mbox(const QString& line1, const QString& line2, const QString& line3,
             const QString& line4, const QString& line5, int buttons);
    // Fills the box without showing it; an unknown button set keeps the buttons.
    void setMessage(const QString& line1, const QString& line2, const QString& line3,
               const QString& line4, const QString& line5, int buttons);

    void reject() override; // the close box answers Cancel

protected:
    void showEvent(QShowEvent* event) override;
    // Return and Enter press the first button ("OK" or "Yes"), the default.
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::ImageControl* backgroundImage = nullptr;
    QLabel* line1Label = nullptr;
    QLabel* line2Label = nullptr;
    QLabel* line3Label = nullptr;
    QLabel* line4Label = nullptr;
    QLabel* line5Label = nullptr;
    QToolButton* okYesButton = nullptr; // "OK" or "Yes"
    QToolButton* noButton = nullptr;
    QToolButton* cancelButton = nullptr;
};
