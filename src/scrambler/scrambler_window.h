// The image scrambler's workbench: a key picture, a source picture (1) and a
// target picture (2); scrambles and unscrambles between them, shows any of
// them larger, and prepares the target to be sent or stored as a file.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>

#include "scrambler/scrambleprogress.h"

class ImageBrowser;
class ImagePage;
class InformationDialog;
class PreviewWindow;
class QAction;
class QLabel;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

class JpegQualityDialog;
class MainFrame;

namespace platform {
class ImageControl;
}

class ScramblerWindow : public QWidget {
    Q_OBJECT
public:
    // page gives "From Paint" its picture; a file prepared to send opens in
    // the browser, and "larger" pictures show in the preview window.
    ScramblerWindow(ImagePage& page, MainFrame& frame, ImageBrowser* const& browser, PreviewWindow* const& preview,
                    InformationDialog* const& information, JpegQualityDialog* const& jpegQuality,
                    QWidget* parent = nullptr);

    // Another window's picture into (1), the picture to scramble.
    void setSourcePicture(const QImage& picture);

    // --- Pictures in ---
    void loadKeyFromFile();
    void pasteKey();
    void takeSourceFromPaint(); // from the image page
    void loadSourceFromFile();
    void pasteSource();

    // --- Scrambling ---
    void scrambleSource();              // full scramble of (1) into (2)
    void testUnscrambleTarget();        // full unscramble of (2) in place
    void unscrambleSource();            // full unscramble of (1) into (2)
    void scrambleSourceOnePass();       // one scramble pass of (1) into (2)
    void testUnscrambleTargetOnePass(); // one unscramble pass of (2) in place
    void unscrambleSourceOnePass();     // one unscramble pass of (1) into (2)

    // --- Pictures out ---
    void prepareToSend(); // save (2) and show it in a page
    void copyTarget();    // (2) to the clipboard
    void showLarger(const platform::ImageControl* image); // in the Preview window
    void clearAndClose(); // "Finished", "Cancel"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ImagePage& page_;
    MainFrame& frame_;
    ImageBrowser* const& imageBrowser_;
    PreviewWindow* const& previewWindow_;
    InformationDialog* const& informationDialog_;
    JpegQualityDialog* const& jpegQualityDialog_;
    QMenuBar* mainMenu = nullptr;

    platform::ImageControl* keyImage = nullptr;
    platform::ImageControl* sourceImage = nullptr; // (1)
    platform::ImageControl* targetImage = nullptr; // (2)
    QLabel* keyFileLabel = nullptr;
    QProgressBar* progressBar = nullptr;

    QToolButton* browseKeyButton = nullptr;
    QToolButton* pasteKeyButton = nullptr;
    QPushButton* sourceFromPaintButton = nullptr;
    QPushButton* sourceFromDiskButton = nullptr;
    QToolButton* pasteSourceButton = nullptr;
    QPushButton* scrambleButton = nullptr;       // "Scramble Image in (1)"
    QPushButton* testUnscrambleButton = nullptr; // "Test Unscramble from (2)"
    QPushButton* unscrambleButton = nullptr;     // "Un-Scramble Image in (1)"
    // Single passes, each under the button for the full operation.
    QPushButton* scramblePassButton = nullptr;       // "Scramble Image"
    QPushButton* testUnscramblePassButton = nullptr; // "Test Un-Scramble from (2)"
    QPushButton* unscramblePassButton = nullptr;     // "Un-Scramble an Image (1)"
    QPushButton* prepareToSendButton = nullptr;      // "Prepare to send it or store it"
    QRadioButton* sendAsGifButton = nullptr;
    QRadioButton* sendAsBmpButton = nullptr;
    QRadioButton* sendAsJpgButton = nullptr;
    QToolButton* copyTargetButton = nullptr; // copy (2) to the clipboard
    QPushButton* finishedButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void buildControls();
    void buildMenu();
    void connectCommands();

    // Loads a picture file chosen in the open-picture dialog into target;
    // false when nothing was loaded.
    bool loadFromFile(platform::ImageControl* target, bool asKey);
    void pasteInto(platform::ImageControl* target);

    using Work = std::function<QImage(const scrambler::ProgressStep&)>;
    // Runs one scramble operation with the bar, the hourglass and every command
    // disabled, and puts its result into (2).
    void runScramble(const Work& work);
    bool refuseTooSmall(QSize size, bool fullUnscramble);
    void setCommandsEnabled(bool on);
    void prepareToSendAs(QRadioButton* type);

    QList<QWidget*> commandWidgets_; // disabled while a scramble runs
};
