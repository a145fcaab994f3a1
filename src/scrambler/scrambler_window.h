// The image scrambler's workbench: a key picture, a source picture (1) and a
// target picture (2); scrambles and unscrambles between them, shows any of
// them larger, and prepares the target to be sent or stored as a file.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>

#include "scrambler/scrambleprogress.h"

class QAction;
class QLabel;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace platform {
class ImageControl;
}

class ScramblerWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScramblerWindow(QWidget* parent = nullptr);

    QMenuBar* MainMenu1 = nullptr;

    platform::ImageControl* Image10 = nullptr; // the key picture
    platform::ImageControl* Image5 = nullptr;  // the source picture, (1)
    platform::ImageControl* Image8 = nullptr;  // the target picture, (2)
    QLabel* Label22 = nullptr;                 // the key's file name
    QProgressBar* bg1 = nullptr;

    QToolButton* SpeedButton67 = nullptr; // "Browse": key from a file
    QToolButton* SpeedButton2 = nullptr;  // key from the clipboard
    QPushButton* BitBtn54 = nullptr;      // "Get Image from Paint"
    QPushButton* BitBtn61 = nullptr;      // "Get Image from Disk"
    QToolButton* SpeedButton3 = nullptr;  // source from the clipboard
    QPushButton* Button4 = nullptr;       // "Scramble Image in (1)"
    QPushButton* Button5 = nullptr;       // "Test Unscramble from (2)"
    QPushButton* Button6 = nullptr;       // "Un-Scramble Image in (1)"
    // Single passes, each under the button for the full operation.
    QPushButton* BitBtn55 = nullptr; // "Scramble Image", under Button4
    QPushButton* BitBtn59 = nullptr; // "Test Un-Scramble from (2)", under Button5
    QPushButton* BitBtn1 = nullptr;  // "Un-Scramble an Image (1)", under Button6
    QPushButton* BitBtn58 = nullptr; // "Prepare to send it or store it"
    QRadioButton* RadioButton1 = nullptr; // "GIF"
    QRadioButton* RadioButton2 = nullptr; // "BMP"
    QRadioButton* RadioButton3 = nullptr; // "JPG"
    QToolButton* SpeedButton1 = nullptr;  // copy (2) to the clipboard
    QPushButton* BitBtn60 = nullptr;      // "Finished"
    QPushButton* Button1 = nullptr;       // "Cancel"

    // --- Pictures in ---
    void SpeedButton67Click(); // key from a file
    void SpeedButton2Click();  // key from the clipboard
    void BitBtn54Click();      // source from the image page
    void BitBtn61Click();      // source from a file
    void SpeedButton3Click();  // source from the clipboard

    // --- Scrambling ---
    void Button4Click(); // full scramble of (1) into (2)
    void Button5Click(); // full unscramble of (2) in place
    void Button6Click(); // full unscramble of (1) into (2)
    void BitBtn55Click(); // one scramble pass of (1) into (2)
    void BitBtn59Click(); // one unscramble pass of (2) in place
    void BitBtn1Click();  // one unscramble pass of (1) into (2)

    // --- Pictures out ---
    void BitBtn58Click();     // prepare to send: save (2) and show it in a page
    void SpeedButton1Click(); // (2) to the clipboard
    void showLarger(const platform::ImageControl* image); // in the Preview window
    void clearAndClose();     // "Finished", "Cancel"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
