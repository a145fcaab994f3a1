// The Scramble tab: the way into the image scrambler and a picture that
// explains it; and the page's scrambled save and open, which the main
// window's tool bar offers.
#pragma once

#include <QWidget>

class ImagePage;
class OpenScrambledDialog;
class QFrame;
class QToolButton;
class SaveScrambledDialog;
class ScramblerWindow;

namespace platform {
class ImageControl;
}

class ScrambleTab : public QWidget {
    Q_OBJECT
public:
    ScrambleTab(ImagePage& page, ScramblerWindow* const& imageScrambler, SaveScrambledDialog* const& saveScrambled,
                OpenScrambledDialog* const& openScrambled, QWidget* parent);

    // The page, scrambled, into the save window, which is shown.
    void saveScrambledPage();
    // The window that opens a scrambled picture and unscrambles it.
    void openScrambledPicture();

protected:
    // The explanatory picture is read when the tab is first shown, not
    // while the program starts.
    void showEvent(QShowEvent* event) override;

private:
    // The explanatory picture whole ("More") or its top strip only ("Done").
    void showWholePicture(bool whole);

    ImagePage& page_;
    ScramblerWindow* const& scramblerWindow_;
    SaveScrambledDialog* const& saveScrambledDialog_;
    OpenScrambledDialog* const& openScrambledDialog_;
    QToolButton* scramblerButton = nullptr;
    QToolButton* morePictureButton = nullptr;
    QToolButton* pictureDoneButton = nullptr;
    QFrame* explanationPanel = nullptr;
    platform::ImageControl* explanationPicture = nullptr;
    bool pictureRead_ = false;
};
