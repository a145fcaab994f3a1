// The Workgroup tab: a group that shares one key picture reads scrambled
// pictures published on an ordinary web page. A member views the page here,
// copies a scrambled picture, pastes it and the key, and unscrambles it.
#pragma once

#include <QWidget>

class ImageBrowser;
class ImagePage;
class InformationDialog;
class OpenScrambledDialog;
class PreviewWindow;
class QFrame;
class QLineEdit;
class QToolButton;
class ScramblerWindow;

namespace platform {
class ImageControl;
class WebView;
}

// The windows the tab opens or asks, each by its slot in the window table.
struct WorkgroupReach {
    ScramblerWindow* const& imageScrambler; // "More about keys"
    OpenScrambledDialog* const& openScrambled; // its unscramble
    PreviewWindow* const& preview; // "View larger"
    ImageBrowser* const& browser; // the picture buffer on the way to Paint
    InformationDialog* const& information;
};

class WorkgroupTab : public QWidget {
    Q_OBJECT
public:
    WorkgroupTab(ImagePage& page, const WorkgroupReach& reach, QWidget* parent);

    // The address into the tab's address field, and the tab's browser to it.
    void visit(const QString& address);

private:
    // Nothing a page does (its status text, its title) reaches a command:
    // only the tab's buttons and Click Paste boxes act.
    void connectCommands();

    void visitTypedAddress();
    void showExample();
    // The clipboard's picture into a Click Paste box.
    void pasteFromClipboard(platform::ImageControl* image);
    // The scrambled picture unscrambled with the key, in its place.
    void unscramble();
    void viewLarger();
    // The lower picture to the page, by way of the image browser.
    void sendToPaint();
    void clearBoth();

    ImagePage& page_;
    const WorkgroupReach reach_;
    QLineEdit* addressEdit = nullptr;
    QToolButton* visitButton = nullptr;
    QToolButton* stopBrowserButton = nullptr;
    QToolButton* browserBackButton = nullptr;
    QToolButton* browserNextButton = nullptr;
    QToolButton* exampleSiteButton = nullptr;
    platform::WebView* workgroupBrowser = nullptr;
    platform::ImageControl* keyPicture = nullptr;
    // The scrambled picture, then the unscrambled one.
    platform::ImageControl* scrambledPicture = nullptr;
    QToolButton* unscrambleButton = nullptr;
    QToolButton* viewLargerButton = nullptr;
    QToolButton* sendToPaintButton = nullptr;
    QToolButton* clearBothButton = nullptr;
    QToolButton* workgroupHelpButton = nullptr;
    // Docked at the bottom, shown by Help.
    QFrame* workgroupHelpPanel = nullptr;
    QToolButton* moreAboutKeysButton = nullptr;
    QToolButton* workgroupHelpDoneButton = nullptr;
};
