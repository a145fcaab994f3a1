// The Resize dialog: a new width and height, with the starting size kept as
// the reference for the aspect ratio. Callers tick checknot or chkpic to say
// whose size it starts from, and read SpinEdit1, SpinEdit2 and RadioGroup2
// after OK.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;
class TLabel3d;
class UpDown;

namespace platform {
class RadioGroup;
}

class ResizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResizeDialog(QWidget* parent = nullptr);

    QSpinBox* SpinEdit1 = nullptr; // new width
    QSpinBox* SpinEdit2 = nullptr; // new height
    QLineEdit* Edit4 = nullptr;    // the width as text
    QLineEdit* Edit1 = nullptr;    // the height as text
    UpDown* UpDown4 = nullptr;
    UpDown* UpDown1 = nullptr;
    QLabel* Label4 = nullptr; // reference width
    QLabel* Label5 = nullptr; // reference height
    TLabel3d* widthLabel = nullptr;
    TLabel3d* heightLabel = nullptr;
    platform::RadioGroup* RadioGroup2 = nullptr; // 0 Best Quality, 1 Speed
    QCheckBox* checknot = nullptr; // take the page's size when shown
    QCheckBox* chkpic = nullptr;   // take the picture buffer's size when shown
    QPushButton* BitBtn1 = nullptr; // OK
    QPushButton* BitBtn2 = nullptr; // Cancel
    QToolButton* SpeedButton1 = nullptr; // X 2
    QToolButton* SpeedButton2 = nullptr; // 1 / 2
    QPushButton* BitBtn3 = nullptr; // Adjust Width Based on Height
    QPushButton* BitBtn4 = nullptr; // Adjust Height Based on Width
    QTimer* Timer1 = nullptr;

    // Set by the resize command when it stretched the page; cleared at
    // creation and on every show.
    unsigned char resized = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void FormShow();
    void Timer1Timer();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void sizeTyped(QLineEdit* box, QSpinBox* field);
    void setFields(int width, int height);
    void showFields();
    void setLocked(bool locked);

    int ticks_ = 0;
};
