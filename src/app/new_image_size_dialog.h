// The new image size dialog: a width and height typed or taken from a list
// of standard sizes. Callers read SpinEdit1 and SpinEdit2 after OK.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;
class UpDown;

namespace platform {
class RadioGroup;
}

class NewImageSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewImageSizeDialog(QWidget* parent = nullptr);

    QSpinBox* SpinEdit1 = nullptr; // width
    QSpinBox* SpinEdit2 = nullptr; // height
    QLineEdit* Edit4 = nullptr;    // the width as text
    QLineEdit* Edit5 = nullptr;    // the height as text
    UpDown* UpDown4 = nullptr;
    UpDown* UpDown5 = nullptr;
    platform::RadioGroup* RadioButton1 = nullptr; // the standard sizes
    QPushButton* Button1 = nullptr; // OK
    QPushButton* Button2 = nullptr; // Cancel

private:
    void RadioButton1Click(int item);
    void Button1Click();
};
