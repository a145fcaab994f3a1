// "Save Image in Scrambled Form": scrambles the image page with a key picture
// and saves only the scrambled result.
#pragma once

#include <QDialog>
#include <QImage>
#include <QList>

class JpegQualityDialog;
class ImageBrowser;
class ImagePage;
class InformationDialog;
class QLabel;
class QProgressBar;
class QPushButton;

namespace platform {
class ImageControl;
}

class SaveScrambledDialog : public QDialog {
    Q_OBJECT
public:
    // The file's name starts as the page's; the key's file goes through the
    // browser's picture buffer.
    SaveScrambledDialog(ImagePage& page, ImageBrowser* const& browser, InformationDialog* const& information,
                        JpegQualityDialog* const& jpegQuality, QWidget* parent = nullptr);

    // The picture that "Scramble Now" scrambles, from the image page.
    void setPictureToScramble(const QImage& picture);

    void loadKeyImage();
    void scrambleNow();
    void testUnscramble();
    void saveScrambledAs();
    void clearAndClose(); // "Done", "Cancel"

private:
    ImagePage& page_;
    ImageBrowser* const& imageBrowser_;
    InformationDialog* const& informationDialog_;
    JpegQualityDialog* const& jpegQualityDialog_;
    platform::ImageControl* keyImage = nullptr;
    platform::ImageControl* sourceImage = nullptr; // "Image to scramble"
    platform::ImageControl* scrambledImage = nullptr;
    QProgressBar* progressBar = nullptr;

    QPushButton* keyImageButton = nullptr;
    QPushButton* scrambleNowButton = nullptr;
    QPushButton* testUnscrambleButton = nullptr;
    QPushButton* saveAsButton = nullptr; // "Saves As"
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void buildControls();
    // Writes the scrambled picture under the name chosen; false when nothing
    // was written (the overwrite question answered No, the JPEG quality
    // window cancelled, or a failed write).
    bool writeScrambled(const QString& chosen, int filterIndex);

    // The last scramble made. "Saves As" writes only this, whatever
    // scrambledImage shows after "Test Unscramble": the plain picture never
    // reaches a file from here.
    QImage scrambled_;
    QList<QWidget*> commands_; // disabled while a scramble runs
};
