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

    platform::ImageControl* Image2 = nullptr; // the key picture
    platform::ImageControl* Image3 = nullptr; // the scrambled picture
    platform::ImageControl* Image1 = nullptr; // the unscrambled result
    QProgressBar* bg1 = nullptr;

    QPushButton* KeyImageButton = nullptr;  // "Key Image"
    QPushButton* OpenFileButton = nullptr;  // "Open FIle"
    QPushButton* LoadInPaintButton = nullptr; // "Load in Paint"
    QPushButton* DoneButton = nullptr;      // "Done"
    QPushButton* CancelButton = nullptr;    // "Cancel"

    void KeyImageClick();
    void OpenFileClick();
    void LoadInPaintClick();
    void clearAndClose(); // "Done", "Cancel"
    void clearPictures();

    // Unscrambles Image3 with the key Image2 into Image1; false, and nothing
    // changed, when either is empty or Image3 is too small to be a scramble.
    bool tessaloombaby();

private:
    void buildControls();

    QList<QWidget*> commands_; // disabled while an unscramble runs
};
