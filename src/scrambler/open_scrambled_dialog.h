// "Open Scrambled Image": unscrambles a scrambled picture file with its key
// picture and loads the result into the image page. Its full unscramble also
// serves the Workgroup tab.
#pragma once

#include <QDialog>
#include <QList>

class QProgressBar;
class QPushButton;

namespace platform {
class ImageControl;
}

class OpenScrambledDialog : public QDialog {
    Q_OBJECT
public:
    explicit OpenScrambledDialog(QWidget* parent = nullptr);

    platform::ImageControl* keyImage = nullptr;
    platform::ImageControl* scrambledImage = nullptr;
    platform::ImageControl* unscrambledImage = nullptr;
    QProgressBar* progressBar = nullptr;

    QPushButton* keyImageButton = nullptr;
    QPushButton* openFileButton = nullptr; // "Open FIle"
    QPushButton* loadInPaintButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void loadKeyImage();
    void openScrambledFile();
    void unscrambleIntoPage();
    void clearAndClose(); // "Done", "Cancel"
    void clearPictures();

    // Unscrambles scrambledImage with keyImage into unscrambledImage; false,
    // and nothing changed, when either is empty or scrambledImage is too small
    // to be a scramble.
    bool unscramble();

private:
    void buildControls();

    QList<QWidget*> commands_; // disabled while an unscramble runs
};
