// The Add ons tab: its picture, the manual and the help clips of the manual
// folder, the user's four utilities and the links to the image browser and
// the Preferences. It also keeps the links to the manual's pages, which the
// menus open as well.
#pragma once

#include <QWidget>
#include <array>

class ImageBrowser;
class InformationDialog;
class LinkFinder;
class LinkHolder;
class PreferencesWindow;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QSpinBox;
class QToolButton;

namespace platform {
class ClipPlayer;
class ImageControl;
}

// The windows the tab opens or asks, each a reference to its place in the
// window table.
struct AddonsReach {
    ImageBrowser* const& imageBrowser;
    PreferencesWindow* const& preferencesWindow;
    InformationDialog* const& informationDialog;
    LinkFinder* const& linkFinder;
};

class AddonsTab : public QWidget {
    Q_OBJECT
public:
    explicit AddonsTab(const AddonsReach& windows, QWidget* parent = nullptr);

    // Utility 1 to 4: opens its linked file, or offers the Preferences.
    void openUtility(int utility);
    // The utility buttons show the pictures the Preferences keep for them.
    void showUtilityPictures();

    // The manual folder's pages, each after the notice window.
    void openContentsPage();
    void openMoviesPage();
    void openAnimationPage();
    // The manual's pages are linked afresh at their next opening.
    void forgetManualLinks();

    // The help clips and animated pictures of the manual folder, by name.
    void listHelpClips();
    // An animated picture (a GIF file) in the tab's picture.
    void showAnimatedPicture(const QString& file);

private:
    void buildUtilities(QHBoxLayout* row);
    void buildClipPlayer(QHBoxLayout* row);
    void buildLinks(QHBoxLayout* row);
    void openManualPage(LinkHolder* link, QCheckBox* linkMade, const QString& page);
    void playHelpClip();
    void enableClipButtons(bool on);
    void stepThroughClip();
    void pauseClip();
    void rewindClip();
    void stopClip();

    const AddonsReach windows_;

    QFrame* pictureFrame = nullptr;
    platform::ImageControl* addonsPicture = nullptr;
    QToolButton* manualButton = nullptr; // "?"
    std::array<QToolButton*, 4> utilityButtons{}; // utility1Button .. utility4Button
    QListWidget* helpClipList = nullptr;
    platform::ClipPlayer* clipPlayer = nullptr;
    QToolButton* stepThroughButton = nullptr; // ">>"
    QToolButton* pauseClipButton = nullptr;   // "||"
    QToolButton* rewindClipButton = nullptr;  // "<<"
    QToolButton* stopClipButton = nullptr;
    QSpinBox* clipFrameCounter = nullptr;     // hidden
    QLabel* clipFrameLabel = nullptr;         // "Frame: " and the counter
    QToolButton* browseImagesButton = nullptr;
    QToolButton* preferencesButton = nullptr;
    QToolButton* checkForUpdateButton = nullptr;

    // Hidden: each is ticked once its manual page was linked.
    QCheckBox* contentsLinkMade = nullptr;
    QCheckBox* moviesLinkMade = nullptr;
    QCheckBox* animationLinkMade = nullptr;
    LinkHolder* contentsLink = nullptr;  // Contents.html
    LinkHolder* moviesLink = nullptr;    // Movies.html
    LinkHolder* animationLink = nullptr; // Animation.html
};
