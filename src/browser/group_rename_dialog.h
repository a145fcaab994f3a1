// "File Group File Rename": the series name and next number of a numbered
// set, and the sub-folder the set goes into, for the move into the image
// database. Name and number stay between showings, so consecutive sets go on
// counting.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class GroupRenameDialog : public QDialog {
    Q_OBJECT
public:
    explicit GroupRenameDialog(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;    // the series name
    QSpinBox* SpinEdit3 = nullptr; // the next number
    QLabel* Label3 = nullptr;      // ".ext"
    QCheckBox* CheckBox1 = nullptr; // "Use Own Sub Folder for files"
    QLineEdit* Edit2 = nullptr;    // the sub-folder; follows Edit1
    QPushButton* BitBtn1 = nullptr; // "&Browse"
    QPushButton* Button2 = nullptr; // "&NEXT >>"
    QPushButton* Button3 = nullptr; // "<< &Back"
    QPushButton* Button1 = nullptr; // "&Cancel"

    // The next member's name without extension: series + the set's digits.
    QString checkforsave() const;

private:
    void BitBtn1Click();
    void Button2Click();
};
