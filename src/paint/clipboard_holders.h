// The panel of the 20 extra clipboard holders: it lies over the page, shows
// the chosen holder's picture and moves pictures between the holder's file
// and the clipboard.
#pragma once

#include <QFrame>
#include <array>

class ImageBrowser;
class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class ImageControl;
}

class ClipboardHolders : public QFrame {
    Q_OBJECT
public:
    // "Browse all" shows the holders in the image browser of its slot in the
    // window table, filled only after the panel is made.
    ClipboardHolders(ImageBrowser* const& imageBrowserSlot, QWidget* parent);

    // Shows the panel inside area (in its parent's coordinates), where it was
    // last as far as the area allows, on the holder last chosen.
    void showOver(const QRect& area);
    // The holder chosen, 1 to 20.
    int currentHolder() const { return currentHolder_; }

signals:
    // "Done" has hidden the panel.
    void done();

private:
    void chooseHolder(QToolButton* button);
    void showHolder(int n);
    void pasteClipboardIntoHolder(int n);
    void copyHolderToClipboard(int n);
    void blankHolder(int n);
    void deleteHolderFile();
    void browseAllHolders();
    void finish();

    ImageBrowser* const& imageBrowser_;
    int currentHolder_ = 1;
    platform::ImageControl* holderPicture = nullptr;
    QLabel* holderNumberLabel = nullptr; // "Number: " + the holder
    QFrame* holderButtonBar = nullptr;   // the holder buttons "1" to "20"
    std::array<QToolButton*, 20> holderButtons{};
    QPushButton* pasteFileButton = nullptr;
    QPushButton* copyFileButton = nullptr;
    QPushButton* deleteFileButton = nullptr;
    QPushButton* browseAllButton = nullptr;
    QPushButton* doneButton = nullptr;
};
