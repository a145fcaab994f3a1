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

    QLineEdit* seriesEdit = nullptr;
    QSpinBox* nextNumberSpin = nullptr;
    QLabel* extensionLabel = nullptr; // ".ext"
    QCheckBox* ownSubFolderBox = nullptr;
    QLineEdit* subFolderEdit = nullptr; // follows seriesEdit
    QPushButton* browseButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The next member's name without extension: series + the set's digits.
    QString nextSetName() const;

private:
    // Takes the series name from a chosen file's name.
    void browseForName();
    void acceptSetName(); // "&NEXT >>"
};
