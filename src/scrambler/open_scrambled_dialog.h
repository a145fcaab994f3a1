// "Open Scrambled Image": unscrambles a scrambled picture file with its key
// picture and loads the result into the image page. Its full unscramble also
// serves the Workgroup tab.
#pragma once

#include <QDialog>
#include <QImage>
#include <QList>

class ImageBrowser;
class ImagePage;
class InformationDialog;
class QProgressBar;
class QPushButton;

namespace platform {
class ImageControl;
}

class OpenScrambledDialog : public QDialog {
    Q_OBJECT
public:
    // The result goes into page; the files go through the browser's
    // picture buffer.
    OpenScrambledDialog(ImagePage& page, ImageBrowser* const& browser, InformationDialog* const& information,
                        QWidget* parent = nullptr);

    void loadKeyImage();
    void openScrambledFile();
    void unscrambleIntoPage();
    void clearAndClose(); // "Done", "Cancel"

    // Unscrambles scrambled with key for another window, this window's bar
    // showing the progress, and keeps neither; a null picture when either is
    // empty or scrambled is too small to be a scramble.
    QImage unscrambleFor(const QImage& scrambled, const QImage& key);

private:
    ImagePage& page_;
    ImageBrowser* const& imageBrowser_;
    InformationDialog* const& informationDialog_;
    platform::ImageControl* keyImage = nullptr;
    platform::ImageControl* scrambledImage = nullptr;
    platform::ImageControl* unscrambledImage = nullptr;
    QProgressBar* progressBar = nullptr;

    QPushButton* keyImageButton = nullptr;
    QPushButton* openFileButton = nullptr; // "Open FIle"
    QPushButton* loadInPaintButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void clearPictures();
    // Unscrambles scrambledImage with keyImage into unscrambledImage; false,
    // and nothing changed, when either is empty or scrambledImage is too small
    // to be a scramble.
    bool unscramble();

    void buildControls();

    QList<QWidget*> commands_; // disabled while an unscramble runs
};
