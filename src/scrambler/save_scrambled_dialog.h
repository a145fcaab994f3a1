// "Save Image in Scrambled Form": scrambles the image page with a key picture
// and saves only the scrambled result.
#pragma once

#include <QDialog>
#include <QImage>
#include <QList>

class QLabel;
class QProgressBar;
class QPushButton;

namespace platform {
class ImageControl;
}

class SaveScrambledDialog : public QDialog {
    Q_OBJECT
public:
    explicit SaveScrambledDialog(QWidget* parent = nullptr);

    platform::ImageControl* Image2 = nullptr; // the key picture
    platform::ImageControl* Image3 = nullptr; // "Image to scramble"
    platform::ImageControl* Image1 = nullptr; // the result
    QProgressBar* bg1 = nullptr;

    QPushButton* KeyImageButton = nullptr;       // "Key Image"
    QPushButton* ScrambleNowButton = nullptr;    // "Scramble Now"
    QPushButton* TestUnscrambleButton = nullptr; // "Test Unscramble"
    QPushButton* SavesAsButton = nullptr;        // "Saves As"
    QPushButton* DoneButton = nullptr;           // "Done"
    QPushButton* CancelButton = nullptr;         // "Cancel"

    void KeyImageClick();
    void ScrambleNowClick();
    void TestUnscrambleClick();
    void SavesAsClick();
    void clearAndClose(); // "Done", "Cancel"

private:
    void buildControls();
    // Writes the scrambled picture under the name chosen; false when nothing
    // was written (the overwrite question answered No, the JPEG quality
    // window cancelled, or a failed write).
    bool writeScrambled(const QString& chosen, int filterIndex);

    // The last scramble made. "Saves As" writes only this, whatever Image1
    // shows after "Test Unscramble": the plain picture never reaches a file
    // from here.
    QImage scrambled_;
    QList<QWidget*> commands_; // disabled while a scramble runs
};
