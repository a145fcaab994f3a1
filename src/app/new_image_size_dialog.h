// The new image size dialog: a width and height typed or taken from a list
// of standard sizes. Callers read the chosen size after OK.
#pragma once

#include <QDialog>
#include <QSize>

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

    QSize chosenSize() const;

private:
    void takeStandardSize(int item);
    void acceptTypedSize();

    QSpinBox* widthField = nullptr;
    QSpinBox* heightField = nullptr;
    QLineEdit* widthEdit = nullptr; // the width as text
    QLineEdit* heightEdit = nullptr;
    UpDown* widthUpDown = nullptr;
    UpDown* heightUpDown = nullptr;
    platform::RadioGroup* standardSizes = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
