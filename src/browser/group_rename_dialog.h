// "File Group File Rename": the series name and next number of a numbered
// set, and the sub-folder the set goes into, for the move into the image
// database. Name and number stay between showings, so consecutive sets go on
// counting.
#pragma once

#include <QDialog>

class ImageBrowser;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class GroupRenameDialog : public QDialog {
    Q_OBJECT
public:
    // The set's first name, once accepted, goes to the browser.
    explicit GroupRenameDialog(ImageBrowser* const& browser, QWidget* parent = nullptr);

    // The next member's name without extension: series + the set's digits.
    QString nextSetName() const;
    // The next member's name, and the number moved on for the member after.
    QString takeNextSetName();
    QString seriesName() const;
    // The sub-folder the set goes into; empty when it goes into the database
    // folder itself.
    QString subFolder() const;
    // Back to no sub-folder of its own, as after each move.
    void clearOwnSubFolder();

private:
    ImageBrowser* const& imageBrowser_;
    QLineEdit* seriesEdit = nullptr;
    QSpinBox* nextNumberSpin = nullptr;
    QLabel* extensionLabel = nullptr; // ".ext"
    QCheckBox* ownSubFolderBox = nullptr;
    QLineEdit* subFolderEdit = nullptr; // follows seriesEdit
    QPushButton* browseButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Takes the series name from a chosen file's name.
    void browseForName();
    void acceptSetName(); // "&NEXT >>"
};
